// Spring constants of the pile rows of a case: the element table of each row
// with the batter-pile correction text, then the head springs.
#include <cmath>

#include "eng_shell.h"
#include "pile_pages.h"

namespace {

// Below -30 degrees and from 30 degrees on the correction is not given.
const char* kh_coef(double th) {
    if (th < -30.0) return nullptr;
    if (th < -20.0) return "-0.051・θ+0.71";
    if (th < -10.0) return "-0.039・θ+0.95";
    if (th < 0.0) return "-0.034・θ+1.00";
    if (th < 10.0) return "-0.026・θ+1.00";
    if (th < 20.0) return "-0.024・θ+0.98";
    if (th < 30.0) return "-0.017・θ+0.84";
    return nullptr;
}

const char* row_tag(int r) { return r == 0 ? "〔前杭〕" : "〔後杭〕"; }

void put_row_elements(const Report& rp, FILE* fp, const Kba& b, int r, const std::string& text) {
    const bool two = pile_rows(rp) == 2;
    int n = b.n[r];
    for (const auto* v : {&b.hh[r], &b.kk[r], &b.bt[r]}) {
        if (static_cast<int>(v->size()) < n) n = static_cast<int>(v->size());
    }
    if (n < 0) n = 0;
    pdt_keep(fp, b.n[r] + 2);
    pdt_page(fp, false, "CW_KBET01.PFM");
    if (two) pdt_value(fp, 0, "%s", row_tag(r));
    pdt_hdr(fp, "CW_KBET01.PFM");
    if (two) pdt_value(fp, 0, "%s", row_tag(r));
    for (int k = 0; k < n; ++k) {
        pdt_page(fp, false, "CW_KBET02.PFM");
        pdt_value(fp, 0, "%2d", k + 1);
        pdt_value(fp, 1, "%8.3f", b.hh[r][k]);
        pdt_value(fp, 2, "%10.1f", b.kk[r][k]);
        pdt_value(fp, 3, "%8.6f", b.bt[r][k]);
    }
    pdt_page(fp, false, "CW_KBET03.PFM");
    pdt_value(fp, 10, "%s", text.c_str());
    pdt_hdr_end(fp, 2);
    pdt_page(fp, false, "BLANK00.PFM");
}

}  // namespace

std::string kbet_kh_text(double kaku, int kind) {
    if (std::fabs(kaku) <= 0.001) return "";
    // A batter pile leans against the load on a crest or seaward case.
    const double th = kind == 1 ? -kaku : kaku;
    const char* coef = kh_coef(th);
    if (coef == nullptr) return "";
    char buf[96];
    rep_snprintf(buf, sizeof buf, "θ=%4.1fﾟ  Kh'= Kh・(%s)", th, coef);
    return buf;
}

void put_kbet(const Report& rp, FILE* fp, int kcase) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kba.size())) return;  // no springs read for the case
    const Kuh& h = case_kuh(rp, kcase);
    const Kba& b = rp.kba[kcase];
    std::string text[KUI_ROWS];
    for (int r = 0; r < KUI_ROWS; ++r) text[r] = kbet_kh_text(rp.kozo.kui_kaku[r], h.kind);
    const int rows = pile_rows(rp);
    pdt_head(fp, 3, "各杭のバネ常数");
    // On the page of the short load list before it, where there is room: the
    // table's own keep moves it on whole where there is not.
    pdt_page(fp, false, "BLANK00.PFM");
    for (int r = 0; r < rows; ++r) put_row_elements(rp, fp, b, r, text[r]);
    pdt_page(fp, false, "CW_KBET07.PFM");
    for (int r = 0; r < rows; ++r) {
        pdt_value(fp, 50 + r, "%s", rp.kozo.kui_nm2[r].c_str());
        pdt_value(fp, 5 * r + 0, "%12.3f", b.k1[r]);
        pdt_value(fp, 5 * r + 1, "%12.3f", b.k2[r]);
        pdt_value(fp, 5 * r + 2, "%12.3f", b.k3[r]);
        pdt_value(fp, 5 * r + 3, "%12.3f", b.k4[r]);
        pdt_value(fp, 5 * r + 4, "%12.3f", b.kv[r]);
    }
}
