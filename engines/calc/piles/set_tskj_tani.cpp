#include "cwdk.h"
#include "set_tskj.h"

// Trough of the standing and breaking waves: 0 at the still water level,
// +pa at H - delta below it, then the line to +pb at E.
void set_tskj_tani(tskj_ctx& x, const gyo_nami& r, int c, int& cnt) {
    const gaibu& g = x.g;
    double ht = 0.0;
    get_choi(c, ht, g.choi, g.case_choi);
    const double D = g.cw_kabu, E = g.hats_kabu;
    const double hd = r.H - r.d0, k = ht + hd;
    const double pa = r.p1, pb = r.p2;
    auto line = [&](double z) { return rnd_keta(pa + (z - k) * (pb - pa) / (E - k), 3); };
    tskj_begin(x, 2);
    if (ht > 0.0) {
        tskj_seg(x, ht, k, 0.0, pa, cnt);
        tskj_seg(x, k, D, pa, line(D), cnt);
    } else if (k > 0.0) {
        tskj_seg(x, 0.0, k, -ht * pa / hd, pa, cnt);
        tskj_seg(x, k, D, pa, line(D), cnt);
    } else {
        tskj_seg(x, 0.0, D, line(0.0), line(D), cnt);
    }
    tskj_after(x, D, E, line(D), pb);
}
