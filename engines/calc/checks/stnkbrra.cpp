/*
 * The pipe counterpart of stnkbrra2: the value from ru_chk and the section from ru_dan_pipe both
 * go into nkbr_calc, the calculation the two routines share.
 */
#include "kui_ru_kit.h"

void stnkbrra(gaibu& g, int sw, double D, double t1, double sa, double P, double L, double choi,
              p_ru_nkbr& ru, p_neg_f& nf, int row, double t2, double tugite, int tugite_umu,
              const kui_elm& elm, double kakudo) {
    static constexpr char who[] = "stnkbrra";
    const double cs = ru_chk(g, elm, kakudo, row, who);
    const ru_dan s = ru_dan_pipe(g, D, t1, t2, tugite_umu, elm, row, who);
    nkbr_calc(g, sw, s, sa, P, L, choi, ru, nf, row, tugite, tugite_umu, elm, cs);
}
