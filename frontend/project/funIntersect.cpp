#include <cmath>

#include "CalTool.h"

namespace CalTool {

int16_t funIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double& xo, double& yo) {
    const double g = funCross(x1, y1, x2, y2, x3, y3, x4, y4);
    if (std::fabs(g) < 1e-10) return -1;
    const double t = funCross(x1, y1, x3, y3, x3, y3, x4, y4) / g;
    const double u = funCross(x3, y3, x1, y1, x1, y1, x2, y2) / funCross(x3, y3, x4, y4, x1, y1, x2, y2);
    // The point from the segment with the smaller parameter loses less accuracy.
    if (std::fabs(u) >= std::fabs(t)) {
        xo = (1 - t) * x1 + t * x2;
        yo = (1 - t) * y1 + t * y2;
    } else {
        xo = (1 - u) * x3 + u * x4;
        yo = (1 - u) * y3 + u * y4;
    }
    int16_t result = 0;
    if (t < 0 || t > 1) result += 1;
    if (u < 0 || u > 1) result += 2;
    return result;
}

}  // namespace CalTool
