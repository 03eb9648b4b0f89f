// The embedment below the ground, l = 1.5 lm1, per pile row and corrosion
// state, and the length adopted for the row.
#include "kokn.h"

namespace {

// The engine rounds the lengths to 1 mm; a smaller difference is no
// difference.
constexpr double SAME_LENGTH = 1.0e-6;

int corrosion_zones(const Report& rp, int r) { return rp.fsk.empty() ? 0 : rp.fsk[0].n[r]; }

// The larger of the two states; equal lengths say "＝", not a false "＜".
void comparison(FILE* fp, double before, double after) {
    pdt_page(fp, false, "KOKNLN2.PFM");
    pdt_value(fp, 1, "%6.3f", before);
    pdt_value(fp, 3, "%6.3f", after);
    if (before > after + SAME_LENGTH) {
        pdt_value(fp, 4, " ＞ ");
        pdt_value(fp, 6, "%6.3f", before);
    } else {
        pdt_value(fp, 4, "%s", before < after - SAME_LENGTH ? " ＜ " : " ＝ ");
        pdt_value(fp, 6, "%6.3f", after);
    }
}

}  // namespace

void put_koknln(const Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 4, "矢板の根入れ長");
    pdt_page(fp, false, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) {
        const KknKui& k = kkn_block(rp, kcase, r);
        for (int s = 0; s < KUI_STATES; ++s) {
            pdt_page(fp, false, "KOKNLN1.PFM");
            pdt_value(fp, 99, "%s", sp_state_name(s));
            pdt_value(fp, 0, "%6.3f", k.res[s][1]);
            pdt_value(fp, 1, "%6.3f", k.l_emb[s]);
        }
        if (corrosion_zones(rp, r) != 0) {
            comparison(fp, k.l_emb[0], k.l_emb[1]);
        } else {
            pdt_page(fp, false, "KOKNLN3.PFM");
            pdt_value(fp, 6, "%6.3f", k.l_emb[0]);
        }
    }
}
