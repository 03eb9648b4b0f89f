#include "kui_ru_kit.h"

// The tip of an inner-excavated H-section acts as the closed rectangle of
// its corroded depth H and flange width B, Ap = H x B and U = 2 (H + B),
// worked from H and B as they are (a corroded 424.7 mm is not taken as
// 425): the report prints each with the digits it carries. The record
// holds the depth H as the tip width and the flange width B as the tip
// diameter, the fields that the report's H and B are read from.
void stnkbrra2(gaibu& g, int sw, double H, double B, double tw, double tf, double sa, double P,
               double L, double choi, p_ru_nkbr& ru, p_neg_f& nf, int row, double tugite,
               int tugite_umu, const kui_elm& elm, double kakudo) {
    // The messages of both inner-excavation routines name stnkbrra.
    static constexpr char who[] = "stnkbrra";
    const double cs = ru_chk(g, elm, kakudo, row, who);
    const ru_dan s = ru_dan_h(H, B, tw, tf, true, elm, row, who);
    nkbr_calc(g, sw, s, sa, P, L, choi, ru, nf, row, tugite, tugite_umu, elm, cs);
}
