// The embedment length of every pile row by the rule l = X / beta, before
// and after corrosion, and the length adopted.
#include "sheetpiles.h"

void put_cynl2(const Report& rp, FILE* fp, int kcase) {
    const double x = rp.gaibu.neire_x;
    pdt_head(fp, 4, "矢板の根入れ長");
    pdt_page(fp, true, "BLANK00.PFM");
    pdt_page(fp, false, "WS_CYNL9.PFM");
    pdt_value(fp, 98, "%4.2f", x);
    for (int r = 0; r < sp_rows(rp); ++r) {
        const ChnKui& b = chn_block(rp, kcase, r);
        for (int s = 0; s < KUI_STATES; ++s) {
            pdt_page(fp, false, "WS_CYNLA.PFM");
            pdt_value(fp, 95, "%4.2f", x);
            pdt_value(fp, 99, "%s", sp_state_name(s));
            pdt_value(fp, 2, "%6.3f", b.beta[s]);
            pdt_value(fp, 3, "%6.3f", x * b.beta_inv[s]);
        }
        if (!rp.fsk.empty() && rp.fsk[0].n[r] != 0) {
            put_cynl_compare(fp, x * b.beta_inv[0], x * b.beta_inv[1]);
        } else {
            pdt_page(fp, false, "WS_CYNL7.PFM");
            pdt_value(fp, 4, "%6.3f", x * b.beta_inv[0]);
        }
    }
}
