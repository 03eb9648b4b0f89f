#include "figure_geometry.h"

#include <algorithm>
#include <cmath>

namespace report_test {

// The segment clipped against the box's four sides in turn (Liang and
// Barsky): what is left of the segment's parameter range lies inside.
bool segment_in_box(double x1, double y1, double x2, double y2, double x0, double x1b, double y0, double y1b) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - x0, x1b - x1, y1 - y0, y1b - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] <= 0.0) return false;
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0.0) t0 = std::max(t0, u);
        else t1 = std::min(t1, u);
    }
    return t0 < t1;
}

// The page's y runs downwards: the box's top is its smaller y.
bool passes_through(const PzkCommand& line, const Rect& r) {
    return segment_in_box(line.v[0], line.v[1], line.v[2], line.v[3], r.left, r.right, r.top, r.bottom);
}

namespace {

// Which side of the line p->q the point r lies on (0 on it).
int side(double px, double py, double qx, double qy, double rx, double ry) {
    const double c = (qx - px) * (ry - py) - (qy - py) * (rx - px);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

}  // namespace

bool segments_meet(const FigSeg& a, const FigSeg& b) {
    const int d1 = side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d2 = side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const int d3 = side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d4 = side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    if (d1 * d2 > 0 || d3 * d4 > 0) return false;
    if (d1 != 0 || d2 != 0) return true;
    // On one line: whether their extents share a point.
    return std::max(std::min(a.x1, a.x2), std::min(b.x1, b.x2)) <= std::min(std::max(a.x1, a.x2), std::max(b.x1, b.x2)) &&
           std::max(std::min(a.y1, a.y2), std::min(b.y1, b.y2)) <= std::min(std::max(a.y1, a.y2), std::max(b.y1, b.y2));
}

std::vector<FigSeg> arc_chords(const PzkCommand& arc) {
    const std::vector<int>& v = arc.v;
    const double r = std::hypot(v[0] - v[2], v[1] - v[3]);
    const double a0 = std::atan2(-(v[1] - v[3]), v[0] - v[2]), a1 = std::atan2(-(v[5] - v[3]), v[4] - v[2]);
    double sweep = std::fmod(a1 - a0, 2 * M_PI);
    if (sweep <= 0) sweep += 2 * M_PI;
    constexpr int CHORDS = 72;
    std::vector<FigSeg> out;
    for (int k = 0; k < CHORDS; ++k) {
        const double p = a0 + sweep * k / CHORDS, q = a0 + sweep * (k + 1) / CHORDS;
        out.push_back({v[2] + r * std::cos(p), v[3] - r * std::sin(p), v[2] + r * std::cos(q), v[3] - r * std::sin(q)});
    }
    return out;
}


}  // namespace report_test
