#include <cmath>
#include <stdexcept>

#include "Marume.h"

namespace Marume {
namespace {

// The first decimal digit decides: 5 and above up (away from zero, a is a
// magnitude), below 5 down.
double by_digit(double q, double d) { return d >= 5 ? q + 1 : q; }

// Nearest, a tie (a fraction within 0.4999 .. 0.5001) away from zero: the
// one rule of the system, so that a length the front end rounds is the one
// the engine and the report print.
double nearest(double a) {
    const double whole = std::trunc(a);
    const double f = a - whole;
    if (f > 0.4999 && f < 0.5001) return whole + 1;
    // A relative nudge of 1e-15 carries values such as 2.4999999999999996
    // that stand for a decimal half.
    return std::trunc(a + 0.5 + 1 / std::pow(10.0, 15 - std::floor(funLog10(a))));
}

}  // namespace

double funMarume(double value, const double& unit, const int16_t& mode) {
    if (mode == 9) return value;
    double a = value / unit;
    double s = 1;
    if (a < 0) {
        s = -1;
        a = -a;
    }
    double q = 0;
    switch (mode) {
    case 0:
        q = nearest(a);
        break;
    case 1:
        q = std::floor(a + 0.001);
        break;
    case 2:
        q = std::floor(a - 0.001) + 1;
        break;
    case 3: {
        q = std::floor(a + 0.001);
        const double t = std::floor(10 * a + 0.001);
        if (funMod(10 * a + 0.001, 1.0) > 0.001) {
            q = std::floor(a + 0.501);
        } else {
            q = by_digit(q, funMod(t, 10.0));
        }
        break;
    }
    case 4: {
        q = std::floor(a + 0.001);
        const double t = std::floor(10 * a + 0.001);
        q = by_digit(q, funMod(t, 10.0));
        break;
    }
    default:
        q = 0;
        break;
    }
    return q * s * unit;
}

}  // namespace Marume
