#include <cstdio>

#include "hats_kit.h"

goda_t goda_taid(gaibu& g, int c, aid& a, const char* routine) {
    const int t = g.case_choi[c];
    a.kind = 2;
    a.H = r3(g.nami_h[t]);
    a.Hmax = g.saiha_sw[t] == 1 ? r3(a.H) : r3(1.8 * a.H);
    // The suction grows over the trough depth eta_t: a zero height divides by 0.
    hats_need(routine, "最高波高 Hmax", a.Hmax);
    a.eta = r3(0.5 * a.Hmax);
    a.p3 = r3(5.05215 * a.Hmax);  // half of 1.03 x 9.81
    g.hats_max[c] = -a.p3;
    return {g.choi[t], a.eta, a.p3};
}

void goda_wl_stop(double s) {
    char msg[80];
    std::snprintf(msg, sizeof msg, " WL=%f WLが０より大きい", s);
    err_stop(msg);
}
