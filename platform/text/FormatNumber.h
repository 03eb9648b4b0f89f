// The number patterns of the document format and the screens ("0",
// "#0.000", "+0.00", ...): the one formatter of the front end, below the
// screens and the grid control that both show numbers through it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tqr::text {

// A value that cannot be shown in its field: wider than the field, not a
// number, or a pattern this formatter does not know.
struct Format_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value formatted by a number pattern: the 15-significant-digit decimal
// image of the value rounded half away from zero to the pattern's decimals,
// at least as many integer digits as the pattern has zeros before the
// point, a minus sign before a negative value, "." as the point.
std::string FormatNumber(double value, std::string_view pattern);

}  // namespace tqr::text
