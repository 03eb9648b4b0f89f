// The embedment summary of the ground method: per pile row the required
// length of every case, the largest of them against the provided length.
#include <cstdio>

#include "kokn.h"

namespace {

// The lengths come rounded to 1 mm from the engine and the pile data; a
// smaller difference is rounding noise, not a shortfall.
constexpr double LENGTH_NOISE = 1.0e-6;

// The larger of the two states; the state after corrosion on a tie.
double required_length(const KknKui& k) { return k.l_emb[0] > k.l_emb[1] ? k.l_emb[0] : k.l_emb[1]; }

void row_summary(const Report& rp, FILE* fp, int r) {
    pdt_page(fp, false, "WS_NIR00.PFM");
    double m = 0.0;
    for (int c = 0; c < rp.n_case; ++c) {
        const Kuh& h = sp_case(rp, c);
        const double need = required_length(kkn_block(rp, c, r));
        pdt_page(fp, false, "WS_NIR01.PFM");
        pdt_value(fp, 0, "%s %s %s", han_situation(h.jisin), h.nm.c_str(), han_side_word(h.jisin, h.kind));
        pdt_value(fp, 1, "%6.3f", need);
        if (m < need) m = need;
    }
    const Kua& a = sp_kua(rp, r);
    const double provided = a.len - a.tosyutu;
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_page(fp, false, "WS_NIR02.PFM");
    pdt_value(fp, 0, "%6.3f", m);
    pdt_value(fp, 1, "%6.3f", provided);
    if (provided >= m - LENGTH_NOISE) {
        pdt_value(fp, 2, "≧ ");
        pdt_value(fp, 3, "O.K.");
    } else {
        pdt_value(fp, 2, "＜ ");
        pdt_value(fp, 3, "OUT ");
    }
}

}  // namespace

void make_pdt_nir_kkn(Report& rp) {
    make_pfm_nir(rp);
    char name[32];
    std::snprintf(name, sizeof name, "CW_%02dNIR.PDT", rp.n_case + 8);
    FILE* fp = rep_create(name);
    pdt_title(fp, "根入れ部の検討");
    put_pdt_head(fp, rp.head);
    pdt_head(fp, 1, "根入れ部の検討");
    pdt_page(fp, false, "BLANK00.PFM");
    for (int r = 0; r < sp_rows(rp); ++r) row_summary(rp, fp, r);
    // The summary ends without "$E", as the summary of Chang's method.
    rep_close(fp, name);
}
