// Every intermediate is a double stored before it is compared or reused;
// the build forbids contracting a*b+c into one fused operation, which would
// move the tie cases.
#include "Half_away.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace half_away {
namespace {

// By the first decimal digit: 5 and above up (q is a magnitude), below 5 down.
double by_first_decimal(double q) {
    const double b = std::floor(q + 0.001);
    const double t = std::floor(10.0 * q + 0.001);
    const double e = std::fmod(t, 10.0);
    return e >= 5.0 ? b + 1.0 : b;
}

// The first decimal decides unless further decimals follow, then half-up.
double first_decimal_half_up(double q) {
    const double f = std::fmod(10.0 * q + 0.001, 1.0);
    if (f > 0.001) return std::floor(q + 0.501);
    return by_first_decimal(q);
}

}  // namespace

double nearest_whole(double q) {
    // The guard, one unit of the 15th significant digit, lifts a quotient
    // that a division left just below its intended value.
    double g = 0.0;
    if (q != 0.0) {
        const int k = static_cast<int>(std::log10(q));  // truncated toward zero
        g = 1.0 / std::pow(10.0, 15 - k);
    }
    const double b = std::floor(q + g);
    const double d = q - b;
    if (d > 0.4999 && d < 0.5001) return b + 1.0;
    return std::floor((q + 0.5) + g);
}

double to_unit(double x, double unit, int mode) {
    if (mode == 9) return x;
    double q = x / unit;
    double s = 1.0;
    if (q < 0.0) {
        s = -1.0;
        q = -q;
    }
    // Infinity or not-a-number has no multiple of the unit to round to.
    if (!std::isfinite(q)) return x;
    double n;
    switch (mode) {
        case 0:
            n = nearest_whole(q);
            break;
        case 1:
            n = std::floor(q + 0.001);
            break;
        case 2:
            n = std::floor(q - 0.001) + 1.0;
            break;
        case 3:
            n = first_decimal_half_up(q);
            break;
        default:
            n = by_first_decimal(q);
            break;
    }
    return n * s * unit;
}

Printed_units printed_units(double v, int d) {
    if (v == 0.0) return {"0", true};
    // d.dddddddddddddde+XX, with '.' whatever the locale (the window runs
    // under the user's).
    char digits[40];
    const auto end = std::to_chars(digits, digits + sizeof digits - 1, std::fabs(v), std::chars_format::scientific, 14);
    *end.ptr = '\0';
    const int exp10 = std::atoi(std::strchr(digits, 'e') + 1);
    std::string m;  // the 15 digits
    for (const char* c = digits; *c != 'e'; ++c)
        if (*c != '.') m += *c;
    const int kept = exp10 + 1 + d;  // digits left of the rounding place
    if (kept >= static_cast<int>(m.size())) return {m.append(static_cast<size_t>(kept) - m.size(), '0'), false};
    if (kept < 0) return {"0", true};
    std::string n = m.substr(0, static_cast<size_t>(kept));
    if (m[static_cast<size_t>(kept)] >= '5') {
        int i = kept - 1;
        for (; i >= 0 && n[static_cast<size_t>(i)] == '9'; --i) n[static_cast<size_t>(i)] = '0';
        if (i >= 0) ++n[static_cast<size_t>(i)];
        else n.insert(n.begin(), '1');
    }
    if (n.empty()) n.push_back('0');
    return {n, true};
}

double printed(double v, int d) {
    if (v == 0.0 || !std::isfinite(v)) return v;
    const Printed_units u = printed_units(v, d);
    if (!u.rounded) return v;
    // The units of 10^-d (at most 16 digits) read as a decimal whatever the
    // locale.
    char text[48];
    const int len = std::snprintf(text, sizeof text, "%se-%d", u.digits.c_str(), d);
    double r = 0.0;
    std::from_chars(text, text + len, r);
    return std::copysign(r, v);
}

std::string printed_text(double v, int d) {
    if (!std::isfinite(v)) return "0";
    double r = printed(v, d);
    if (r == 0.0) r = 0.0;  // a value that prints as zero shows without a minus
    char buf[400];
    const auto end = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, d < 0 ? 0 : d);
    return std::string(buf, end.ptr);
}

}  // namespace half_away
