// The embedment summary of the sheet-pile chapter by Chang's method: per
// pile row the required length of every case, the largest of them and the
// judgement of the length provided.
#include <cstdio>

#include "sheetpiles.h"

double nir_required(const Report& rp, const YNeireTable& yn, int kcase, int r) {
    double before, after;
    if (rp.gaibu.neire_sw == 0) {
        before = sp_y_neire(yn, kcase, 0, r).head[1];
        after = sp_y_neire(yn, kcase, 1, r).head[1];
    } else {
        const ChnKui& b = chn_block(rp, kcase, r);
        before = rp.gaibu.neire_x * b.beta_inv[0];
        after = rp.gaibu.neire_x * b.beta_inv[1];
    }
    return before > after ? before : after;
}

namespace {

void put_row(const Report& rp, FILE* fp, const YNeireTable& yn, int r) {
    pdt_page(fp, false, "WS_NIR00.PFM");
    double m = 0.0;
    for (int c = 0; c < rp.n_case; ++c) {
        const Kuh& k = sp_case(rp, c);
        const double need = nir_required(rp, yn, c, r);
        pdt_page(fp, false, "WS_NIR01.PFM");
        pdt_value(fp, 0, "%s %s %s", han_situation(k.jisin), k.nm.c_str(), han_side_text_nir(k.jisin, k.kind));
        pdt_value(fp, 1, "%6.3f", need);
        if (m < need) m = need;
    }
    const Kua& a = sp_kua(rp, r);
    const double provided = a.len - a.tosyutu;
    const bool ok = provided >= m;
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, "WS_NIR02.PFM");
    pdt_value(fp, 0, "%6.3f", m);
    pdt_value(fp, 1, "%6.3f", provided);
    pdt_value(fp, 2, "%s", ok ? "≧ " : "＜ ");
    pdt_value(fp, 3, "%s", ok ? "O.K." : "OUT ");
}

}  // namespace

void make_pdt_nir_chn(Report& rp, const YNeireTable& yn) {
    make_pfm_nir(rp);
    char name[32];
    std::snprintf(name, sizeof name, "CW_%02dNIR.PDT", rp.n_case + 8);
    FILE* fp = rep_create(name);
    pdt_title(fp, "根入れ部の検討");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 1, "根入れ部の検討");
    pdt_page(fp, false, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) put_row(rp, fp, yn, r);
    // The summary ends after its last value line, without "$E".
    rep_close(fp, name);
}
