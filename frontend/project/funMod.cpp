/*
 * Remainder by floor, so it takes the sign of q: -7 by 3 gives 2.
 */
#include <cmath>
#include <stdexcept>

#include "Marume.h"

namespace Marume {

double funMod(const double& p, const double& q) {
    const double n = std::floor(p / q);
    // Written negated so that NaN fails too; a zero q therefore throws.
    if (!(n >= -32768.0 && n <= 32767.0)) throw std::overflow_error("funMod: quotient out of 16-bit range");
    return p - static_cast<int16_t>(n) * q;
}

}  // namespace Marume
