#include "kui_ru_kit.h"

void stnkbrra2(gaibu& g, int sw, double H, double B, double tw, double tf, double sa, double P,
               double L, double choi, p_ru_nkbr& ru, p_neg_f& nf, int row, double tugite,
               int tugite_umu, const kui_elm& elm, double kakudo) {
    // The messages of both inner-excavation routines name stnkbrra.
    static constexpr char who[] = "stnkbrra";
    const double cs = ru_chk(g, elm, kakudo, row, who);
    const ru_dan s = ru_dan_h(H, B, tw, tf, true, elm, row, who);
    nkbr_calc(g, sw, s, sa, P, L, choi, ru, nf, row, tugite, tugite_umu, elm, cs);
}
