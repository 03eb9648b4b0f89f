#include <algorithm>

#include "cwdk.h"
#include "set_tskj.h"

// Goda trough: 0 at the still water level, rising to +pn over d = 0.5 Hmax,
// then +pn.
void set_tskj_goda_t(tskj_ctx& x, const aid& a, int c, int& cnt) {
    const gaibu& g = x.g;
    double ht = 0.0;
    get_choi(c, ht, g.choi, g.case_choi);
    const double D = g.cw_kabu, E = g.hats_kabu;
    const double d = a.eta, pn = a.p3;
    const double top = std::max(ht, 0.0);
    const double v0 = ht < 0.0 ? rnd_keta(-ht * pn / d, 3) : 0.0;
    tskj_begin(x, 2);
    double end, last;
    if (ht + d <= 0.0) {
        tskj_seg(x, 0.0, D, pn, pn, cnt);
        end = D;
        last = pn;
    } else if (D <= ht + d) {
        const double vd = rnd_keta((D - ht) * pn / d, 3);
        tskj_seg(x, top, D, v0, vd, cnt);
        // The rise continues below the plate: listed, but not on the pile.
        tskj_seg(x, D, ht + d, vd, pn, cnt, false);
        end = ht + d;
        last = pn;
    } else {
        const double bp = ht < 0.0 ? rnd_keta(ht + d, 3) : ht + d;
        tskj_seg(x, top, bp, v0, pn, cnt);
        tskj_seg(x, bp, D, pn, pn, cnt);
        end = D;
        last = pn;
    }
    tskj_after(x, end, E, last, last);
}
