#include "kui_ru_kit.h"

int ru_base(const gaibu& g, const ru_dan& s, double P, double L, double choi, int row,
            double tugite, int tugite_umu, const kui_elm& elm, double cs, ru_jiju& j, ru_cw& cw,
            const char* who) {
    // Length along the pile from its head to the tide level.
    const double s_w = ru_kit::r3(choi / cs);
    ru_jiju0(g, s.a1, s.a2, L, s_w, tugite, tugite_umu, j);
    j.w[1] = ru_jiju1(g, elm, s_w);
    ru_cw_wt(g, row, choi, cs, cw);
    return ru_oshi_hiki(g, P, cw.wc, j, who);
}
