// Moments, shears and displacements of a pile row every 1 m with the maximum
// moment placed at its depth (fixed pile head).
#include <cmath>

#include "pile_pages.h"

namespace {

// Two rows are told apart by position, a single row by its kind of pile; kozo_sw is tested first,
// so hkui_sw counts only when it is 0.
const char* kms_label(const Report& rp, int r) {
    if (pile_rows(rp) == 2) return r == 0 ? "〔前  杭〕" : "〔後  杭〕";
    if (rp.kozo_sw != 0) return "〔鋼管矢板〕";
    return rp.hkui_sw == 1 ? "〔H形鋼杭〕" : "〔鋼管杭〕";
}

// Shares the row template of the ordinary points but fills only the depth, moment and mark; places
// 1 and 3 get no value here.
void put_max_row(const Report& rp, FILE* fp, const Kms& k, int r) {
    pdt_page(fp, false, "CW_KMS01.PFM");
    pdt_value(fp, 0, "%9.3f ", k.mmax_x[r]);
    pdt_value(fp, 2, "%9.3f*", k.mmax[r]);
    pdt_value(fp, 4, "%s ", extreme_mark(rp, k, r, k.mmax_x[r], k.mmax[r]));
}

}  // namespace

void put_kms(const Report& rp, FILE* fp, int kcase, int r) {
    const Kms* km = case_kms(rp, kcase);
    if (km == nullptr || r < 0 || r >= KUI_ROWS) return;
    const Kms& k = *km;
    const double lt = r < static_cast<int>(rp.kua.size()) ? rp.kua[r].tosyutu : 0.0;
    if (r == 0) {
        pdt_head(fp, 3, "最大モーメント及び 1m おきのモーメント・せん断力");
        pdt_page(fp, true, "BLANK00.PFM");
    }
    pdt_page(fp, r != 0, "CW_KMS00.PFM");
    pdt_value(fp, 0, "%s", kms_label(rp, r));
    pdt_hdr(fp, "CW_KMS00.PFM");
    pdt_value(fp, 0, "%s", kms_label(rp, r));
    const int n = kms_points(k, r);
    // Without points the slot is -2, which matches neither the test for -1 nor an index, so no
    // maximum row is printed. Otherwise it is printed once: with points at 0, 1 and 2 m and the
    // maximum at 1.4 m the slot is 1, between the last two.
    const int slot = n > 0 ? mmax_slot(k, r, n, k.mmax_x[r]) : -2;
    if (slot == -1) put_max_row(rp, fp, k, r);
    for (int i = 0; i < n; ++i) {
        pdt_page(fp, false, "CW_KMS01.PFM");
        pdt_value(fp, 0, "%9.3f ", k.pit[r][i]);
        pdt_value(fp, 1, "%9.3f ", k.dlt[r][i]);
        pdt_value(fp, 2, "%9.3f ", k.mom[r][i]);
        pdt_value(fp, 3, "%9.3f ", k.sen[r][i]);
        if (std::fabs(k.pit[r][i] - lt) < 0.0001) pdt_value(fp, 4, "地表面");
        if (slot == i) put_max_row(rp, fp, k, r);
    }
    pdt_hdr_end(fp, 2);
    pdt_page(fp, false, "CW_KMS02.PFM");
    pdt_value(fp, 0, "%9.6f", k.kaku[r]);
    pdt_value(fp, 1, "%7.3f", k.hen[r]);
    pdt_value(fp, 2, "%7.3f", k.mhalf_x[r]);
    // mhalf holds half of the moment printed first: 12.5 gives 25.000, then 12.500.
    pdt_value(fp, 3, "%9.3f", 2.0 * k.mhalf[r]);
    pdt_value(fp, 4, "%9.3f", k.mhalf[r]);
}
