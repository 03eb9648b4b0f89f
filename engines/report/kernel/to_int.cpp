// Decimal conversions of tokens and the character-boundary cut of CP932 texts.
#include <climits>
#include <cstdlib>
#include <cstring>

#include "rep_kernel.h"

int to_int(const char* text) {
    // As atoi, but a number beyond the int range is clamped instead of
    // being undefined.
    long v = std::strtol(text, nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

double to_real(const char* text) { return std::strtod(text, nullptr); }

size_t cp932_cut(const char* text, size_t max_bytes) {
    const size_t len = std::strlen(text);
    size_t i = 0;
    while (i < len) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t step = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
        if (i + step > max_bytes || i + step > len) break;
        i += step;
    }
    return i;
}
