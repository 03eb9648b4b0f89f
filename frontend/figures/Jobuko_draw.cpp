#include <algorithm>
#include <cmath>
#include <string>

#include "Dan_draw.h"
#include "Strtool.h"
#include "gcc12_string_warnings.h"

namespace figures {

namespace {

using tqr::forms::Picture_box;
using tqr::forms::QBColor;

// Fixed values of the figure.
constexpr double Outline_margin = 5;  // m added to the width and height
constexpr double Room_across = 420;   // pixels
constexpr double Room_down = 390;     // pixels
constexpr int Solid_every = 5;        // grid lines

// Round to the nearest whole number, halves to the even neighbour.
double round_even(double v) { return std::nearbyint(v); }

struct Extents {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};

Extents extents_of(int n, std::span<const double> x, std::span<const double> y) {
    Extents e;
    if (n <= 0) return e;
    e.xmin = e.xmax = x[0], e.ymin = e.ymax = y[0];
    for (int i = 1; i < n; ++i) {
        if (x[i] > e.xmax) e.xmax = x[i];
        if (x[i] < e.xmin) e.xmin = x[i];
        if (y[i] > e.ymax) e.ymax = y[i];
        if (y[i] < e.ymin) e.ymin = y[i];
    }
    return e;
}

// Pixels per metre; at least 1, so that the grid loops end for an outline
// of any size (a larger one is drawn at 1 pixel per metre and cut).
int grid_step(const Extents& e) {
    const double sx = (e.xmax - e.xmin + Outline_margin) / Room_across;
    const double sy = (e.ymax - e.ymin + Outline_margin) / Room_down;
    const double s = sx > sy ? sx : sy;
    const double k = round_even(1 / s);
    if (!std::isfinite(k) || k < 1) return 1;
    return static_cast<int>(k);
}

void draw_grid(Picture_box& pic, int k) {
    const double SL = pic.ScaleLeft(), ST = pic.ScaleTop(), SW = pic.ScaleWidth(), SH = pic.ScaleHeight();
    const QColor blue = QBColor(9);
    int c = 0;
    auto next_style = [&] {
        pic.setDrawStyle(c == 0 ? tqr::forms::Style_solid : tqr::forms::Style_dot);
        if (++c > Solid_every - 1) c = 0;
    };
    const double x_end = round_even(SW);
    for (double x = round_even(SL + k); x <= x_end; x += k) {
        next_style();
        pic.Line(x, ST + 1, x, SH - 1, blue);
    }
    c = 0;
    for (double y = round_even(SH - k); y > ST; y -= k) {
        next_style();
        pic.Line(SL + 1, y, SW - 1, y, blue);
    }
}

}  // namespace

TQR_GCC12_STRING_WARNINGS_OFF
int Jobuko_draw(Picture_box& pic, int16_t n_in, std::span<const double> X, std::span<const double> Y, int16_t font_pt,
                int16_t font_pix) {
    const int n = std::clamp<int>(n_in, 0, static_cast<int>(std::min(X.size(), Y.size())));
    const Extents e = extents_of(n, X, Y);
    const int k = grid_step(e);

    pic.Cls();
    draw_grid(pic, k);

    pic.setDrawStyle(tqr::forms::Style_solid);
    pic.setDrawWidth(1);
    pic.setFontSize(font_pt);
    const double SL = pic.ScaleLeft(), SH = pic.ScaleHeight();
    auto px = [&](int i) { return SL + k + round_even((X[i] - e.xmin) * k); };
    auto py = [&](int i) { return SH - k - round_even((Y[i] - e.ymin) * k); };
    for (int i = 0; i < n; ++i) {
        const int j = i < n - 1 ? i + 1 : 0;
        pic.setForeColor(QBColor(11));
        pic.Line(px(i), py(i), px(j), py(j));
        // Numbers are converted with a leading blank, as for output.
        const std::string label = " " + std::to_string(i + 1);
        pic.setCurrentX(px(i) - Strtool::AnsiHalfWidth(label, font_pix));
        pic.setCurrentY(py(i) - font_pix / 2.0);
        pic.setForeColor(QBColor(14));
        pic.Print(label);
    }
    return k;
}
TQR_GCC12_STRING_WARNINGS_ON

}  // namespace figures
