// The head displacement of a sheet pile by Chang's method, one case: the
// formula page with the schematic, then per pile row the load table and
// the calculation of both corrosion states.
#include "sheetpiles.h"

namespace {

void put_calc(const Report& rp, FILE* fp, const ChnKui& b, int s, int kcase) {
    put_heni_calc_open(rp, fp, "Y_HENI31.PFM", s);
    // δ1 and δ3 of the embedded section beta was formed with, δ2 of the
    // free length with each part's I (its equivalent I_e).
    pdt_value(fp, 0, "%6.3f", b.y_beta[s]);
    pdt_value(fp, 1, "%6.3f", b.h0);
    pdt_value(fp, 2, "%8.3f", b.hsum);
    pdt_value(fp, 3, "%10.0f", b.y_i[s] * 1.0e8);
    pdt_value(fp, 10, "%10.0f", b.i_free[s] * 1.0e8);
    pdt_value(fp, 4, "%6.3f", b.dl1[s]);
    pdt_value(fp, 5, "%6.3f", b.rh);
    pdt_value(fp, 6, "%6.3f", b.dl2[s]);
    pdt_value(fp, 7, "%8.3f", b.q0);
    pdt_value(fp, 8, "%6.3f", b.dl3[s]);
    pdt_value(fp, 9, "%6.3f", b.yhen[s]);
    put_heni_judge(rp, fp, b, s, kcase);
}

}  // namespace

void put_heni_chn(const Report& rp, FILE* fp, int kcase) {
    put_heni_open(fp, "Y_HENI11.PFM");
    put_heni_rows(rp, fp, [&](int r) -> const ChnKui& { return chn_block(rp, kcase, r); },
                  [&](const ChnKui& b, int s) { put_calc(rp, fp, b, s, kcase); });
}
