#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "eng_num.h"
#include "eng_shell.h"

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// The token's value part ends at its line end; nothing else may follow.
bool only_line_end(const char* p) {
    while (*p == '\r' || *p == '\n') ++p;
    return *p == '\0';
}

}  // namespace

bool strict_real(const char* tok, double& v) {
    // The grammar is checked by hand first: strtod alone would also take
    // "0x1F", "inf", "nan" and a leading blank.
    const char* p = tok;
    if (*p == '+' || *p == '-') ++p;
    int mant = 0;
    while (digit(*p)) ++p, ++mant;
    if (*p == '.') {
        ++p;
        while (digit(*p)) ++p, ++mant;
    }
    if (mant == 0) return false;
    if (*p == 'e' || *p == 'E') {
        ++p;
        if (*p == '+' || *p == '-') ++p;
        if (!digit(*p)) return false;
        while (digit(*p)) ++p;
    }
    if (!only_line_end(p)) return false;

    errno = 0;
    char* end = nullptr;
    const double x = std::strtod(tok, &end);
    // An overflow is refused; an underflow towards 0 is the nearest value.
    if (end == tok || !std::isfinite(x) || (errno == ERANGE && std::fabs(x) > 1.0)) return false;
    v = x;
    return true;
}
