/*
 * Offsets point 2 by e, square to the line from point 1.
 */
#include <cmath>

#include "dan_model.h"

int get_perp_pt(double x1, double y1, double x2, double y2, double e, double& x, double& y) {
    const double len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    // x and y keep the caller's values here.
    if (std::fabs(len) < 1e-10) return -1;
    const double h = e / len;
    x = x2 + h * (y1 - y2);
    y = y2 + h * (x2 - x1);
    return 0;
}
