#include <cmath>

#include "Plane_geometry.h"

namespace plane {

namespace {
constexpr double PARALLEL_CROSS = 1e-10;
}  // namespace

double cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    return (bx - ax) * (dy - cy) - (by - ay) * (dx - cx);
}

int segment_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  double& x, double& y) {
    const double d = cross(x1, y1, x2, y2, x3, y3, x4, y4);
    if (std::fabs(d) < PARALLEL_CROSS) return PARALLEL;
    // The point's parameter along each segment (0 at its first end, 1 at its second).
    const double t = cross(x1, y1, x3, y3, x3, y3, x4, y4) / d;
    const double u = cross(x3, y3, x1, y1, x1, y1, x2, y2) / cross(x3, y3, x4, y4, x1, y1, x2, y2);
    // The point from the segment whose parameter is smaller loses the least
    // precision.
    if (std::fabs(u) >= std::fabs(t)) {
        x = (1.0 - t) * x1 + t * x2;
        y = (1.0 - t) * y1 + t * y2;
    } else {
        x = (1.0 - u) * x3 + u * x4;
        y = (1.0 - u) * y3 + u * y4;
    }
    int code = 0;
    if (t < 0.0 || t > 1.0) code += BEYOND_FIRST;
    if (u < 0.0 || u > 1.0) code += BEYOND_SECOND;
    return code;
}

}  // namespace plane
