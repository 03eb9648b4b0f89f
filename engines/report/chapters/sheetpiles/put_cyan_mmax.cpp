// The largest bending moment above the ground of every pile row, before
// and after corrosion.
#include "sheetpiles.h"

void put_cyan_mmax(const Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 4, "最大曲げモーメント");
    pdt_page(fp, true, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) {
        const ChnKui& b = chn_block(rp, kcase, r);
        pdt_page_fig(fp, false, "WS_CYAN03.PFM", "WS_CYAN03.PZK");
        for (int s = 0; s < KUI_STATES; ++s) {
            pdt_page_fig(fp, false, "WS_CYAN31.PFM", "WS_CYAN31.PZK");
            pdt_value(fp, 99, "%s", sp_state_name(s));
            pdt_value(fp, 0, "%6.3f", b.beta[s]);
            pdt_value(fp, 1, "%6.3f", b.h0);
            pdt_value(fp, 2, "%8.3f", b.hsum);
            pdt_value(fp, 3, "%10.3f", b.mmax[s]);
        }
    }
}
