#include "FormatNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// The rounding works on the decimal image of the value with 15 significant
// digits, as the original platform did: 2.675 (binary 2.67499999...) is
// 2.67500000000000 there and rounds to 2.68.
std::string FormatNumber(double value, std::string_view pattern) {
    const Pattern p = parse_pattern(pattern);
    if (!std::isfinite(value)) throw Format_error("not a number");

    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde[+-]xx
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 14);
    const int exponent = std::atoi(buf + 17);

    // Digits with the point after int_digits of them.
    int int_digits = exponent + 1;
    if (int_digits < 1) {
        digits.insert(0, static_cast<size_t>(1 - int_digits), '0');
        int_digits = 1;
    }
    const size_t keep = static_cast<size_t>(int_digits + p.decimals);
    if (digits.size() <= keep) digits.append(keep + 1 - digits.size(), '0');

    const bool round_up = digits[keep] >= '5';
    digits.resize(keep);
    if (round_up) {
        size_t i = keep;
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) {
                digits.insert(0, 1, '1');
                ++int_digits;
            }
        }
    }

    std::string int_part = digits.substr(0, static_cast<size_t>(int_digits));
    const std::string frac_part = digits.substr(static_cast<size_t>(int_digits));
    size_t lead = 0;
    while (lead < int_part.size() && int_part[lead] == '0') ++lead;
    int_part.erase(0, lead);
    if (static_cast<int>(int_part.size()) < p.min_int)
        int_part.insert(0, static_cast<size_t>(p.min_int) - int_part.size(), '0');

    std::string out;
    if (value < 0) {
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
