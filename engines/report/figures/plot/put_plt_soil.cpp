// Soil columns beside the piles: the front pile's layers on the left, the
// rear pile's on the right, each layer with its boundary, its bottom level
// and its kind with the strength values. The labels stand clear of every
// pile: the front column's in the margin left of the drawing (widened where
// they need it), the rear column's right of the piles that reach their
// levels.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "report.h"

namespace {

// Room left between a soil label and a pile edge, in characters.
constexpr double SOIL_LABEL_GAP = 0.5;

// One drawing step of a column in the order it is written: a layer
// boundary across the column, or a label whose start lies `dx` right of the
// column's text origin.
struct SoilItem {
    bool boundary = false;
    bool top = false;  // the first layer's top, drawn solid
    double dx = 0, y = 0;
    std::string text;
};

std::vector<SoilItem> soil_items(const Report& rp, const Dst& d) {
    const DanModel& dm = rp.dan_model;
    const double cs = rp.plt_csize;
    std::vector<SoilItem> items;
    double prev = plt_y(dm, d.el[0], 0.0);
    items.push_back({true, true, 0, prev, {}});
    char text[96];
    for (int p = 0; p < d.n; ++p) {
        double ym;
        if (p + 1 < d.n) {
            const double yb = plt_y(dm, d.el[p + 1], 0.0);
            items.push_back({true, false, 0, yb, {}});
            rep_snprintf(text, sizeof text, "%+8.3f", d.el[p + 1]);
            items.push_back({false, false, cs, yb + 0.2 * cs, text});
            ym = (yb + prev) / 2.0;
            prev = yb;
        } else {
            ym = prev - 2.0 * cs;
        }
        if (std::fabs(d.c0[p]) >= 0.0001) {
            items.push_back({false, false, 3.0 * cs, ym, "粘性土"});
            rep_snprintf(text, sizeof text, "C=%1.3f+%1.3fZ", d.c0[p], d.k[p]);
        } else {
            items.push_back({false, false, 3.0 * cs, ym, "砂質土"});
            rep_snprintf(text, sizeof text, "N=%1.0f", d.nval[p]);
        }
        items.push_back({false, false, 4.0 * cs, ym - 1.2 * cs, text});
    }
    return items;
}

// The box the labels take, from the column's text origin. The drawing
// program shows a half-width character about as wide as it is high (a
// full-width one twice that): a byte of the text is taken as cs wide.
struct LabelBox {
    double left = std::numeric_limits<double>::max(), right = std::numeric_limits<double>::lowest();
    double bottom = std::numeric_limits<double>::max(), top = std::numeric_limits<double>::lowest();
    bool empty() const { return left > right; }
};

LabelBox label_box(const std::vector<SoilItem>& items, double cs) {
    LabelBox b;
    for (const SoilItem& it : items) {
        if (it.boundary) continue;
        b.left = std::min(b.left, it.dx);
        b.right = std::max(b.right, it.dx + static_cast<double>(std::strlen(it.text.c_str())) * cs);
        b.bottom = std::min(b.bottom, it.y);
        b.top = std::max(b.top, it.y + cs);
    }
    return b;
}

// The plot x range of the piles' edges between the plot heights bottom and
// top, with the drawing's origin at xo; empty (lo > hi) when no pile
// reaches them. A row's points start one before its tip point: its edges
// run from the head corners (3, 4) to the tip corners (5, 6).
struct PileSpan {
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
};

PileSpan pile_span(const Report& rp, double xo, double bottom, double top) {
    const DanModel& dm = rp.dan_model;
    PileSpan s;
    const int rows = std::clamp(rp.kui_hon, 0, SIK_ROWS);
    for (int r = 0; r < rows; ++r) {
        const int head = dm.dan_tip[r] - 1;
        if (head < 0 || head + 6 >= dm.dan_pn) continue;
        for (const auto& [a, b] : {std::pair{head + 3, head + 5}, std::pair{head + 4, head + 6}}) {
            const double xa = plt_x(dm, dm.dan_x[a], xo), ya = plt_y(dm, dm.dan_y[a], 0.0);
            const double xb = plt_x(dm, dm.dan_x[b], xo), yb = plt_y(dm, dm.dan_y[b], 0.0);
            const double lo = std::max(bottom, std::min(ya, yb)), hi = std::min(top, std::max(ya, yb));
            if (lo > hi) continue;
            for (const double y : {lo, hi}) {
                const double x = ya == yb ? xa : xa + (xb - xa) * (y - ya) / (yb - ya);
                s.lo = std::min(s.lo, x);
                s.hi = std::max(s.hi, x);
            }
        }
    }
    return s;
}

void soil_column(const Report& rp, FILE* fp, const std::vector<SoilItem>& items, double xl, double xr, double xt) {
    const double cs = rp.plt_csize;
    for (const SoilItem& it : items) {
        if (it.boundary && it.top) {
            plt_dl(fp, xl, it.y, xr, it.y, 0, 0, 1);
        } else if (it.boundary) {
            plt_dl(fp, xl, it.y, xr, it.y, 1, 1, 2);
        } else {
            plt_vj(fp, xt + it.dx, it.y, cs, it.text.c_str());
        }
    }
}

int pile_rows(const Report& rp) {
    return static_cast<int>(rp.dst.size()) < rp.kui_hon ? static_cast<int>(rp.dst.size()) : rp.kui_hon;
}

}  // namespace

bool plt_pile_span(const Report& rp, double xo, double bottom, double top, double* lo, double* hi) {
    const PileSpan s = pile_span(rp, xo, bottom, top);
    if (s.lo > s.hi) return false;
    *lo = s.lo, *hi = s.hi;
    return true;
}

double plt_soil_margin(const Report& rp, double x0, double xo) {
    if (pile_rows(rp) < 1 || rp.dst[0].n <= 0) return 0.0;
    const double cs = rp.plt_csize;
    const LabelBox b = label_box(soil_items(rp, rp.dst[0]), cs);
    if (b.empty()) return 0.0;
    const PileSpan s = pile_span(rp, xo, b.bottom, b.top);
    if (s.lo > s.hi) return 0.0;
    return std::max(0.0, x0 + b.right + SOIL_LABEL_GAP * cs - s.lo);
}

void put_plt_soil(const Report& rp, FILE* fp, double x0, double xo, double xc) {
    const DanModel& dm = rp.dan_model;
    const double cs = rp.plt_csize;
    const double width = (dm.dan_xmax - dm.dan_xmin) * 1000.0 / dm.dan_scale;
    const double right = xo + width + 5.0;
    const int rows = pile_rows(rp);
    // A row without layers has no column. With one pile row its column
    // spans the whole width: there is no rear column to share it with.
    if (rows >= 1 && rp.dst[0].n > 0)
        soil_column(rp, fp, soil_items(rp, rp.dst[0]), x0, rows >= 2 ? xc - cs / 2.0 : right, x0);
    if (rows >= 2 && rp.dst[1].n > 0) {
        // The rear labels start 3 characters right of the middle, or right
        // of the piles at their levels; the boundaries run under them.
        const std::vector<SoilItem> items = soil_items(rp, rp.dst[1]);
        const LabelBox b = label_box(items, cs);
        double xt = xc + 3.0 * cs;
        double xr = right;
        if (!b.empty()) {
            const PileSpan s = pile_span(rp, xo, b.bottom, b.top);
            if (s.lo <= s.hi) xt = std::max(xt, s.hi + SOIL_LABEL_GAP * cs - b.left);
            xr = std::max(right, xt + b.right);
        }
        soil_column(rp, fp, items, xc + cs / 2.0, xr, xt);
    }
}
