#include <algorithm>

#include "cwdk.h"
#include "set_tskj.h"

// Crest of the wave along the wall: 0 at a = 0.75 H above the still water
// level, rising to p at b = 0.25 H below it, then p. Values at a cut are
// interpolated, not rounded. A crest pushes the plate the way it pushes the
// superstructure face, as every other crest does: the pressure is negated.
void set_tskj_soi(tskj_ctx& x, const soi& r, int c, int& cnt) {
    const gaibu& g = x.g;
    double ht = 0.0;
    const bool below = get_choi(c, ht, g.choi, g.case_choi) == 2;
    const double D = g.cw_kabu, E = g.hats_kabu;
    const double a = r.H75, b = r.H25, p = -r.p;
    auto rise = [&](double z) { return p * (z - (ht - a)) / (a + b); };
    tskj_begin(x, 2);
    double last = p;
    if (below) {
        const double z1 = std::max(ht - a, 0.0), z2 = std::min(ht + b, D);
        last = rise(z2);
        tskj_seg(x, z1, z2, rise(z1), last, cnt);
        if (D > ht + b) {
            tskj_seg(x, ht + b, D, p, p, cnt);
            last = p;
        }
    } else if (ht + b <= 0.0) {
        tskj_seg(x, 0.0, D, p, p, cnt);
    } else {
        tskj_seg(x, 0.0, ht + b, rise(0.0), p, cnt);
        tskj_seg(x, ht + b, D, p, p, cnt);
    }
    tskj_after(x, D, E, last, last);
}
