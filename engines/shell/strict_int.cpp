/*
 * Checks the first digit by hand, then converts with strtoll and range-checks.
 */
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "eng_num.h"
#include "eng_shell.h"

bool strict_int(const char* tok, int& v) {
    const char* p = tok;
    if (*p == '+' || *p == '-') ++p;
    // strtoll alone would skip leading blanks and read an empty token as 0.
    if (*p < '0' || *p > '9') return false;
    errno = 0;
    char* end = nullptr;
    const long long x = std::strtoll(tok, &end, 10);
    while (*end == '\r' || *end == '\n') ++end;
    if (*end != '\0' || errno == ERANGE || x < INT_MIN || x > INT_MAX) return false;
    v = static_cast<int>(x);
    return true;
}
