/*
 * Tells which vertex joins a level and a plumb side: c gives 1 or 3, b 2, a 5.
 */
#include <cmath>

#include "jijyu.h"

int whm_case(const zhy& xy, int a, int b, int c) {
    constexpr double E = 0.00001;
    auto level = [&](int i, int j) { return std::fabs(xy.y[i] - xy.y[j]) < E; };
    auto plumb = [&](int i, int j) { return std::fabs(xy.x[i] - xy.x[j]) < E; };
    if (level(b, c) && plumb(c, a)) return 1;
    if (level(b, c) && plumb(a, b)) return 2;
    if (level(a, c) && plumb(b, c)) return 3;
    // A right triangle whose level side is ab also gets 4.
    if (!level(a, c) || !plumb(a, b)) return 4;
    return 5;
}
