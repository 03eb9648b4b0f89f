// Rounding to a unit by mode. Every intermediate is a double and is stored
// before it is compared or reused; the build forbids contracting a*b+c into
// one fused operation, which would change the tie cases.
#include <cmath>

#include "rep_kernel.h"

namespace {

// Nearest, a tie away from zero (q is a magnitude here), the one rule by
// which every number of the system is rounded, as the engine rounds and as
// the report prints: a value that decides whether a printed figure is shown
// or drawn is rounded as it prints. The guard, one unit of the 15th
// significant digit, lifts a quotient that the division left just below its
// intended value; a remainder within 0.0001 of one half counts as a tie.
double nearest(double q) {
    double g = 0.0;
    if (q != 0.0) {
        const int k = static_cast<int>(std::log10(q));  // truncated toward zero
        g = 1.0 / std::pow(10.0, 15 - k);
    }
    const double b = std::floor(q + g);
    const double d = q - b;
    if (d > 0.4999 && d < 0.5001) return b + 1.0;
    return std::floor((q + 0.5) + g);
}

// By the first decimal digit: 5 and above up (away from zero), below 5 down.
double by_first_decimal(double q) {
    const double b = std::floor(q + 0.001);
    const double t = std::floor(10.0 * q + 0.001);
    const double e = std::fmod(t, 10.0);
    return e >= 5.0 ? b + 1.0 : b;
}

// The first decimal decides unless further decimals follow, then half-up.
double first_decimal_half_up(double q) {
    const double f = std::fmod(10.0 * q + 0.001, 1.0);
    if (f > 0.001) return std::floor(q + 0.501);
    return by_first_decimal(q);
}

}  // namespace

double rnd_tani(double x, double unit, int mode) {
    if (mode == 9) return x;
    double q = x / unit;
    double s = 1.0;
    if (q < 0.0) {
        s = -1.0;
        q = -q;
    }
    // Infinity or not-a-number has no multiple of the unit to round to.
    if (!std::isfinite(q)) return x;
    double n;
    switch (mode) {
        case 0:
            n = nearest(q);
            break;
        case 1:
            n = std::floor(q + 0.001);
            break;
        case 2:
            n = std::floor(q - 0.001) + 1.0;
            break;
        case 3:
            n = first_decimal_half_up(q);
            break;
        default:
            n = by_first_decimal(q);
            break;
    }
    return n * s * unit;
}
