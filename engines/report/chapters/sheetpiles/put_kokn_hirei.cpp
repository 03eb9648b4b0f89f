// The two rows of the standard-curve table that bracket log T_s, their
// differences and the interpolated logarithms of the reference pile, per
// pile row and corrosion state.
#include <cmath>

#include "kokn.h"

namespace {

// Slots 03 to 12: the two table rows (log T, log Mmax, log lm1, log y0,
// log i0); 13 to 17: row 1 minus row 2.
void table_rows(FILE* fp, const double (&crv)[2][5]) {
    for (int row = 0; row < 2; ++row) {
        pdt_value(fp, 3 + 5 * row, "%5.1f", crv[row][0]);
        for (int j = 1; j < 5; ++j) pdt_value(fp, 3 + 5 * row + j, "%8.4f", crv[row][j]);
    }
    pdt_value(fp, 13, "%5.1f", crv[0][0] - crv[1][0]);
    for (int j = 1; j < 5; ++j) pdt_value(fp, 13 + j, "%8.4f", crv[0][j] - crv[1][j]);
}

}  // namespace

void put_kokn_hirei(const Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 4, "基準曲線表より基準杭の各諸量を比例配分");
    pdt_page(fp, true, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) {
        const KknKui& k = kkn_block(rp, kcase, r);
        for (int s = 0; s < KUI_STATES; ++s) {
            pdt_page(fp, false, "WS_KOKN6T.PFM");
            pdt_value(fp, 99, "%s", sp_state_name(s));
            pdt_page(fp, false, "WS_KOKN6.PFM");
            pdt_value(fp, 0, "%8.3f", std::fabs(k.t));
            pdt_value(fp, 1, "%8.3f", k.lr_t[s]);
            pdt_value(fp, 2, "%6.3f", k.lts[s]);
            table_rows(fp, k.crv[s]);
            pdt_page(fp, false, "BLANK00.PFM");
            pdt_page(fp, false, "WS_KOKN6F.PFM");
            pdt_value(fp, 2, "%6.3f", k.lts[s]);
            table_rows(fp, k.crv[s]);
            for (int j = 0; j < 4; ++j) pdt_value(fp, 18 + j, "%6.3f", k.ls[s][j]);
            pdt_page(fp, false, "BLANK00.PFM");
        }
    }
}
