// The curtain-wall section figure: required dimensions, outline, scale,
// pixel points, then outline, pile and dimensions on a cleared picture.
#include <cmath>

#include "curtain_figure.h"

namespace figures {

namespace {

using tqr::forms::Picture_box;

// A dimension below this counts as not entered.
constexpr double Least_dimension = 0.0001;
// Room kept free round the figure, pixels: 100 on the left and at least 50
// on the right, 50 above and below.
constexpr double Room_left = 100;
constexpr double Room_across = 150;
constexpr double Room_down = 100;
constexpr double Room_bottom = 50;

bool zero(double v) { return std::abs(v) < Least_dimension; }

bool has_required(const Curtain_input& in) {
    switch (in.type) {
        case 1: return !zero(in.a) && !zero(in.b) && !zero(in.c) && !zero(in.nf);
        case 2: return !zero(in.a) && !zero(in.b) && !zero(in.c) && !zero(in.d);
        case 3: return !zero(in.a) && !zero(in.c);
        default: return !zero(in.a) && !zero(in.d);
    }
}

struct Placement {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double k = 0;  // pixels per metre
    double x0 = 0, y0 = 0;
};

Placement place(const Curtain_outline& o, const Picture_box& pic) {
    Placement p;
    p.xmin = p.xmax = o.X[0];
    p.ymin = p.ymax = o.Y[0];
    for (int i = 1; i < o.n; ++i) {
        if (o.X[i] > p.xmax) p.xmax = o.X[i];
        if (o.X[i] < p.xmin) p.xmin = o.X[i];
        if (o.Y[i] > p.ymax) p.ymax = o.Y[i];
        if (o.Y[i] < p.ymin) p.ymin = o.Y[i];
    }
    const double sx = (p.xmax - p.xmin) / (pic.ScaleWidth() - Room_across);
    const double sy = (p.ymax - p.ymin) / (pic.ScaleHeight() - Room_down);
    p.k = 1 / (sx > sy ? sx : sy);
    p.x0 = p.xmin;
    // Centred between 50 pixels from the top and 50 from the bottom.
    p.y0 = p.ymin - ((pic.ScaleHeight() - Room_down) / p.k - (p.ymax - p.ymin)) / 2;
    return p;
}

double pixel_x(const Picture_box& pic, const Placement& p, double x) {
    return pic.ScaleLeft() + Room_left + std::floor(p.k * (x - p.x0));
}
double pixel_y(const Picture_box& pic, const Placement& p, double y) {
    return (pic.ScaleHeight() - Room_bottom) - std::floor(p.k * (y - p.y0));
}

void draw_outline(Curtain_figure& f) {
    const QColor white = tqr::forms::QBColor(15);
    const int n = f.o.n;
    for (int i = 0; i < n - 1; ++i) f.pic.Line(f.PX[i], f.PY[i], f.PX[i + 1], f.PY[i + 1], white);
    f.pic.Line(f.PX[n - 1], f.PY[n - 1], f.PX[0], f.PY[0], white);
}

// The front pile in plan, its outer and inner wall, centred across the
// front face's width at the pile distance below it. A radius that rounds
// to nothing (or a wall thicker than the pile) draws no circle.
void draw_pile(Curtain_figure& f, const Placement& p) {
    if (f.in.pile_kind != 0) return;
    const double xc = (f.o.X[0] + f.o.X[1]) / 2, yc = f.o.Y[0] - f.in.p;
    const double cx = pixel_x(f.pic, p, xc), cy = pixel_y(f.pic, p, yc);
    for (double r : {std::floor(p.k * f.in.D / 1000 / 2), std::floor(p.k * (f.in.D - f.in.T) / 1000 / 2)}) {
        if (r > 0) f.pic.Circle(cx, cy, r);
    }
}

}  // namespace

bool Curtain_draw(Picture_box& pic, const Curtain_input& in, int16_t font_pix) {
    if (!has_required(in)) return false;
    const Curtain_outline o = curtain_outline(in);
    const Placement p = place(o, pic);
    Curtain_figure f{pic, in, o, font_pix};
    for (int i = 0; i < o.n; ++i) {
        f.PX[i] = pixel_x(pic, p, o.X[i]);
        f.PY[i] = pixel_y(pic, p, o.Y[i]);
    }
    pic.setDrawStyle(tqr::forms::Style_solid);
    pic.Cls();
    pic.setDrawWidth(1);
    draw_outline(f);
    draw_pile(f, p);
    curtain_dimensions(f);
    return true;
}

}  // namespace figures
