// The ratio formulas of the ground type and, per pile row and corrosion
// state, the logarithms of the load, moment, slope and deflection ratios.
#include "kokn.h"

namespace {

// The factors of log R_x in the four formulas: C-type 5 to 8, S-type 7 to 10.
void coefficient_lines(const Report& rp, FILE* fp) {
    const int first = kokn_c_type(rp) ? 5 : 7;
    for (int i = 0; i < 4; ++i) pdt_value(fp, i, "%3d", first + i);
}

}  // namespace

void put_kokn_hi(const Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 4, "基準杭と原型杭の諸元比");
    pdt_page(fp, false, "WS_KOKN3.PFM");
    coefficient_lines(rp, fp);
    for (int r = 0; r < sp_rows(rp); ++r) {
        const KknKui& k = kkn_block(rp, kcase, r);
        for (int s = 0; s < KUI_STATES; ++s) {
            pdt_page(fp, false, "WS_KOKN4.PFM");
            pdt_value(fp, 99, "%s", sp_state_name(s));
            pdt_value(fp, 4, "%8.3f", k.lr_h);
            pdt_value(fp, 5, "%8.3f", k.lr_ei[s]);
            pdt_value(fp, 6, "%8.3f", k.lr_bk);
            pdt_value(fp, 7, "%8.3f", k.lr_t[s]);
            pdt_value(fp, 8, "%8.3f", k.lr_m[s]);
            pdt_value(fp, 9, "%8.3f", k.lr_i[s]);
            pdt_value(fp, 10, "%8.3f", k.lr_y[s]);
            coefficient_lines(rp, fp);
            pdt_page(fp, false, "BLANK00.PFM");
        }
    }
}
