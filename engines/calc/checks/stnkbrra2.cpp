#include "kui_ru_kit.h"

namespace {

// The tip of an inner-excavated H-section acts as the closed rectangle of
// its corroded depth H and flange width B. The report prints H and B, the
// area Ap = H x B and the perimeter U = 2 (H + B) to 3 decimals and works
// Ru from the printed Ap and U, so they are taken at that precision here:
// H and B in whole millimetres, the area rounded as the steel pipe's is.
// The record then holds the depth H as the tip width and the flange width
// B as the tip diameter, the fields that the report's H and B are read from.
void tip_to_mm(ru_dan& s) {
    using ru_kit::r3;
    s.w_sen = s.dim1 = r3(s.w_sen);
    s.d_sen = s.dim2 = r3(s.d_sen);
    s.a = r3(s.w_sen * s.d_sen);
    s.u = r3(2.0 * (s.w_sen + s.d_sen));
}

}  // namespace

void stnkbrra2(gaibu& g, int sw, double H, double B, double tw, double tf, double sa, double P,
               double L, double choi, p_ru_nkbr& ru, p_neg_f& nf, int row, double tugite,
               int tugite_umu, const kui_elm& elm, double kakudo) {
    // The messages of both inner-excavation routines name stnkbrra.
    static constexpr char who[] = "stnkbrra";
    const double cs = ru_chk(g, elm, kakudo, row, who);
    ru_dan s = ru_dan_h(H, B, tw, tf, true, elm, row, who);
    tip_to_mm(s);
    nkbr_calc(g, sw, s, sa, P, L, choi, ru, nf, row, tugite, tugite_umu, elm, cs);
}
