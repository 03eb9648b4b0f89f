#include <algorithm>

#include "cwdk.h"
#include "set_tskj.h"

// Standing-wave crest: a rise from 0 at H + delta above the still water
// level to the crest band, the uniform -ph over the band of height H about
// the still water level, then the line from (still water, -p1) to (E, -p2).
void set_tskj_kuroda(tskj_ctx& x, const gyo_nami& r, int c, int& cnt) {
    const gaibu& g = x.g;
    double ht = 0.0;
    get_choi(c, ht, g.choi, g.case_choi);
    const double D = g.cw_kabu, E = g.hats_kabu;
    const double H = r.H, dl = r.d0;
    const double za = ht - H - dl, zb = ht - H / 2.0, zc = ht + H / 2.0;
    auto line = [&](double z) { return rnd_keta(-r.p1 + (z - ht) * (r.p1 - r.p2) / (E - ht), 3); };
    tskj_begin(x, 3);
    if (zb > 0.0) {
        const double vb = rnd_keta(-r.p1 * (H / 2.0 + dl) / (H + dl), 3);
        const double v0 = za >= 0.0 ? 0.0 : rnd_keta(-r.p1 * (H + dl - ht) / (H + dl), 3);
        tskj_seg(x, std::max(za, 0.0), zb, v0, vb, cnt);
        tskj_seg(x, zb, zc, -r.pu, -r.pu, cnt);
        tskj_seg(x, zc, D, line(zc), line(D), cnt);
    } else if (zc > 0.0) {
        tskj_seg(x, 0.0, zc, -r.pu, -r.pu, cnt);
        tskj_seg(x, zc, D, line(zc), line(D), cnt);
    } else {
        tskj_seg(x, 0.0, D, line(0.0), line(D), cnt);
    }
    tskj_after(x, D, E, line(D), -r.p2);
}
