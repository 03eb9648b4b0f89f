#include <cmath>
#include <stdexcept>

#include "Strtool.h"

namespace Strtool {

int16_t AnsiHalfWidth(std::string_view cp932, int16_t size) {
    const int product = AnsiLenB(cp932) * static_cast<int>(size);
    if (product < -32768 || product > 32767) throw std::overflow_error("AnsiHalfWidth: overflow");
    // nearbyint in the default rounding mode: halves go to the even neighbour.
    return static_cast<int16_t>(std::nearbyint(product / 2.0));
}

}  // namespace Strtool
