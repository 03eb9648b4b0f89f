// The head displacement of a sheet pile by the C-type/S-type ground
// method, one case: the formula page with the schematic, then per pile row
// the load table and the calculation of both corrosion states.
#include "sheetpiles.h"

namespace {

// Slope i0 at the ground: the fourth of the prototype's values (Mmax, lm1,
// y0, i0), a magnitude of the standard curves. The page prints it in the
// direction the pile turns, that of the ground-level deflection δ1, so that
// δ3 = i0 Rh reads with its own sign.
double slope_i0(const KknKui& b, int s) { return b.dl1[s] < 0.0 ? -b.res[s][3] : b.res[s][3]; }

void put_calc(const Report& rp, FILE* fp, const KknKui& b, int s, int kcase) {
    put_heni_calc_open(rp, fp, "Y_HENI4.PFM", s);
    pdt_value(fp, 0, "%6.3f", b.dl1[s]);
    pdt_value(fp, 1, "%6.3f", slope_i0(b, s) * 1000.0);
    pdt_value(fp, 2, "%6.3f", b.rh);
    pdt_value(fp, 3, "%6.3f", b.dl2[s]);
    pdt_value(fp, 4, "%8.3f", b.q0);
    // The free length with each part's I: its equivalent I_e.
    pdt_value(fp, 5, "%10.0f", b.i_free[s] * 1.0e8);
    pdt_value(fp, 6, "%6.3f", b.dl3[s]);
    pdt_value(fp, 7, "%6.3f", b.yhen[s]);
    put_heni_judge(rp, fp, b, s, kcase);
}

}  // namespace

void put_heni_kkn(const Report& rp, FILE* fp, int kcase) {
    put_heni_open(fp, "Y_HENI21.PFM");
    put_heni_rows(rp, fp, [&](int r) -> const KknKui& { return kkn_block(rp, kcase, r); },
                  [&](const KknKui& b, int s) { put_calc(rp, fp, b, s, kcase); });
}
