// The per-case documents of the sheet-pile chapter by Chang's method: for
// every load case beta, the largest moment above the ground, the head
// displacement, the embedment length, the moments every 1 m and the
// stresses.
#include <cstdio>

#include "sheetpiles.h"
#include "uplift_note.h"

namespace {

void put_case(Report& rp, FILE* fp, int c, const YNeireTable& yn) {
    put_han_case(rp, fp, c);
    pdt_head(fp, 3, "根入れ部の計算");
    pdt_page(fp, false, "BLANK00.PFM");
    put_cyan_beta(rp, fp, c);
    put_cyan_mmax(rp, fp, c);
    make_heni_z();
    put_heni_chn(rp, fp, c);
    if (rp.gaibu.neire_sw == 0) {
        put_cynl(rp, fp, c, yn);
    } else {
        put_cynl2(rp, fp, c);
    }
    for (int r = 0; r < sp_rows(rp); ++r) put_kmc(rp, fp, c, r);
    if (rp.kh2_sw == 0) {
        put_kork(rp, fp, c);
    } else {
        put_kork_sec(rp, fp, c);
    }
}

}  // namespace

void make_pdt_han_chn(Report& rp, YNeireTable& yn) {
    read_y_neire(rp.kui_hon, rp.n_case, yn);
    for (int c = 0; c < rp.n_case; ++c) {
        const Kuh& k = sp_case(rp, c);
        char name[32];
        rep_snprintf(name, sizeof name, "CW_%02dHAN.PDT", c + 8);
        FILE* fp = rep_create(name);
        pdt_title(fp, "矢板の検討 %s %s %s", han_situation(k.jisin), k.nm.c_str(),
                  uplift_title_side(rp, c, han_side_word(k.jisin, k.kind)));
        put_pdt_head(fp, rp.head);
        put_case(rp, fp, c, yn);
        pdt_end(fp);
        rep_close(fp, name);
    }
}
