// Field formatting of the document format and the text widths with which
// the input figures place their labels.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "FormatNumber.h"

namespace Strtool {

// The formatter of the number patterns lives below the front end (the grid
// control shows numbers through it too); the module keeps its names.
using tqr::text::Format_error;
using tqr::text::FormatNumber;

// The display pattern of the screens applied to a text: a text that reads
// as a number (blanks around it allowed) is shown as FormatNumber gives it;
// any other text, and an empty one, comes back unchanged.
std::string Format(std::string_view text, std::string_view pattern);

// The number at the start of a text: blanks skipped anywhere, "." as the
// point whatever the locale, an exponent when digits follow it, reading
// stops at the first character that cannot continue the number; 0 when the
// text starts with none. A number too large for a double also gives 0 (a
// screen never stores an infinite value).
double Val(std::string_view text);

// Rounds to the nearest whole number, an exact half to the even neighbour,
// into 16 bits (CInt) or 32 bits (CLng); std::overflow_error when the
// result leaves the range or the value is not finite.
int16_t CInt(double value);
int32_t CLng(double value);
// The largest whole number not above the value, in 16 bits; overflow as CInt.
int16_t Int(double value);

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
