#include <algorithm>
#include <cmath>

#include "Dan_draw.h"
#include "Strtool.h"

namespace figures {

namespace {

using tqr::forms::Picture_box;
using tqr::forms::QBColor;

constexpr double Name_at = 100;      // twips from the top-left corner
constexpr double Name_size = 12;     // points

struct Vertical {
    float sc = 0;  // twips per metre, single precision
    double t = 0;  // the elevation at the top margin
    // Int rounds down; kept in double so that no elevation overflows.
    double y(double e) const { return std::floor((t - e) * sc) + Load_margin; }
};

struct Load {
    double x1, q1, x2, q2;
};

void draw_structure(Picture_box& pic, const Load_diagram& in, const Vertical& v, double xc) {
    const QColor white = QBColor(15);
    const double y0 = v.y(in.level[0]), y1 = v.y(in.level[1]), y2 = v.y(in.level[2]), y4 = v.y(in.level[4]);
    const double ys = (y0 + y1) / 3;
    pic.Line(xc, y0, xc + 500, y0, white);
    pic.Line(xc, y1, 2 * xc - 200, y1, white);
    pic.Line(xc, y0, xc, y1, white);
    pic.Line(xc + 750, ys, 2 * xc - 200, ys, white);
    pic.Line(xc + 500, y0, xc + 750, ys, white);
    pic.Line(200, y4, 2 * xc - 200, y4, white);
    if (in.struct_type == 0) {
        pic.Box(xc + 400, y1, xc + 1120, y2, white);
        pic.Box(xc + 600, y4, xc + 920, y2, white);
    } else {
        pic.Box(xc + 600, y4, xc + 920, y1, white);
    }
}

// The trapezoid of one row: its two end lines, then lines one twip apart
// between them. Lines that fall outside the picture are left out, so a
// huge elevation range cannot make the loop run for ever.
void draw_load(Picture_box& pic, const Load& r, const Vertical& v, double xc, double qs) {
    const QColor cyan = QBColor(11);
    const double ya = v.y(r.x1), xa = xc - r.q1 * qs;
    pic.Line(xa, ya, xc, ya, cyan);
    const double yb = v.y(r.x2), xb = xc - r.q2 * qs;
    pic.Line(xb, yb, xc, yb, cyan);
    const double dq = (r.q1 - r.q2) * qs;
    const double d = std::abs(r.x2 - r.x1) * v.sc;
    const double m = std::nearbyint(d);
    if (!std::isfinite(m) || !std::isfinite(ya)) return;
    const double slope = d != 0 ? dq / d : 0;
    const double top = pic.ScaleTop(), bottom = pic.ScaleTop() + pic.ScaleHeight();
    const double k_first = std::max(0.0, std::ceil(top - 1 - ya));
    const double k_last = std::min(m, std::floor(bottom + 1 - ya));
    for (double k = k_first; k <= k_last; ++k) pic.Line(xa + slope * k, ya + k, xc, ya + k, cyan);
}

}  // namespace

int16_t complete_rows(const std::vector<Load_row>& rows) {
    int16_t n = 0;
    for (const Load_row& r : rows) {
        if (std::any_of(r.begin(), r.end(), [](const std::string& c) { return c.empty(); })) break;
        ++n;
    }
    return n;
}

void GPow_draw(Picture_box& pic, const Load_diagram& in) {
    pic.setScaleMode(tqr::forms::Scale_mode::twips);
    pic.Cls();
    pic.setFontSize(Name_size);
    pic.setForeColor(QColor(255, 255, 255));
    pic.setCurrentX(Name_at);
    pic.setCurrentY(Name_at);
    pic.Print(in.case_name);

    // Without levels, or with a top at the seabed (no vertical scale), only
    // the name is shown.
    const double span = in.level[0] - in.level[4];
    if (span == 0 || !std::isfinite(span)) return;
    const int16_t n = complete_rows(in.rows);

    const double SL = pic.ScaleLeft(), ST = pic.ScaleTop(), SW = pic.ScaleWidth(), SH = pic.ScaleHeight();
    const double h = (SH - Load_margin) - (ST + Load_margin);
    Vertical v;
    v.sc = static_cast<float>(h / span);
    if (v.sc == 0 || !std::isfinite(v.sc)) return;
    v.t = (in.level[0] + in.level[4]) / 2 + (h / v.sc) / 2;
    const double xc = (SW + SL) / 2;
    draw_structure(pic, in, v, xc);

    std::vector<Load> loads;
    for (int16_t r = 0; r < n; ++r) {
        const Load_row& c = in.rows[r];
        loads.push_back({Strtool::Val(c[0]), Strtool::Val(c[1]), Strtool::Val(c[2]), Strtool::Val(c[3])});
    }
    double qmax = 0;
    for (const Load& l : loads) qmax = std::max({qmax, l.q1, l.q2});
    const double qs = qmax < 100 ? Load_qs_small : Load_room / qmax;
    for (const Load& l : loads) draw_load(pic, l, v, xc, qs);
    pic.setForeColor(QColor(255, 255, 255));
}

}  // namespace figures
