// The table of horizontal wave forces and moments of a case, or the page
// saying that no wave pressure acts on the superstructure.
#include <string>

#include "hat_pages.h"

namespace {

// Rows kept together above the loads: the blank line, the heading, the
// blank line, the two head rows and the total.
constexpr int HHGM_KEEP_EXTRA = 6;

std::string expression(const Hgm& m, int j) {
    char buf[64];
    if (m.sw[j] == 0) {
        rep_snprintf(buf, sizeof buf, "  1/2 x%8.3f x%7.3f", m.v[1][j], m.v[2][j]);
    } else {
        rep_snprintf(buf, sizeof buf, "       %8.3f x%7.3f", m.v[1][j], m.v[2][j]);
    }
    return buf;
}

void heading(FILE* fp) {
    pdt_page(fp, false, "BLANK00.PFM");
    pdt_head(fp, 3, "波圧合力及びモーメント");
    pdt_page(fp, false, "BLANK00.PFM");
}

}  // namespace

void put_hhgm(const Report& rp, FILE* fp, int c) {
    const Hgm& m = rp.hgm[c];
    if (m.n <= 0) {
        heading(fp);
        pdt_page(fp, false, "CW_HHGM0.PFM");
        return;
    }
    pdt_keep(fp, m.n + HHGM_KEEP_EXTRA, 1);
    heading(fp);
    pdt_page(fp, false, "CW_HHGM1.PFM");
    for (int j = 0; j < m.n; ++j) {
        pdt_page(fp, false, "CW_HHGM2.PFM");
        pdt_value(fp, 0, "%2d", j + 1);
        pdt_value(fp, 1, "%s", expression(m, j).c_str());
        pdt_value(fp, 2, "%10.3f", m.v[3][j]);
        pdt_value(fp, 3, "%8.3f", m.v[4][j]);
        pdt_value(fp, 4, "%12.3f", m.v[5][j]);
    }
    pdt_page(fp, false, "CW_HHGM3.PFM");
    pdt_value(fp, 0, "%10.3f", m.tot[1]);
    pdt_value(fp, 1, "%12.3f", m.tot[2]);
}
