// The number patterns of the results window: "0.000" and "#0.000" (three
// decimals), "0.0" (one), at least one integer digit.
#include <charconv>
#include <cmath>
#include <string>

#include "Kekka_read.h"

namespace Kekka {

std::string Kek_format(double value, int decimals) {
    if (!std::isfinite(value)) return "0";
    // The shortest decimal form that reads back as the value: the number the
    // user's file holds, rounded on its decimal digits.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string digits(buf, r.ptr);
    const size_t dot = digits.find('.');
    std::string whole = dot == std::string::npos ? digits : digits.substr(0, dot);
    std::string frac = dot == std::string::npos ? std::string() : digits.substr(dot + 1);

    bool carry = frac.size() > static_cast<size_t>(decimals) && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    for (size_t i = frac.size(); carry && i-- > 0;) {
        if (frac[i] == '9') {
            frac[i] = '0';
        } else {
            ++frac[i];
            carry = false;
        }
    }
    for (size_t i = whole.size(); carry && i-- > 0;) {
        if (whole[i] == '9') {
            whole[i] = '0';
        } else {
            ++whole[i];
            carry = false;
        }
    }
    if (carry) whole.insert(whole.begin(), '1');

    std::string out = whole;
    if (decimals > 0) out += "." + frac;
    // A value that rounds to zero shows without a minus.
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    if (value < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

double Kek_round(double value, int decimals) {
    const std::string text = Kek_format(value, decimals);
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

}  // namespace Kekka
