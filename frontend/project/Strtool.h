// Field formatting of the document format and the text widths with which
// the input figures place their labels.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Strtool {

// A value that cannot be shown in its field: wider than the field, not a
// number, or a pattern this formatter does not know.
struct Format_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value formatted by a number pattern of the document format ("0",
// "#0.000", "#00.0", ...): the 15-significant-digit decimal image of the
// value rounded half away from zero to the pattern's decimals, at least as
// many integer digits as the pattern has zeros before the point, a minus
// sign before a negative value, "." as the point.
std::string FormatNumber(double value, std::string_view pattern);

// FormatNumber padded on the left with blanks to `width` characters.
// Throws Format_error when the text is longer than the width (never cut).
std::string FormatRight(double value, std::string_view pattern, int width);

// Bytes of a CP932 text (a half-width character 1, a full-width one 2).
// Throws std::overflow_error beyond 32767.
int16_t AnsiLenB(std::string_view cp932);

// AnsiLenB(text) x size / 2, halves to the even neighbour, in 16-bit
// arithmetic: throws std::overflow_error when the product leaves the range.
int16_t AnsiHalfWidth(std::string_view cp932, int16_t size);

}  // namespace Strtool
