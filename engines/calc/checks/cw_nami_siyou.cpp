/*
 * Computes the wave pressures of each tide whose chk is 1, by Goda when hats_sw is 1 and by Hiroi
 * otherwise; skipped tides keep their earlier values.
 */
#include "cw_nami.h"

void cw_nami_siyou(const gaibu& g, cw_siyou_rec& s) {
    cw_nami::prepare(g, s);
    if (g.hats_sw == 1) {
        s.lambda1 = g.lambda1;
        s.lambda2 = g.lambda2;
    }
    for (int t = 0; t < TIDE_CNT; ++t) {
        if (s.chk[t] != 1) continue;
        if (g.hats_sw == 1)
            cw_hats_goda_s(g, s, t);
        else
            cw_hats_hiroi_s(g, s, t);
    }
}
