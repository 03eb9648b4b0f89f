// Moments of a pile row every 1 m for a fixed and a pinned pile head side by
// side, with both maxima placed at their depths.
#include <algorithm>
#include <cmath>
#include <vector>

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

// A row of one maximum: the fixed head's (column 2) or the pinned head's
// (column 4), its mark in the last column.
void put_one(FILE* fp, Pos p, double x, int col, double m, const char* mark) {
    pdt_page(fp, false, "CW_PMS01.PFM");
    pdt_value(fp, 0, p == Pos::after_point ? "%9.3f*" : "%9.3f ", x);
    pdt_value(fp, col, p == Pos::before ? "%9.3f " : "%9.3f*", m);
    pdt_value(fp, 5, "%s ", mark);
}

// The maximum rows of a row of piles, each at its slot (-1 before the
// first point): the fixed head's maximum (shared with the pinned head's
// when both lie at one depth), the fixed head's extreme below the ground
// where the maximum is another one, and the pinned head's maximum.
struct MaxRow {
    int slot;
    double x;
    int col;  // 2 fixed head, 4 pinned head, 0 both
    double m;
    const char* mark;
};

std::vector<MaxRow> max_rows(const Report& rp, const Kms& k, int r, int n) {
    std::vector<MaxRow> rows;
    if (n <= 0) return rows;
    const bool shared = std::fabs(k.mmax_x[r] - k.mmaxp_x[r]) < 0.0001;
    const int s_fix = mmax_slot(k, r, n, k.mmax_x[r]), s_pin = mmax_slot(k, r, n, k.mmaxp_x[r]);
    if (shared) {
        // A shared row stands where the first of the two tests holds.
        rows.push_back({std::min(s_fix, s_pin), k.mmax_x[r], 0, k.mmax[r], "*Mmax"});
    } else {
        rows.push_back({s_fix, k.mmax_x[r], 2, k.mmax[r], extreme_mark(rp, k, r, k.mmax_x[r], k.mmax[r])});
    }
    if (ground_extreme_apart(rp, k, r))
        rows.push_back({mmax_slot(k, r, n, k.mgr_x[r]), k.mgr_x[r], 2, k.mgr[r], extreme_mark(rp, k, r, k.mgr_x[r], k.mgr[r])});
    if (!shared) rows.push_back({s_pin, k.mmaxp_x[r], 4, k.mmaxp[r], "*Mmax"});
    // In the table's order: by slot, then by depth, the fixed head first.
    std::stable_sort(rows.begin(), rows.end(), [](const MaxRow& a, const MaxRow& b) {
        return a.slot != b.slot ? a.slot < b.slot : a.x < b.x - 0.0001;
    });
    return rows;
}

void put_max_rows(FILE* fp, const Kms& k, int r, int n, int slot, const std::vector<MaxRow>& rows) {
    const Pos p = pos_of(slot, n);
    for (const MaxRow& m : rows) {
        if (m.slot != slot) continue;
        if (m.col == 0) put_shared(fp, k, r, p);
        else put_one(fp, p, m.x, m.col, m.m, m.mark);
    }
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
    const std::vector<MaxRow> rows = max_rows(rp, k, r, n);
    put_max_rows(fp, k, r, n, -1, rows);
    for (int i = 0; i < n; ++i) {
        pdt_page(fp, false, "CW_PMS01.PFM");
        pdt_value(fp, 0, "%9.3f ", k.pit[r][i]);
        pdt_value(fp, 1, "%9.3f ", k.dlt[r][i]);
        pdt_value(fp, 2, "%9.3f ", k.mom[r][i]);
        pdt_value(fp, 3, "%9.3f ", k.sen[r][i]);
        pdt_value(fp, 4, "%9.3f ", k.momp[r][i]);
        put_max_rows(fp, k, r, n, i, rows);
    }
    pdt_hdr_end(fp, 2);
    // The section-change rule's maximum is the first extreme from the head,
    // or the head moment where none exceeds it: the closing lines name the
    // part it lies in.
    const double ground = r < static_cast<int>(rp.kua.size()) ? rp.kua[r].tosyutu : 0.0;
    const char* closing = "CW_PMS02.PFM";
    if (n > 0 && std::fabs(2.0 * k.mhalf[r] - k.mom[r][0]) < 0.0005) closing = "CW_PMS04.PFM";
    else if (k.mmax_x[r] < ground - 0.0001) closing = "CW_PMS03.PFM";
    pdt_page(fp, false, closing);
    pdt_value(fp, 0, "%9.6f", k.kaku[r]);
    pdt_value(fp, 1, "%7.3f", k.hen[r]);
    pdt_value(fp, 2, "%7.3f", k.mhalf_x[r]);
    pdt_value(fp, 3, "%9.3f", 2.0 * k.mhalf[r]);
    pdt_value(fp, 4, "%9.3f", k.mhalf[r]);
}
