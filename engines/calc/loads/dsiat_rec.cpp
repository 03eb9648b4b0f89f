/*
 * Sets up the hydrodynamic pressure of a load case by a square-root law in depth, and gives its
 * resultant.
 */
#include <cmath>

#include "hats_kit.h"

double dsiat_rec(gaibu& g, int c, dsiat_p& rec, double lower, const char* /*routine*/) {
    dsiat& d = hats_new(rec, "動水圧のエリアを確保できません");
    const double t = case_tide(g, c);
    // With kh zero the fields below are not filled in, but the tide level is still returned.
    if (g.kh == 0.0) return t;
    d.kh = g.kh;
    d.Hw = r3(lower - t);
    // Without water in front of the wall the square-root law has no meaning.
    hats_need(g, c, "動水圧の水深 Hw", d.Hw);
    d.q = 0.875 * g.kh * g.w0 * std::sqrt(d.Hw);
    d.cw_d = r3(g.cw_kabu - t);
    d.p_cw = g.cw_kabu - t < 0.0 ? 0.0 : r3(2.0 * d.q * std::sqrt(g.cw_kabu - t));
    return t;
}

double dsiat_P(const gaibu& g, double y, double Hw) {
    // 7/6 is 2 x 0.875 x 2/3, from integrating 2 q sqrt(s) from the water surface to y.
    return r3(1.1666666666666667 * g.kh * g.w0 * std::sqrt(pow_i(y, 3) * Hw));
}

kajyu& dsiat_list(kajyu_p kaj[], int c) {
    return hats_new(kaj[c], "波圧モーメント用エリアを確保できません");
}
