#include "chk_cw_reach.h"

#include "inp_gaibu.h"

bool cw_has_plate(const gaibu& g) { return g.cw_kabu > CW_PLATE_TOL; }

void chk_cw_reach(const gaibu& g) {
    if (g.kozo_sw != 0 || !cw_has_plate(g)) return;
    for (int c = 0; c < g.nami_cnt; ++c) {
        const int t = g.case_choi[c];
        if (g.cw_kabu - g.choi[t] > CW_PLATE_TOL) continue;
        const bool trough = g.case_kind[c] == 2 || g.case_kind[c] == 4;
        inp_err("%s %sで作用する荷重がカーテン版まで達していません", g.choi_nm[t], trough ? "波の谷" : "波の山");
    }
}
