#include <cmath>

#include "Half_away.h"
#include "cwdk.h"

double rnd_keta(double x, int n) {
    if (x == 0.0) return 0.0;
    // An infinite or undefined value has no digits to round; it passes
    // unchanged instead of reaching the integer truncation.
    if (!std::isfinite(x)) return x;

    const bool negative = x < 0.0;
    const double s = pow_i(10.0, n);
    const double e = std::fabs(x) * s;
    if (e == 0.0) return 0.0;            // far below the last kept digit
    if (!std::isfinite(e)) return x;     // far beyond the digits a double holds

    // A tie goes away from zero, as a printed number is rounded: the report
    // prints this value and its operands, and an engineer who recomputes
    // 5.5125 expects 5.513, not the even 5.512.
    const double v = half_away::nearest_whole(e) / s;
    return negative ? -v : v;
}
