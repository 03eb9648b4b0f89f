// Breaking-wave trough in the fishing-port standard.
#include "hat_pages.h"

// Needs rp.hg[c] filled beforehand: r[13] and r[2] are printed as they stand, not worked out from
// w0 and the height.
void put_hstg(const Report& rp, FILE* fp, int c) {
    const double* r = rp.hg[c].r;
    put_hhd(rp, fp, c, HhdKind::fishing_given);
    pdt_head(fp, 3, "波圧強度");
    pdt_page(fp, false, "CW_HSTG.PFM");
    pdt_value(fp, 0, "%6.3f", rp.w0);
    pdt_value(fp, 1, "%6.3f", r[3]);
    pdt_value(fp, 2, "%7.3f", r[13]);
    pdt_value(fp, 3, "%6.3f", hat_depth_d(rp, c));
    pdt_value(fp, 4, "%6.3f", r[2]);
    put_hhgm(rp, fp, c);
}
