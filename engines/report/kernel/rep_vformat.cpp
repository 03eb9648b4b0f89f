// The one formatter of every number a report writer prints. It takes printf's
// formats and arguments and gives printf's text, with two exceptions that an
// engineer reading the report must be able to rely on:
// - a real that is not finite (inf, nan) is never printed: no calculation
//   gives one, so it stands for a damaged input, and a page with "inf" on it
//   would pass for a finished report; the engine stops naming the file and
//   the value instead;
// - a real that prints as zero at its decimals prints without its minus
//   ("-0.000" is a zero that floating point happened to reach from below,
//   and reads as a sign that is not there).
// - a real printed with a fixed number of decimals ("%f") rounds half away
//   from zero, as an engineer rounds: 18.5 prints 19 at no decimals, where
//   the C library rounds the binary value to even (18) or by the binary
//   digits below the decimal one (2.345, held as 2.34499.., would print
//   2.34). The value is first taken to 15 significant digits, the precision
//   a double holds, so a result that the arithmetic left a few units of its
//   last binary place below a half rounds as the half it stands for.
// Each conversion is handed to the C library alone, so every width, flag and
// precision keeps its exact printf meaning.
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "Half_away.h"
#include "eng_shell.h"
#include "rep_kernel.h"

namespace {

enum class Length { none, hh, h, l, ll, j, z, t, L };

// One conversion of a format: its text with '*' replaced by the numbers
// taken from the arguments, so that it can be printed with one value.
struct Conversion {
    std::string text = "%";
    Length len = Length::none;
    char conv = 0;
};

// The text of one conversion with the value v.
template <typename T>
std::string one(const Conversion& s, T v) {
    char small[128];
    const int n = std::snprintf(small, sizeof small, s.text.c_str(), v);
    if (n < 0) return "";
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::string big(static_cast<size_t>(n), '\0');
    std::snprintf(big.data(), big.size() + 1, s.text.c_str(), v);
    return big;
}

// True when the digits of the printed number (before its exponent) are all
// zero: the value printed as a zero at the precision asked for.
bool prints_as_zero(const std::string& t, char conv) {
    const bool hex = conv == 'a' || conv == 'A';
    bool past_prefix = !hex;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (hex && !past_prefix) {
            if (c == 'x' || c == 'X') past_prefix = true;
            continue;
        }
        if (hex ? (c == 'p' || c == 'P') : (c == 'e' || c == 'E')) break;
        if (c >= '1' && c <= '9') return false;
        if (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

[[noreturn]] void stop_non_finite(FILE* fp, const Conversion& s, double v, const std::string& line) {
    const char* file = fp != nullptr ? rep_file_name(fp) : nullptr;
    std::string msg = "報告書";
    msg += file != nullptr ? std::string("ファイル(") + file + ")" : std::string("の値");
    msg += "に書く数値 ";
    msg += std::isnan(v) ? "nan" : (v > 0.0 ? "inf" : "-inf");
    msg += " は有限の数ではありません（書式 \"" + s.text + "\"";
    // The text of the line before the value shows which value it is (a
    // document's slot number, a figure's label).
    std::string before = line.substr(line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1);
    before = before.substr(0, cp932_cut(before.c_str(), 40));
    if (!before.empty()) msg += "、\"" + before + "\" の後";
    msg += "）。計算結果ファイルの値を確かめてください。";
    err_stop(msg.c_str());
}

// The decimals a conversion prints: its precision, 6 without one.
int fixed_decimals(const Conversion& s) {
    const size_t dot = s.text.find('.');
    if (dot == std::string::npos) return 6;
    return std::atoi(s.text.c_str() + dot + 1);
}

std::string real_text(FILE* fp, const Conversion& s, double v, const std::string& line) {
    if (!std::isfinite(v)) stop_non_finite(fp, s, v, line);
    if (s.conv == 'f' || s.conv == 'F') v = half_away::printed(v, fixed_decimals(s));
    const std::string t = one(s, v);
    if (std::signbit(v) && prints_as_zero(t, s.conv)) return one(s, 0.0);
    return t;
}

std::string long_real_text(FILE* fp, const Conversion& s, long double v, const std::string& line) {
    if (!std::isfinite(v)) stop_non_finite(fp, s, static_cast<double>(v), line);
    const std::string t = one(s, v);
    if (std::signbit(v) && prints_as_zero(t, s.conv)) return one(s, 0.0L);
    return t;
}

std::string signed_text(const Conversion& s, va_list& ap) {
    switch (s.len) {
        case Length::l: return one(s, va_arg(ap, long));
        case Length::ll: return one(s, va_arg(ap, long long));
        case Length::j: return one(s, va_arg(ap, intmax_t));
        case Length::z: return one(s, va_arg(ap, ptrdiff_t));
        case Length::t: return one(s, va_arg(ap, ptrdiff_t));
        default: return one(s, va_arg(ap, int));
    }
}

std::string unsigned_text(const Conversion& s, va_list& ap) {
    switch (s.len) {
        case Length::l: return one(s, va_arg(ap, unsigned long));
        case Length::ll: return one(s, va_arg(ap, unsigned long long));
        case Length::j: return one(s, va_arg(ap, uintmax_t));
        case Length::z: return one(s, va_arg(ap, size_t));
        case Length::t: return one(s, va_arg(ap, size_t));
        default: return one(s, va_arg(ap, unsigned));
    }
}

// Reads one conversion after its '%' from p, taking '*' widths and
// precisions from the arguments; p is left after the conversion letter.
Conversion read_conversion(const char*& p, va_list& ap) {
    Conversion s;
    while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) s.text += *p++;
    if (*p == '*') {
        ++p;
        const int w = va_arg(ap, int);
        if (w < 0) s.text += '-';
        s.text += std::to_string(w < 0 ? -static_cast<long>(w) : w);
    } else {
        while (*p >= '0' && *p <= '9') s.text += *p++;
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            ++p;
            const int prec = va_arg(ap, int);
            // A negative precision counts as none.
            if (prec >= 0) s.text += "." + std::to_string(prec);
        } else {
            s.text += '.';
            while (*p >= '0' && *p <= '9') s.text += *p++;
        }
    }
    for (;;) {
        if (p[0] == 'h' && p[1] == 'h') s.len = Length::hh, s.text += "hh", p += 2;
        else if (p[0] == 'l' && p[1] == 'l') s.len = Length::ll, s.text += "ll", p += 2;
        else if (*p == 'h') s.len = Length::h, s.text += *p++;
        else if (*p == 'l') s.len = Length::l, s.text += *p++;
        else if (*p == 'j') s.len = Length::j, s.text += *p++;
        else if (*p == 'z') s.len = Length::z, s.text += *p++;
        else if (*p == 't') s.len = Length::t, s.text += *p++;
        else if (*p == 'L') s.len = Length::L, s.text += *p++;
        else break;
    }
    s.conv = *p;
    if (*p != '\0') s.text += *p++;
    return s;
}

}  // namespace

std::string rep_vformat(FILE* fp, const char* fmt, va_list ap, const char* line_start) {
    std::string out;
    const std::string start = line_start;
    va_list args;
    va_copy(args, ap);
    for (const char* p = fmt; *p != '\0';) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        const Conversion s = read_conversion(p, args);
        switch (s.conv) {
            case 'd':
            case 'i': out += signed_text(s, args); break;
            case 'u':
            case 'o':
            case 'x':
            case 'X': out += unsigned_text(s, args); break;
            case 'c': out += one(s, va_arg(args, int)); break;
            case 's': out += one(s, va_arg(args, const char*)); break;
            case 'p': out += one(s, va_arg(args, void*)); break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                if (s.len == Length::L) {
                    out += long_real_text(fp, s, va_arg(args, long double), start + out);
                } else {
                    out += real_text(fp, s, va_arg(args, double), start + out);
                }
                break;
            default:
                // No writer asks for anything else ("%n" writes, it does not print).
                out += s.text;
                break;
        }
    }
    va_end(args);
    return out;
}

std::string rep_format(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = rep_vformat(nullptr, fmt, ap);
    va_end(ap);
    return s;
}

int rep_snprintf(char* buf, size_t size, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    const std::string s = rep_vformat(nullptr, fmt, ap);
    va_end(ap);
    if (size > 0) {
        const size_t n = s.size() < size - 1 ? s.size() : size - 1;
        std::memcpy(buf, s.data(), n);
        buf[n] = '\0';
    }
    return static_cast<int>(s.size());
}

void rep_vprintf(FILE* fp, const char* fmt, va_list ap, const char* line_start) {
    const std::string s = rep_vformat(fp, fmt, ap, line_start);
    std::fwrite(s.data(), 1, s.size(), fp);
}

void rep_printf(FILE* fp, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    rep_vprintf(fp, fmt, ap);
    va_end(ap);
}
