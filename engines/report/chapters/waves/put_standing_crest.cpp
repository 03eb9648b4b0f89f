// Standing-wave crest: the same page in the port and the fishing-port
// standard, each on its own template; the port standard's page also shows
// the incident angle beta.
#include "hat_pages.h"

void put_standing_crest(const Report& rp, FILE* fp, int c, bool port) {
    const double* r = rp.hg[c].r;
    put_hll(rp, fp, c);
    put_hhd(rp, fp, c, port ? HhdKind::port_given : HhdKind::fishing_given);
    pdt_head(fp, 3, "波圧強度");
    if (port) {
        pdt_page_fig(fp, false, "CW_HCYK.PFM", "CW_HCYK.PZK");
    } else {
        pdt_page_fig(fp, false, "CW_HCYG.PFM", "CW_HCYG.PZK");
    }
    pdt_value(fp, 0, "%6.3f", rp.w0);
    pdt_value(fp, 1, "%6.3f", r[6]);
    pdt_value(fp, 2, "%6.3f", r[3]);
    pdt_value(fp, 3, "%7.3f", r[5]);
    pdt_value(fp, 4, "%6.3f", r[10]);
    pdt_value(fp, 5, "%7.3f", r[13]);
    pdt_value(fp, 6, "%7.3f", r[12]);
    pdt_value(fp, 7, "%7.3f", r[11]);
    if (port) pdt_value(fp, 8, "%6.3f", r[19]);
    pdt_value(fp, 9, "%6.3f", r[2]);
    pdt_value(fp, 10, "%6.3f", hat_depth_d(rp, c));
    put_hhgm(rp, fp, c);
}
