/*
 * Turns doubles into 16- or 32-bit integers: each function rounds first, then a shared range check
 * throws rather than cast an unrepresentable value.
 */
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "Strtool.h"

namespace Strtool {
namespace {

template <class Int_type>
Int_type checked(double whole, double value) {
    // Tests the rounded value: for int16_t, 32767.4 passes as 32767, but 32767.5 becomes 32768 and
    // throws.
    if (!std::isfinite(whole) || whole < std::numeric_limits<Int_type>::min() ||
        whole > std::numeric_limits<Int_type>::max()) {
        throw std::overflow_error("overflow: " + std::to_string(value));
    }
    return static_cast<Int_type>(whole);
}

}  // namespace

// nearbyint rounds halves to even in the default rounding mode.
int16_t CInt(double value) { return checked<int16_t>(std::nearbyint(value), value); }
int32_t CLng(double value) { return checked<int32_t>(std::nearbyint(value), value); }
int16_t Int(double value) { return checked<int16_t>(std::floor(value), value); }

}  // namespace Strtool
