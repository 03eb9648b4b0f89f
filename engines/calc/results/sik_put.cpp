#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "eng_shell.h"
#include "p_cwall.h"

namespace {

// The full-width blank of CP932: looks like a blank, is no separator.
const char* const WIDE_BLANK = "　";

// The position (from 1) of the first floating-point argument of the format
// that is not finite, or 0. The arguments are walked by the conversions of
// the format, as printf itself takes them.
int non_finite_arg(const char* fmt, va_list ap) {
    int pos = 0;
    for (const char* p = fmt; *p != '\0'; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p != '\0' && std::strchr("-+ #0'", *p) != nullptr) ++p;
        if (*p == '*') {
            va_arg(ap, int);
            ++p;
        }
        while (*p >= '0' && *p <= '9') ++p;
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                va_arg(ap, int);
                ++p;
            }
            while (*p >= '0' && *p <= '9') ++p;
        }
        int longs = 0;
        bool long_double = false, size = false;
        for (;; ++p) {
            if (*p == 'l') ++longs;
            else if (*p == 'L') long_double = true;
            else if (*p == 'z' || *p == 'j' || *p == 't') size = true;
            else if (*p != 'h') break;
        }
        if (*p == '\0') break;
        ++pos;
        switch (*p) {
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
            if (size || longs >= 2) va_arg(ap, long long);
            else if (longs == 1) va_arg(ap, long);
            else va_arg(ap, int);
            break;
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A':
            if (long_double) {
                if (!std::isfinite(va_arg(ap, long double))) return pos;
            } else if (!std::isfinite(va_arg(ap, double))) {
                return pos;
            }
            break;
        default:  // s, p, n: a pointer
            va_arg(ap, void*);
            break;
        }
    }
    return 0;
}

}  // namespace

void sik_put(std::FILE* fp, const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    va_list walk;
    va_copy(walk, ap);
    const int bad = non_finite_arg(fmt, walk);
    va_end(walk);
    int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    // The last guard behind the input checks: no result file ever holds a
    // NaN or inf, which the report would print as a number.
    if (bad != 0) {
        std::string line(buf, std::strcspn(buf, "\n"));
        if (line.size() > 120) line.resize(120);
        char msg[LINE_LEN * 2];
        std::snprintf(msg, sizeof msg, "(sik_put) 結果ファイルに書く %d 番目の値が数値になりません（計算できない入力です）  [%s]",
                      bad, line.c_str());
        err_stop(msg);
    }
    // The reader takes 255 bytes of a line with its line end; a longer line
    // would be cut and its rest taken for the next line.
    if (n < 0 || n >= static_cast<int>(sizeof buf)) err_stop("(sik_put) 結果ファイルの行が長すぎます");
    const char* p = buf;
    while (*p != '\0') {
        const char* e = std::strchr(p, '\n');
        int len = e != nullptr ? static_cast<int>(e - p) : static_cast<int>(std::strlen(p));
        if (len > SIK_LINE_MAX) err_stop("(sik_put) 結果ファイルの行が長すぎます");
        p += len + (e != nullptr ? 1 : 0);
    }
    std::fputs(buf, fp);
}

std::string sik_tok(const char* name) {
    std::string out;
    if (name[0] == '$') out = " ";
    if (name[0] == '\0') return WIDE_BLANK;
    for (const char* p = name; *p != '\0'; ++p) {
        if (*p == ' ') {
            out += WIDE_BLANK;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string sik_line_name(const char* name) {
    std::string out;
    if (name[0] == '$') out = " ";
    return out + name;
}
