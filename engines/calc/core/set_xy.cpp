#include <cmath>

#include "jijyu.h"

int set_xy(zhy& xy, double x, double y) {
    // Points created by one division are found again by the next (other
    // blocks, submerged parts), so a point that already exists is reused.
    constexpr double same = 1e-6;
    for (int i = 0; i < xy.n; ++i) {
        if (std::fabs(xy.x[i] - x) < same && std::fabs(xy.y[i] - y) < same) return i;
    }
    if (static_cast<int>(xy.x.size()) <= xy.n) xy.x.resize(xy.n + 1);
    if (static_cast<int>(xy.y.size()) <= xy.n) xy.y.resize(xy.n + 1);
    xy.x[xy.n] = x;
    xy.y[xy.n] = y;
    return xy.n++;
}
