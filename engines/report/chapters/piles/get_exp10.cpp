#include <cmath>

#include "report.h"

// The scaling goes by steps of ten, as the printed exponents always did:
// the mantissa shown is the value divided by the real power of the result.
int get_exp10(double v) {
    // Zero, negative and damaged values have no power of ten: they print
    // plainly (the stepwise search would give -20 and turn -5 into -5e20).
    if (!(v > 0.0) || !std::isfinite(v)) return 0;
    if (v >= 1.0 && v < 10.0) return 0;
    const bool up = v < 1.0;
    double s = v;
    for (int k = 1; k <= 19; ++k) {
        s = up ? s * 10.0 : s / 10.0;
        if (s >= 1.0 && s < 10.0) return up ? -k : k;
    }
    return up ? -20 : 20;
}
