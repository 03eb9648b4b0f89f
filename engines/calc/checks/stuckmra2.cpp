/*
 * Gathers the ru_chk value and the H-section's figures, then leaves the capacity work to
 * uckm_calc, which fills ru.
 */
#include "kui_ru_kit.h"

void stuckmra2(const gaibu& g, int sw, double H, double B, double tw, double tf, double sa,
               double P, double L, double choi, p_ru_uckm& ru, p_neg_f& nf, int row,
               double tugite, int tugite_umu, const kui_elm& elm, double kakudo) {
    static constexpr char who[] = "stuckmra2";
    const double cs = ru_chk(g, elm, kakudo, row, who);
    // The driven H-section keeps its nominal area unrounded.
    const ru_dan s = ru_dan_h(H, B, tw, tf, false, elm, row, who);
    // who goes along because uckm_calc passes it to its own checks.
    uckm_calc(g, sw, s, sa, P, L, choi, ru, nf, row, tugite, tugite_umu, elm, cs, who);
}
