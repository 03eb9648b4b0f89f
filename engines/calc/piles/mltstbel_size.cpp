/*
 * Computes the size in double, so the range check precedes the int cast.
 */
#include <cmath>

#include "cwdk.h"

int mltstbel_size(int a, double x) {
    const double whole = std::trunc(x);
    const double m = static_cast<double>(a) + whole + 1.0;
    if (!std::isfinite(x) || !(m >= 0.0) || m >= 2147483647.0 - 1.0) err_stop(mal_text::mltstbel);
    return static_cast<int>(m);
}
