// Moments of a pile row every 1 m for a fixed and a pinned pile head side by
// side, with both maxima placed at their depths.
#include <cmath>

#include "pile_pages.h"

namespace {

// Where a maximum row stands: before the first point, after an inner point,
// after the last point. The asterisks of each row follow its position.
enum class Pos { before, after_point, after_last };

Pos pos_of(int slot, int n) {
    if (slot < 0) return Pos::before;
    return slot < n - 1 ? Pos::after_point : Pos::after_last;
}

void put_shared(FILE* fp, const Kms& k, int r, Pos p) {
    pdt_page(fp, false, "CW_PMS01.PFM");
    pdt_value(fp, 0, "%9.3f ", k.mmax_x[r]);
    pdt_value(fp, 2, "%9.3f*", k.mmax[r]);
    pdt_value(fp, 4, "%9.3f*", k.mmaxp[r]);
    pdt_value(fp, 5, p == Pos::after_point ? "*Mmax" : "*Mmax ");
}

void put_fixed(FILE* fp, const Kms& k, int r, Pos p) {
    pdt_page(fp, false, "CW_PMS01.PFM");
    pdt_value(fp, 0, p == Pos::after_point ? "%9.3f*" : "%9.3f ", k.mmax_x[r]);
    pdt_value(fp, 2, p == Pos::before ? "%9.3f " : "%9.3f*", k.mmax[r]);
    pdt_value(fp, 5, "*Mmax ");
}

void put_pinned(FILE* fp, const Kms& k, int r, Pos p) {
    pdt_page(fp, false, "CW_PMS01.PFM");
    pdt_value(fp, 0, p == Pos::after_point ? "%9.3f*" : "%9.3f ", k.mmaxp_x[r]);
    pdt_value(fp, 4, p == Pos::before ? "%9.3f " : "%9.3f*", k.mmaxp[r]);
    pdt_value(fp, 5, "*Mmax ");
}

// The maximum rows that stand at the slot (-1 before the first point).
void put_max_rows(FILE* fp, const Kms& k, int r, int n, int slot, bool shared, int s_fix, int s_pin) {
    const Pos p = pos_of(slot, n);
    if (shared) {
        if (slot == s_fix) put_shared(fp, k, r, p);
        return;
    }
    if (slot == s_fix) put_fixed(fp, k, r, p);
    if (slot == s_pin) put_pinned(fp, k, r, p);
}

}  // namespace

void put_pms(const Report& rp, FILE* fp, int kcase, int r) {
    const Kms* km = case_kms(rp, kcase);
    if (km == nullptr || r < 0 || r >= KUI_ROWS) return;
    const Kms& k = *km;
    const char* label = r == 0 ? "〔前 杭〕" : "〔後 杭〕";
    if (r == 0) {
        pdt_head(fp, 3, "最大モーメント及び 1m おきのモーメント・せん断力");
        pdt_page(fp, true, "BLANK00.PFM");
    }
    pdt_page(fp, r != 0, "CW_PMS00.PFM");
    pdt_value(fp, 0, "%s", label);
    pdt_hdr(fp, "CW_PMS00.PFM");
    pdt_value(fp, 0, "%s", label);
    const int n = kms_points(k, r);
    const bool shared = std::fabs(k.mmax_x[r] - k.mmaxp_x[r]) < 0.0001;
    int s_fix = -2, s_pin = -2;
    if (n > 0) {
        s_fix = mmax_slot(k, r, n, k.mmax_x[r]);
        s_pin = mmax_slot(k, r, n, k.mmaxp_x[r]);
        // A shared row stands where the first of the two tests holds.
        if (shared && s_pin < s_fix) s_fix = s_pin;
        put_max_rows(fp, k, r, n, -1, shared, s_fix, s_pin);
    }
    for (int i = 0; i < n; ++i) {
        pdt_page(fp, false, "CW_PMS01.PFM");
        pdt_value(fp, 0, "%9.3f ", k.pit[r][i]);
        pdt_value(fp, 1, "%9.3f ", k.dlt[r][i]);
        pdt_value(fp, 2, "%9.3f ", k.mom[r][i]);
        pdt_value(fp, 3, "%9.3f ", k.sen[r][i]);
        pdt_value(fp, 4, "%9.3f ", k.momp[r][i]);
        put_max_rows(fp, k, r, n, i, shared, s_fix, s_pin);
    }
    pdt_hdr_end(fp, 2);
    pdt_page(fp, false, "CW_PMS02.PFM");
    pdt_value(fp, 0, "%9.6f", k.kaku[r]);
    pdt_value(fp, 1, "%7.3f", k.hen[r]);
    pdt_value(fp, 2, "%7.3f", k.mhalf_x[r]);
    pdt_value(fp, 3, "%9.3f", 2.0 * k.mhalf[r]);
    pdt_value(fp, 4, "%9.3f", k.mhalf[r]);
}
