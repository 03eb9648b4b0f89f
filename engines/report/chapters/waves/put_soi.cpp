// Wave along the wall: p = 1.0 w0 H.
#include "hat_pages.h"

void put_soi(const Report& rp, FILE* fp, int c) {
    const double* r = rp.hg[c].r;
    put_hhd(rp, fp, c, HhdKind::along_wall);
    pdt_head(fp, 3, "波圧強度");
    pdt_page(fp, false, "CW_SOI01.PFM");
    pdt_value(fp, 0, "%6.3f", rp.w0);
    // The height is in r[1] here, the slot put_hhd prints for along_wall, not in r[3].
    pdt_value(fp, 1, "%6.3f", r[1]);
    pdt_value(fp, 2, "%7.3f", r[5]);
    put_hhgm(rp, fp, c);
}
