#include "figure_geometry.h"

#include <algorithm>

namespace report_test {

// The segment clipped against the box's four sides in turn (Liang and
// Barsky): what is left of the segment's parameter range lies inside.
bool passes_through(const PzkCommand& line, const Rect& r) {
    const double x1 = line.v[0], y1 = line.v[1], dx = line.v[2] - x1, dy = line.v[3] - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left, r.right - x1, y1 - r.top, r.bottom - y1};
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

}  // namespace report_test
