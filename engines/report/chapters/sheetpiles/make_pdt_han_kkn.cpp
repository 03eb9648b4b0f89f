// One document per load case: the comparison with the reference pile, the
// ratios, the standard-curve interpolation, the conversion, the
// displacement, the embedment and the member stresses.
#include <cstdio>

#include "kokn.h"
#include "uplift_note.h"

namespace {

void case_document(Report& rp, int c) {
    const Kuh& h = sp_case(rp, c);
    char name[32];
    rep_snprintf(name, sizeof name, "CW_%02dHAN.PDT", c + 8);
    FILE* fp = rep_create(name);
    pdt_title(fp, "矢板の検討 %s %s %s", han_situation(h.jisin), h.nm.c_str(),
                  uplift_title_side(rp, c, han_side_word(h.jisin, h.kind)));
    put_pdt_head(fp, rp.head);
    put_han_case(rp, fp, c);
    pdt_head(fp, 3, "根入れ部の計算");
    pdt_page(fp, false, "BLANK00.PFM");
    put_kokn_hikaku(rp, fp, c);
    put_kokn_hi(rp, fp, c);
    put_kokn_hirei(rp, fp, c);
    put_kokn_kansan(rp, fp, c);
    put_heni_kkn(rp, fp, c);
    make_heni_z();
    put_koknln(rp, fp, c);
    put_york(rp, fp, c);
    pdt_end(fp);
    rep_close(fp, name);
}

}  // namespace

void make_pdt_han_kkn(Report& rp) {
    for (int r = 0; r < sp_rows(rp); ++r) make_pfm_york(r, 2);
    for (int c = 0; c < rp.n_case; ++c) case_document(rp, c);
}
