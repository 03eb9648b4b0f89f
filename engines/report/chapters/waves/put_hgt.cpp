// Trough in the port standard: a uniform pressure pn = 0.5 w0 HD, for every
// formula that has one.
#include "hat_pages.h"

void put_hgt(const Report& rp, FILE* fp, int c, int trough_slot) {
    const double* r = rp.hg[c].r;
    // The Goda trough keeps its own design height block.
    if (rp.ha[c].hats_kind == 1) {
        put_hhd(rp, fp, c, r[1] == 0 ? HhdKind::goda_18 : HhdKind::goda_given);
    } else {
        put_hhd(rp, fp, c, HhdKind::port_given);
    }
    pdt_head(fp, 3, "波圧強度");
    // The standing wave's trough is 0.5 w0 HD with w0 as given; the others
    // are worked with 0.5 x 1.03 x 9.81.
    if (trough_slot == TROUGH_SLOT_STANDING_W0) {
        pdt_page(fp, false, "CW_HGT01.PFM");
        pdt_value(fp, 0, "%6.3f", rp.w0);
    } else {
        pdt_page(fp, false, "CW_HGT00.PFM");
    }
    pdt_value(fp, 1, "%6.3f", r[3]);
    pdt_value(fp, 2, "%7.3f", r[trough_slot]);
    put_hhgm(rp, fp, c);
}
