// The head displacement of a sheet pile by Chang's method, one case: the
// formula page with the schematic, then per pile row the load table and
// the calculation of both corrosion states.
#include "sheetpiles.h"

namespace {

void put_calc(const Report& rp, FILE* fp, const ChnKui& b, int s) {
    pdt_page(fp, false, "Y_HENI31.PFM");
    pdt_value(fp, 99, "%s", sp_state_name(s));
    pdt_value(fp, 98, "%6.1f", rp.es * 100.0);
    pdt_value(fp, 97, "10$U2$Z");
    pdt_value(fp, 0, "%6.3f", b.beta[s]);
    pdt_value(fp, 1, "%6.3f", b.h0);
    pdt_value(fp, 2, "%8.3f", b.hsum);
    pdt_value(fp, 3, "%10.0f", b.i[s] * 1.0e8);
    pdt_value(fp, 10, "%10.0f", b.i[s] * 1.0e8);
    pdt_value(fp, 4, "%6.3f", b.dl1[s]);
    pdt_value(fp, 5, "%6.3f", b.rh);
    pdt_value(fp, 6, "%6.3f", b.dl2[s]);
    pdt_value(fp, 7, "%8.3f", b.q0);
    pdt_value(fp, 8, "%6.3f", b.dl3[s]);
    pdt_value(fp, 9, "%6.3f", b.yhen[s]);
    put_heni_judge(rp, fp, b, s);
}

}  // namespace

void put_heni_chn(const Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 4, "矢板変位量");
    pdt_page_fig(fp, false, "Y_HENI11.PFM", "HENI_Z.PZK");
    HeniCounters n;
    for (int r = 0; r < sp_rows(rp); ++r) {
        const ChnKui& b = chn_block(rp, kcase, r);
        put_heni_loads(rp, fp, b, n);
        for (int s = 0; s < KUI_STATES; ++s) put_calc(rp, fp, b, s);
    }
}
