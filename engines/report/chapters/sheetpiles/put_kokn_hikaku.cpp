// The prototype pile against the reference pile: action height, bending
// stiffness and ground coefficient, their ratios and logarithms, per pile
// row and corrosion state.
#include "kokn.h"

namespace {

void comparison_page(const Report& rp, FILE* fp, const KknKui& k, int s) {
    pdt_page(fp, false, "WS_KOKN2.PFM");
    pdt_value(fp, 99, "%s", sp_state_name(s));
    // B kc has the unit kN/m^1.5 (kc in kN/m^2.5), B ks kN/m^2.5.
    if (kokn_c_type(rp)) {
        pdt_value(fp, 98, "B$Skc$Z");
        pdt_value(fp, 97, "$U1.5$Z");
    } else {
        pdt_value(fp, 98, "B$Sks$Z");
        pdt_value(fp, 97, "$U2.5$Z");
    }
    pdt_value(fp, 0, "%12.1f", KOKN_K_REF);
    pdt_value(fp, 1, "%12.3f", k.h);
    // EI of the prototype in units of 1e4 kN m2, as the calculation formed
    // the ratio from it: the reference pile's EI is 1.0 x 1e4, so the ratio
    // R_EI is that EI itself. (E x I recomputed from the I of the result
    // file, rounded to six decimals, can differ in the last digit.)
    pdt_value(fp, 2, "%8.3f", k.r_ei[s]);
    // The prototype's coefficient is that of one sheet pile, B k, which the
    // ratio R_Bk compares with the reference pile's; k alone is printed with
    // the chart of the ground.
    pdt_value(fp, 3, "%12.3f", rp.gaibu.kui_kan * k.kcs);
    pdt_value(fp, 4, "%8.3f", k.r_h);
    pdt_value(fp, 5, "%10.3f", k.r_ei[s]);
    pdt_value(fp, 6, "%10.3f", k.r_bk);
    pdt_value(fp, 7, "%8.3f", k.lr_h);
    pdt_value(fp, 8, "%8.3f", k.lr_ei[s]);
    pdt_value(fp, 9, "%8.3f", k.lr_bk);
}

}  // namespace

void put_kokn_hikaku(const Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 4, "基準杭と原型杭との諸元の比較");
    pdt_page(fp, false, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) {
        for (int s = 0; s < KUI_STATES; ++s) {
            comparison_page(rp, fp, kkn_block(rp, kcase, r), s);
            pdt_page(fp, false, "BLANK00.PFM");
        }
    }
}
