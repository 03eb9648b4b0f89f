#include <cmath>

#include "Half_away.h"
#include "Marume.h"

namespace Marume {

// The screens round by the system's one rule (half_away). Rules 3 and 4
// worked on the 16-bit Integer of the original: a quotient past its range
// raises the overflow it raised there (funMod's), never a rounded value.
double funMarume(double value, const double& unit, const int16_t& mode) {
    if (mode == 9) return value;
    const double a = std::fabs(value / unit);
    if (mode == 3) (void)funMod(10 * a + 0.001, 1.0);
    if (mode == 4) (void)funMod(std::floor(10 * a + 0.001), 10.0);
    // No other rule: the value's sign with nothing kept.
    if (mode < 0 || mode > 4) return (value / unit < 0 ? -0.0 : 0.0) * unit;
    return half_away::to_unit(value, unit, mode);
}

}  // namespace Marume
