#include <cmath>
#include <cstring>
#include <vector>

#include "fig_labels.h"
#include "frm_fig.h"
#include "pile_fig.h"

namespace {

constexpr double FRM_STEP = 0.05;  // m along the row between curve points
// Full-width characters kept free of other texts before and after a value:
// the two head values of a two-row frame, a blank apart, read as one
// string.
constexpr int VALUE_ROOM_CHARS = 1;

struct Pt {
    int x = 0, y = 0;
};

// One pile row of a case with the sheet mapping of its curve.
struct RowCurve {
    const Report& rp;
    const FrmRes& res;
    const std::vector<double>& v;
    int x0;
    double peak, nx = 0.0, ny = 0.0;
    int n = 0;  // result points present

    // The curve point of value w at the row point (px, py): perpendicular to
    // the member, the largest value of the whole run reaching frm_len.
    Pt curve(double px, double py, double w) const {
        const double off = rp.frm_len * w / peak;
        return {frm_sheet_x(rp, px, x0) + pzk_trunc(off * ny), frm_sheet_y(rp, py) + pzk_trunc(off * nx)};
    }
    Pt member(double s) const {
        return {frm_sheet_x(rp, res.x1 + s * nx, x0), frm_sheet_y(rp, res.y1 + s * ny)};
    }
    Pt curve_at(double s, double w) const { return curve(res.x1 + s * nx, res.y1 + s * ny, w); }

    // Interval of s among the result points; k keeps the previous one when
    // s lies in none.
    void find_interval(double s, int& k) const {
        const int m = n - 1;
        for (int j = 0; j < m; ++j) {
            if (res.s[j] <= s && s <= res.s[j + 1]) {
                k = j;
                return;
            }
        }
    }
    // Four points about the interval (three or two when the row has fewer).
    double value(double s, int k) const {
        const int m = n - 1;
        if (m < 1) return v[0];
        const int count = m >= 3 ? 4 : (m == 2 ? 3 : 2);
        int k0 = k == 0 ? 0 : (k == m - 1 ? k - 2 : k - 1);
        if (k0 < 0) k0 = 0;
        if (k0 + count > n) k0 = n - count;
        double out = 0.0;
        if (count == 4) {
            lagrange4(res.s.data() + k0, v.data() + k0, s, out);
        } else {
            lagrange_n(count, res.s.data() + k0, v.data() + k0, s, out);
        }
        return out;
    }
};

void curve_line(FILE* fp, Pt a, Pt b) { rep_printf(fp, "L %4d %4d %4d %4d %1d 6 \n", a.x, a.y, b.x, b.y, 0); }

// The row's curve on the sheet: from the member's head out to the first
// value, then point by point down the row.
std::vector<Pt> row_curve(const RowCurve& rc, FILE* fp) {
    const FrmRes& r = rc.res;
    std::vector<Pt> pts{rc.member(0.0), rc.curve(r.x1, r.y1, rc.v[0])};
    const int m = rc.n - 1;
    const int N = pzk_steps(fp, r.s[m] / FRM_STEP, PZK_MAX_STEPS, "モーメントの曲線");
    int k = 0;
    double last = rc.v[0];
    for (int j = 1; j <= N - 1; ++j) {
        const double s = j * FRM_STEP + r.s[0];
        rc.find_interval(s, k);
        last = rc.value(s, k);
        pts.push_back(rc.curve_at(s, last));
    }
    pts.push_back(rc.curve(r.x2, r.y2, last));
    return pts;
}

void draw_row(const std::vector<Pt>& pts, FILE* fp) {
    if (pts.size() < 2) return;
    pzk_l(fp, pts[0].x, pts[0].y, pts[1].x, pts[1].y, 0, 2);
    for (size_t j = 2; j < pts.size(); ++j) curve_line(fp, pts[j - 1], pts[j]);
}

// The extremes' values, each anchored at its curve point and kept nearer to
// it than to the other rows' members (`rivals`): at the heads of two rows a
// value put across the other row's head, or beside its curve, reads as
// that row's.
void draw_extremes(const RowCurve& rc, FILE* fp, FigLabels& labels, const std::vector<FigSeg>& rivals) {
    const Report& rp = rc.rp;
    const double c = -rc.nx < -1.0 ? -1.0 : (-rc.nx > 1.0 ? 1.0 : -rc.nx);
    int a = pzk_trunc(std::acos(c) * 180.0 / M_PI) - 90;
    if (a < 0) a += 360;
    const int lift = pzk_trunc(rp.zm_cs1 * 0.2);
    // The text runs along its leader; it stands beyond the curve point, on
    // the side away from the member, a little clear of the curve, so that
    // the curve never runs through its first or last figure. Where the
    // curve or another member still runs through it (at a row's end, where
    // the curve turns), it moves to the nearest clear place once every
    // curve is drawn.
    const double ux = std::cos(a * M_PI / 180.0), uy = -std::sin(a * M_PI / 180.0);
    const double vx = -std::sin(a * M_PI / 180.0), vy = -std::cos(a * M_PI / 180.0);
    const double ms[2] = {rc.res.m1, rc.res.m2}, ss[2] = {rc.res.s1, rc.res.s2};
    for (int e = 0; e < 2; ++e) {
        const Pt p = rc.member(ss[e]);
        const Pt c = rc.curve_at(ss[e], ms[e]);
        rep_printf(fp, "L %4d %4d %4d %4d %1d 2 \n", p.x, p.y, c.x, c.y, 0);
        char text[32];
        rep_snprintf(text, sizeof text, "%+8.3f", ms[e]);
        const double width = static_cast<double>(std::strlen(text)) * rp.zm_cs1 / 2.0;
        const bool outward = (c.x - p.x) * ux + (c.y - p.y) * uy >= 0.0;
        const double t = outward ? FRM_LABEL_GAP : -(width + FRM_LABEL_GAP);
        const int x = pzk_trunc(c.x + t * ux + lift * vx), y = pzk_trunc(c.y + t * uy + lift * vy);
        FigLabel label;
        label.x = x, label.y = y, label.cw = label.ch = rp.zm_cs1, label.angle = a, label.text = text;
        label.anchored = true, label.ax = c.x, label.ay = c.y, label.rivals = rivals;
        label.text_room = VALUE_ROOM_CHARS * rp.zm_cs1;
        labels.add(label);
    }
}

const std::vector<double>& column_values(const FrmRes& r, int column) {
    switch (column) {
        case 0: return r.res2;
        case 1: return r.res3;
        case 3: return r.sen;
        default: return r.mom;
    }
}

}  // namespace

void draw_frm_moment(const Report& rp, FILE* fp, int kcase, int column, bool shifted) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.frm_res.size())) return;
    if (column < 0 || column > 3) return;
    const double peak = rp.frm_peak[column];
    // No result anywhere in the run: nothing to scale the curve by.
    if (!(peak > 0.0)) return;
    const int x0 = frm_x0(rp) + (shifted ? rp.dan_x0 : 0);
    const int rows = rp.kui_hon < KUI_ROWS ? rp.kui_hon : KUI_ROWS;
    FigLabels labels;
    std::vector<RowCurve> curves;
    std::vector<std::vector<Pt>> lines;  // each row's curve on the sheet
    std::vector<std::vector<FigSeg>> own;  // each row's member and curve
    for (int r = 0; r < rows; ++r) {
        const FrmRes& res = rp.frm_res[kcase][r];
        const std::vector<double>& v = column_values(res, column);
        RowCurve rc{rp, res, v, x0, peak};
        rc.n = res.n;
        if (static_cast<int>(res.s.size()) < rc.n) rc.n = static_cast<int>(res.s.size());
        if (static_cast<int>(v.size()) < rc.n) rc.n = static_cast<int>(v.size());
        if (rc.n < 1) continue;
        const double L = std::hypot(res.x2 - res.x1, res.y2 - res.y1);
        // A row without length draws its curve on the member's point.
        if (L > 0.0) {
            rc.nx = (res.x2 - res.x1) / L;
            rc.ny = (res.y2 - res.y1) / L;
        }
        curves.push_back(rc);
        lines.push_back(row_curve(rc, fp));
        const Pt a = rc.member(0.0), b = rc.member(L);
        std::vector<FigSeg> segs{{double(a.x), double(a.y), double(b.x), double(b.y)}};
        const std::vector<Pt>& pts = lines.back();
        for (size_t j = 1; j < pts.size(); ++j)
            segs.push_back({double(pts[j - 1].x), double(pts[j - 1].y), double(pts[j].x), double(pts[j].y)});
        own.push_back(std::move(segs));
    }
    for (size_t r = 0; r < curves.size(); ++r) {
        draw_row(lines[r], fp);
        if (column != 2) continue;
        std::vector<FigSeg> rivals;
        for (size_t o = 0; o < own.size(); ++o)
            if (o != r) rivals.insert(rivals.end(), own[o].begin(), own[o].end());
        draw_extremes(curves[r], fp, labels, rivals);
    }
    labels.write(fp);
}
