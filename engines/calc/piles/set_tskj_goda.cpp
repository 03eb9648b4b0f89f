#include <algorithm>

#include "cwdk.h"
#include "set_tskj.h"

// Goda crest: 0 at eta* above the still water level, -p1 at it, then the
// straight line to -p2 at the lower end E of the pressure range.
void set_tskj_goda(tskj_ctx& x, const aid& a, int c, int& cnt) {
    const gaibu& g = x.g;
    double ht = 0.0;
    const bool below = get_choi(c, ht, g.choi, g.case_choi) == 2;
    const double D = g.cw_kabu, E = g.hats_kabu;
    auto line = [&](double z) { return -a.p1 + (z - ht) * (a.p1 - a.p2) / (E - ht); };
    tskj_begin(x, 2);
    double last;
    if (below) {
        const double top = std::max(ht - a.eta, 0.0);
        const double v0 = ht - a.eta >= 0.0 ? 0.0 : rnd_keta(-a.p1 * (a.eta - ht) / a.eta, 3);
        tskj_seg(x, top, ht, v0, -a.p1, cnt);
        last = rnd_keta(line(D), 3);
        tskj_seg(x, ht, D, -a.p1, last, cnt);
    } else {
        last = rnd_keta(line(D), 3);
        tskj_seg(x, 0.0, D, rnd_keta(line(0.0), 3), last, cnt);
    }
    tskj_after(x, D, E, last, -a.p2);
}
