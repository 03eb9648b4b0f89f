/*
 * Interpolates linearly through two points, and extrapolates when x lies outside them.
 */
#include <cmath>

#include "cwdk.h"

int hokan1(double x1, double y1, double x2, double y2, double x, double& y) {
    if (std::fabs(x2 - x1) < 1e-15) err_stop("一次補間の計算エラー");
    y = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
    return 0;
}
