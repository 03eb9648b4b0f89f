// Characteristic value beta of the ground of every pile row, before and
// after corrosion: the single-layer formula and calculation when the row's
// kh is the kh of its first layer that has one, else the layered formula
// with its averaged kh. Both print the E, I and width the calculation
// formed beta from.
#include <cmath>

#include "sheetpiles.h"

namespace {

// kh of the first element of the table before corrosion that has one; the
// search stays within the table.
bool first_layer_kh(const ChnTab& t, double& kh) {
    const int n = t.n < 0 ? 0 : (t.n > CHN_TAB_MAX ? CHN_TAB_MAX : t.n);
    for (int j = 0; j < n; ++j) {
        if (t.v[j][3] != 0.0) {
            kh = t.v[j][3];
            return true;
        }
    }
    return false;
}

// A row with no layer kh at all counts as layered.
bool single_layer(const ChnKui& b) {
    double kh = 0.0;
    return first_layer_kh(b.tab[0], kh) && std::fabs(b.kh[0] - kh) < 0.0001;
}

void put_single(FILE* fp, const ChnKui& b) {
    pdt_page_fig(fp, false, "WS_CYAN01.PFM", "WS_CYAN01.PZK");
    for (int s = 0; s < KUI_STATES; ++s) {
        pdt_page_fig(fp, false, "WS_CYAN11.PFM", "WS_CYAN11.PZK");
        pdt_value(fp, 99, "%s", sp_state_name(s));
        pdt_value(fp, 98, "%6.1f", b.beta_e[s] / 1.0e6);
        pdt_value(fp, 0, "%8.1f", b.kh[s]);
        pdt_value(fp, 10, "%5.3f", b.beta_b[s]);
        pdt_value(fp, 1, "%10.0f", b.beta_i[s] * 1.0e8);
        pdt_value(fp, 96, "10$U-8$Z");
        pdt_value(fp, 97, "10$U6$Z");
        pdt_value(fp, 2, "%6.3f", b.beta[s]);
    }
}

void put_layered(FILE* fp, const ChnKui& b) {
    pdt_page_fig(fp, false, "WS_CYAN02.PFM", "WS_CYAN02.PZK");
    for (int s = 0; s < KUI_STATES; ++s) {
        pdt_page(fp, false, "WS_CYAN21.PFM");
        pdt_value(fp, 99, "%s", sp_state_name(s));
        pdt_value(fp, 0, "%10.0f", b.beta_i[s] * 1.0e8);
        pdt_value(fp, 96, "10$U-8$Z");
        pdt_value(fp, 3, "%10.1f", b.beta_e[s] / 1.0e6);
        pdt_value(fp, 97, "10$U6$Z");
        pdt_value(fp, 4, "%10.3f", b.beta_b[s]);
        pdt_value(fp, 1, "%10.1f", b.kh[s]);
        pdt_value(fp, 2, "%10.3f", b.beta[s]);
    }
}

}  // namespace

void put_cyan_beta(const Report& rp, FILE* fp, int kcase) {
    pdt_head(fp, 4, "地盤の特性値(β)");
    for (int r = 0; r < sp_rows(rp); ++r) {
        const ChnKui& b = chn_block(rp, kcase, r);
        if (single_layer(b)) {
            put_single(fp, b);
        } else {
            put_layered(fp, b);
        }
    }
}
