// Axis units of the depth diagrams: the first unit of the series 0.1, 0.2,
// 0.25, 0.5, 1, 2, 2.5, 5, ... that covers the peak in 3, 4 or 5 units.
#include <cmath>

#include "pile_fig.h"

namespace {

constexpr double MT_AXIS_W = 3600.0;  // sheet width of the value axis
constexpr int MT_DECADES = 40;        // ends the search for any peak a double holds

}  // namespace

MtAxis mt_axis(double peak) {
    const double factors[4] = {10.0, 20.0, 25.0, 50.0};
    MtAxis ax;
    double base = 0.01;
    bool found = false;
    for (int k = 0; k < MT_DECADES && !found; ++k, base *= 10.0) {
        for (double f : factors) {
            const double h = f * base;
            const double t = (std::trunc(peak / h) + 1.0) * h;
            ax.h = h;
            if (3.0 * h >= t) {
                ax.a = 3;
            } else if (t <= 4.0 * h) {
                ax.a = 4;
            } else if (t <= 5.0 * h) {
                ax.a = 5;
            } else {
                continue;
            }
            found = true;
            break;
        }
    }
    if (!found) ax.a = 5;  // a peak beyond every unit (not a number): the widest scale
    ax.s = MT_AXIS_W / (2.0 * ax.a * ax.h);
    return ax;
}

double mt_depth_range(double depth) { return (std::trunc(depth / 10.0) + 1.0) * 10.0; }
