// Goda crest: the formula page with its symbols, then the numerical page.
#include "hat_pages.h"

namespace {

// Prints symbols' values only and works nothing out. All nine come back in evaluation() under
// other field numbers, so a changed slot in r has to be followed in both. The field numbers skip
// 4, so they cannot be had by counting the calls.
void formulas(const double* r, FILE* fp) {
    pdt_page_fig(fp, false, "CW_HGY00.PFM", "CW_HGY00.PZK");
    pdt_value(fp, 0, "%7.3f", r[6]);
    pdt_value(fp, 1, "%7.3f", r[7]);
    pdt_value(fp, 2, "%7.3f", r[goda_slot::h_dash]);
    pdt_value(fp, 3, "%7.3f", r[goda_slot::d]);
    pdt_value(fp, 5, "%7.3f", r[3]);
    pdt_value(fp, 6, "%7.3f", r[5]);
    pdt_value(fp, 7, "%7.3f", r[19]);
    pdt_value(fp, 8, "%7.3f", r[21]);
    pdt_value(fp, 9, "%7.3f", r[22]);
}

void evaluation(const double* r, FILE* fp) {
    pdt_page_fig(fp, false, "CW_HGY01.PFM", "CW_HGY01.PZK");
    pdt_value(fp, 0, "%6.3f", r[19]);
    pdt_value(fp, 1, "%6.3f", r[3]);
    pdt_value(fp, 2, "%6.3f", r[10]);
    pdt_value(fp, 3, "%6.3f", r[6]);
    pdt_value(fp, 4, "%7.3f", r[5]);
    pdt_value(fp, 5, "%6.3f", r[14]);
    pdt_value(fp, 6, "%6.3f", r[7]);
    pdt_value(fp, 7, "%6.3f", r[goda_slot::d]);
    pdt_value(fp, 8, "%6.3f", r[goda_slot::alpha2]);
    pdt_value(fp, 9, "%6.3f", r[goda_slot::h_dash]);
    pdt_value(fp, 10, "%6.3f", r[16]);
    pdt_value(fp, 12, "%7.3f", r[11]);
    pdt_value(fp, 13, "%7.3f", r[12]);
    pdt_value(fp, 14, "%7.3f", r[13]);
    // The two expressions alpha2 is taken from in Goda's formula are printed beside alpha2 itself;
    // the choice between them is not made here.
    pdt_value(fp, 15, "%6.3f", r[goda_slot::alpha2_first]);
    pdt_value(fp, 16, "%6.3f", r[goda_slot::alpha2_second]);
    pdt_value(fp, 17, "%5.3f", r[21]);
    pdt_value(fp, 18, "%5.3f", r[22]);
}

}  // namespace

void put_hgy(const Report& rp, FILE* fp, int c) {
    const double* r = rp.hg[c].r;
    put_hll(rp, fp, c);
    // A zero in r[1] picks the block that prints both r[2] and r[3]; with any other value only
    // r[3] is shown. put_hgt makes the same test for the Goda trough.
    put_hhd(rp, fp, c, r[1] == 0 ? HhdKind::goda_18 : HhdKind::goda_given);
    pdt_head(fp, 3, "波圧強度");
    formulas(r, fp);
    evaluation(r, fp);
    put_hhgm(rp, fp, c);
}
