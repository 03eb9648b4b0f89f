#include "FormatNumber.h"

#include <cmath>

#include "Half_away.h"

namespace tqr::text {
namespace {

struct Pattern {
    bool plus = false;  // "+0.000": a plus sign before a value of 0 or more
    int min_int = 0;   // zeros before the point: least integer digits
    int decimals = 0;  // places after the point
};

Pattern parse_pattern(std::string_view pattern) {
    Pattern p;
    bool after_point = false;
    if (!pattern.empty() && pattern.front() == '+') {
        p.plus = true;
        pattern.remove_prefix(1);
    }
    for (char c : pattern) {
        if (c == '.' && !after_point) {
            after_point = true;
        } else if (!after_point && (c == '0' || c == '#')) {
            if (c == '0') ++p.min_int;
        } else if (after_point && c == '0') {
            ++p.decimals;
        } else {
            throw Format_error("unknown number pattern \"" + std::string(pattern) + "\"");
        }
    }
    return p;
}

}  // namespace

// The digits are those of the system's one rounding rule for a printed
// number (half_away::printed_units): the decimal image of the value with 15
// significant digits, as the original platform rounded, so 2.675 (binary
// 2.67499999...) is 2.67500000000000 there and prints 2.68; the calculation
// reads back what the screens show.
std::string FormatNumber(double value, std::string_view pattern) {
    const Pattern p = parse_pattern(pattern);
    if (!std::isfinite(value)) throw Format_error("not a number");

    std::string digits = half_away::printed_units(value, p.decimals).digits;
    const size_t decimals = static_cast<size_t>(p.decimals);
    if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string int_part = digits.substr(0, digits.size() - decimals);
    const std::string frac_part = digits.substr(digits.size() - decimals);
    size_t lead = 0;
    while (lead < int_part.size() && int_part[lead] == '0') ++lead;
    int_part.erase(0, lead);
    if (static_cast<int>(int_part.size()) < p.min_int)
        int_part.insert(0, static_cast<size_t>(p.min_int) - int_part.size(), '0');

    // A value that prints as zero shows without a minus, as printed_text
    // gives it: "0.000", never "-0.000".
    const bool prints_zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (value < 0 && !prints_zero) {
        out += '-';
    } else if (p.plus) {
        out += '+';
    }
    out += int_part;
    if (p.decimals > 0) {
        out += '.';
        out += frac_part;
    }
    return out;
}

}  // namespace tqr::text
