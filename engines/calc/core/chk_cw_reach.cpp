#include "chk_cw_reach.h"

#include "inp_gaibu.h"

bool cw_has_plate(const gaibu& g) { return g.cw_kabu > CW_PLATE_TOL; }

void chk_cw_reach(const gaibu& g) {
    if (g.kozo_sw != 0 || !cw_has_plate(g)) return;
    for (int c = 0; c < g.nami_cnt; ++c) {
        const int t = g.case_choi[c];
        if (g.cw_kabu - g.choi[t] > CW_PLATE_TOL) continue;
        const bool trough = g.case_kind[c] == 2 || g.case_kind[c] == 4;
        // The plate lies above the wave's reach: its pressure acts from the
        // still water level up.
        inp_err("（基本条件－条件その１）%s %s：潮位 %.3f m がカーテン版下端 %.3f m より高くないため、"
                "波圧がカーテン版に届きません（カーテン版が波の届く範囲より上にあります）。"
                "潮位か形状高さ ｃ：ｶｰﾃﾝ版下端を見直して下さい",
                g.choi_nm[t], trough ? "波の谷" : "波の山", g.ref_el - g.choi[t], g.ref_el - g.cw_kabu);
    }
}
