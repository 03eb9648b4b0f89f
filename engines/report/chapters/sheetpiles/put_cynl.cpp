// The embedment length of every pile row by the layer sum: the rule, the
// layer table of each corrosion state from the embedment records, and the
// length adopted.
#include "sheetpiles.h"

namespace {

void put_layer_row(FILE* fp, int k, const YNeireLayer& l) {
    pdt_page(fp, false, "WS_CYNLN4.PFM");
    pdt_value(fp, 0, "%5d", k + 1);
    pdt_value(fp, 1, "%10.8f", l.inertia);
    pdt_value(fp, 2, "%10.1f", l.kh);
    pdt_value(fp, 3, "%8.6f", l.beta);
    pdt_value(fp, 4, "%8.3f", l.l);
    pdt_value(fp, 5, "%10.6f", l.beta_l);
}

void put_state(const Report& rp, FILE* fp, int s, const YNeire& y) {
    pdt_page(fp, false, "WS_CYNL3.PFM");
    pdt_value(fp, 0, "%s", sp_state_name(s));
    pdt_value(fp, 98, "%6.1f", rp.es * 100.0);
    pdt_value(fp, 95, "10$U6$Z");
    pdt_page(fp, false, "WS_CYNL3H.PFM");
    pdt_hdr(fp, "WS_CYNL3H.PFM");
    for (size_t k = 0; k < y.layer.size(); ++k) put_layer_row(fp, static_cast<int>(k), y.layer[k]);
    pdt_hdr_end(fp);
    pdt_page(fp, false, "WS_CYNL5F.PFM");
    pdt_value(fp, 0, "%8.3f", y.head[1]);
    // The soil never reaches X: the length is the embedded one and the wall
    // is too short.
    if (y.short_of_x) {
        const double sum = y.layer.empty() ? 0.0 : y.layer.back().beta_l;
        pdt_page(fp, false, "KU_NEI5.PFM");
        pdt_value(fp, 0, "全根入れ長 %.3f m でも Σβl = %.6f ≦ %.2f のため、根入れ長が不足する", y.head[1], sum,
                  y.head[3]);
    }
}

bool has_zones(const Report& rp, int r) { return !rp.fsk.empty() && rp.fsk[0].n[r] != 0; }

}  // namespace

void put_cynl_compare(FILE* fp, double before, double after) {
    pdt_page(fp, false, "WS_CYNL6.PFM");
    pdt_value(fp, 0, "%6.3f", before);
    pdt_value(fp, 1, "%6.3f", after);
    // Equal lengths are equal on the page too.
    const char* sign = before > after ? " ＞ " : (before == after ? " ＝ " : " ＜ ");
    pdt_value(fp, 2, "%s", sign);
    pdt_value(fp, 4, "%6.3f", before > after ? before : after);
}

void put_cynl(const Report& rp, FILE* fp, int kcase, const YNeireTable& yn) {
    pdt_head(fp, 4, "矢板の根入れ長");
    pdt_page(fp, true, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) {
        pdt_page_fig(fp, false, "WS_CYNL2.PFM", "WS_CYNL2.PZK");
        pdt_value(fp, 98, "%4.2f", rp.gaibu.neire_x);
        for (int s = 0; s < KUI_STATES; ++s) put_state(rp, fp, s, sp_y_neire(yn, kcase, s, r));
        const double before = sp_y_neire(yn, kcase, 0, r).head[1], after = sp_y_neire(yn, kcase, 1, r).head[1];
        if (has_zones(rp, r)) {
            put_cynl_compare(fp, before, after);
        } else {
            pdt_page(fp, false, "WS_CYNL7.PFM");
            pdt_value(fp, 4, "%6.3f", before);
        }
    }
}
