// Moments of a pile row every 1 m with the largest moment placed at its
// depth and the ground surface marked, then the row's depth diagram.
#include <cmath>

#include "pile_fig.h"
#include "pile_pages.h"
#include "sheetpiles.h"

namespace {

const char* kmc_label(const Report& rp, int r) {
    if (sp_rows(rp) == 2) return r == 0 ? "〔前  杭〕" : "〔後  杭〕";
    if (rp.kozo_sw != 0) return "〔鋼管矢板〕";
    return rp.hkui_sw == 1 ? "〔H形鋼杭〕" : "〔鋼管杭〕";
}

void put_max_row(FILE* fp, const Kms& k, int r) {
    pdt_page(fp, false, "CW_KMC01.PFM");
    pdt_value(fp, 0, "%10.3f", k.mmax_x[r]);
    pdt_value(fp, 1, "%10.3f*", k.mmax[r]);
    pdt_value(fp, 2, "*Mmax");
}

}  // namespace

void put_kmc(Report& rp, FILE* fp, int kcase, int r) {
    const Kms* km = case_kms(rp, kcase);
    if (km == nullptr || r < 0 || r >= KUI_ROWS) return;  // no moments read for the case
    const Kms& k = *km;
    // Depth of the ground below the superstructure top.
    const double lt = r < static_cast<int>(rp.kua.size()) ? rp.kua[r].tosyutu : 0.0;
    const double ground = rp.gaibu.jbu_ten + lt - rp.gaibu.jbu_kmen;
    if (r == 0) {
        pdt_head(fp, 3, "最大モーメント及び 1m おきのモーメント・せん断力");
        pdt_page(fp, true, "BLANK00.PFM");
    }
    pdt_page(fp, r != 0, "CW_KMC00.PFM");
    pdt_value(fp, 0, "%s", kmc_label(rp, r));
    pdt_hdr(fp, "CW_KMC00.PFM");
    pdt_value(fp, 0, "%s", kmc_label(rp, r));
    // The largest moment takes one row, where its depth falls among the
    // points (before the first one, between two, or after the last).
    const int n = kms_points(k, r);
    const int slot = n > 0 ? mmax_slot(k, r, n, k.mmax_x[r]) : -2;
    if (slot == -1) put_max_row(fp, k, r);
    for (int v = 0; v < n; ++v) {
        pdt_page(fp, false, "CW_KMC01.PFM");
        pdt_value(fp, 0, "%10.3f", k.pit[r][v]);
        pdt_value(fp, 1, "%10.3f ", k.mom[r][v]);
        if (std::fabs(k.pit[r][v] - ground) < 0.0001) pdt_value(fp, 2, "地表面");
        if (slot == v) put_max_row(fp, k, r);
    }
    pdt_hdr_end(fp, 1);
    make_zm_mt_ws(rp, fp, kcase, r);
}
