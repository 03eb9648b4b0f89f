#include <cstdlib>

#include "Strtool.h"

namespace Strtool {
namespace {

// The whole text (blanks around it aside) is one decimal number: sign,
// digits with at most one point, an optional exponent with digits.
bool reads_as_number(std::string_view s, double* value) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const size_t first = j;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        if (j == first) return false;
        i = j;
    }
    if (i != s.size()) return false;
    const std::string number(s);
    *value = std::strtod(number.c_str(), nullptr);
    return true;
}

}  // namespace

std::string Format(std::string_view text, std::string_view pattern) {
    double value = 0;
    if (!reads_as_number(text, &value)) return std::string(text);
    try {
        return FormatNumber(value, pattern);
    } catch (const Format_error&) {
        return std::string(text);  // too large to show: the text stays as typed
    }
}

}  // namespace Strtool
