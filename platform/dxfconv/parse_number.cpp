#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "dxfconv.h"

namespace dxfconv {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An optional sign and at least one digit, with at most one decimal point
// when `point` is allowed. strtod alone would also take blanks, exponents,
// hexadecimal and "inf".
bool well_formed(const std::string& s, bool point) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    bool seen_point = false;
    for (; i < s.size(); ++i) {
        if (is_digit(s[i])) {
            ++digits;
        } else if (point && s[i] == '.' && !seen_point) {
            seen_point = true;
        } else {
            return false;
        }
    }
    return digits > 0;
}

}  // namespace

bool parse_number(const std::string& field, double* value) {
    if (!well_formed(field, true)) return false;
    errno = 0;
    double v = std::strtod(field.c_str(), nullptr);
    if (errno == ERANGE || !std::isfinite(v)) return false;
    *value = v + 0.0;  // "-0" reads as 0
    return true;
}

bool parse_int(const std::string& field, int* value) {
    if (!well_formed(field, false)) return false;
    errno = 0;
    long v = std::strtol(field.c_str(), nullptr, 10);
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
    *value = static_cast<int>(v);
    return true;
}

}  // namespace dxfconv
