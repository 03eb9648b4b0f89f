#include <cstdio>

#include "hats_kit.h"

goda_t goda_taid(gaibu& g, int c, aid& a, const char* /*routine*/) {
    const int t = g.case_choi[c];
    a.kind = 2;
    a.H = r3(g.nami_h[t]);
    a.Hmax = g.saiha_sw[t] == 1 ? r3(a.H) : r3(1.8 * a.H);
    // The suction grows over the trough depth eta_t: a zero height divides by 0.
    hats_need(g, c, "最高波高 Hmax", a.Hmax);
    a.eta = r3(0.5 * a.Hmax);
    a.p3 = r3(standards::GODA_TROUGH_FACTOR * a.Hmax);
    g.hats_max[c] = -a.p3;
    return {g.choi[t], a.eta, a.p3};
}

// The still water lies above the superstructure top and yet at or below
// its bottom: the top was given below the bottom.
void goda_wl_stop(const gaibu& g, double s) {
    char msg[512];
    std::snprintf(msg, sizeof msg,
                  "（基本条件－条件その１）形状高さの ａ：上部工天端 %.3f m が ｂ：上部工下面 %.3f m より低いため、"
                  "潮位 %.3f m の波の谷の波圧を計算できません。形状高さを見直して下さい",
                  g.ref_el - g.jbu_ten, g.ref_el, g.ref_el - s);
    err_stop(msg);
}
