/*
 * Changes the view's window for a rubber band or a pan step, then repaints. Both zooms convert the
 * band's pixel corners to metres with the old window and scale, then let SectionScale refit the
 * new window to the picture; panning shifts the window and keeps the scale. Until a fit has set
 * View_scale above 0, all three return without repainting.
 */
#include <algorithm>
#include <cmath>

#include "Section_view.h"

namespace figures {

namespace {

constexpr double Zoom_in_least = 0.3;    // m: a smaller band only repaints
constexpr double Zoom_out_least = 0.01;  // m

// The band's margin: 0.1 m below 10 m, a hundredth of its size from there.
void widen(double& lo, double& hi) {
    const double d = hi - lo;
    if (d < 10) hi += 0.1, lo -= 0.1;
    else hi += 0.01 * d, lo -= 0.01 * d;
}

}  // namespace

void ZoomSectionIn(Section_view& v, double xa, double ya, double xb, double yb) {
    if (!(v.View_scale > 0)) return;
    double x1, y1, x2, y2;
    ScreenToWorld(v, xa, ya, x1, y1);
    ScreenToWorld(v, xb, yb, x2, y2);
    // One short side is enough to refuse the band; the negated tests also catch NaN.
    if (!(std::abs(x1 - x2) >= Zoom_in_least) || !(std::abs(y1 - y2) >= Zoom_in_least)) {
        v.repaint();
        return;
    }
    v.View_xmin = std::min(x1, x2), v.View_xmax = std::max(x1, x2);
    v.View_ymin = std::min(y1, y2), v.View_ymax = std::max(y1, y2);
    widen(v.View_xmin, v.View_xmax);
    widen(v.View_ymin, v.View_ymax);
    SectionScale(v);
    v.repaint();
}

// A band too small to use also repaints, so that its outline is wiped.
void ZoomSectionOut(Section_view& v, double xa, double ya, double xb, double yb) {
    if (!(v.View_scale > 0)) return;
    double x1, y1, x2, y2;
    ScreenToWorld(v, xa, ya, x1, y1);
    ScreenToWorld(v, xb, yb, x2, y2);
    const double bw = std::abs(x1 - x2), bh = std::abs(y1 - y2);
    if (!(bw >= Zoom_out_least) || !(bh >= Zoom_out_least)) {
        v.repaint();
        return;
    }
    const double bx = (x1 + x2) / 2, by = (y1 + y2) / 2;
    const double cx = (v.View_xmin + v.View_xmax) / 2, cy = (v.View_ymin + v.View_ymax) / 2;
    // The smaller share sets the zoom, and the old window lands where the band was: window 0 to 20
    // with band 5 to 10 gives r = 0.25 and a new window of -20 to 60.
    const double rx = bw / (v.View_xmax - v.View_xmin), ry = bh / (v.View_ymax - v.View_ymin);
    const double r = rx < ry ? rx : ry;
    const double xmax = cx + (v.View_xmax - bx) / r, xmin = cx - (bx - v.View_xmin) / r;
    const double ymax = cy + (v.View_ymax - by) / r, ymin = cy - (by - v.View_ymin) / r;
    v.View_xmax = xmax, v.View_xmin = xmin, v.View_ymax = ymax, v.View_ymin = ymin;
    SectionScale(v);
    v.repaint();
}

void PanSection(Section_view& v, int16_t direction) {
    if (!(v.View_scale > 0)) return;
    // Ten pixels in metres: 0.2 at 50 pixels per metre. The window moves opposite to the drawing.
    const double s = 10 / v.View_scale;
    switch (direction) {
        case 0: v.View_ymin -= s, v.View_ymax -= s; break;
        case 1: v.View_ymin += s, v.View_ymax += s; break;
        case 2: v.View_xmin += s, v.View_xmax += s; break;
        default: v.View_xmin -= s, v.View_xmax -= s; break;
    }
    v.repaint();
}

}  // namespace figures
