/*
 * Reads the number at the start of a text by collecting its accepted characters into a clean
 * string for strtod. File_io::Val reports overflow through its result, while Strtool::Val wraps it
 * and turns that failure into 0.
 */
#include <cmath>
#include <cstdlib>

#include "File_io.h"
#include "Strtool.h"

namespace File_io {

bool Val(std::string_view text, double* value) {
    // Blanks and tabs do not end the number: "1 2.5" is 12.5.
    std::string s;
    for (char c : text) {
        if (c != ' ' && c != '\t') s += c;
    }
    size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A text such as "", "-" or "." counts as a successful 0, not as a failure.
    if (!digits) {
        *value = 0;
        return true;
    }
    // The exponent is joined on only once a digit follows: "3E+" gives 3, and "1.5D2" becomes
    // "1.5e2", 150, since strtod takes no D.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        bool exp_digits = false;
        for (; j < s.size() && s[j] >= '0' && s[j] <= '9'; ++j) {
            exponent += s[j];
            exp_digits = true;
        }
        if (exp_digits) number += exponent;
    }
    const double v = std::strtod(number.c_str(), nullptr);
    // "1e400" becomes infinite here, and *value keeps what it held.
    if (!std::isfinite(v)) return false;
    *value = v;
    return true;
}

}  // namespace File_io

namespace Strtool {

double Val(std::string_view text) {
    double v = 0;
    return File_io::Val(text, &v) ? v : 0.0;
}

}  // namespace Strtool
