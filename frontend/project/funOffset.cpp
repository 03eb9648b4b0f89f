/*
 * Finds the point at distance d from point 2, square to the segment: (0,0)-(10,0) with d = 2 gives
 * (10,2).
 */
#include <cmath>

#include "CalTool.h"

namespace CalTool {

int16_t funOffset(double x1, double y1, double x2, double y2, double d, double& xo, double& yo) {
    const double len = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // No direction to offset from; xo and yo stay untouched.
    if (std::fabs(len) < 1e-10) return -1;
    const double k = d / len;
    xo = (1 - k) * x2 + k * (x2 - y2 + y1);
    yo = (1 - k) * y2 + k * (y2 - x1 + x2);
    return 0;
}

}  // namespace CalTool
