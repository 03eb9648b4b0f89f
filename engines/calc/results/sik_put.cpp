#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "eng_shell.h"
#include "p_cwall.h"

namespace {

// The full-width blank of CP932: looks like a blank, is no separator.
const char* const WIDE_BLANK = "　";

}  // namespace

void sik_put(std::FILE* fp, const char* fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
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
