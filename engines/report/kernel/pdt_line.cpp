// The line kinds of a document list. Each writer writes one whole line.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "rep_kernel.h"

namespace {

// Writes the rest of the line and its line end. line_start is not printed here: the caller has
// already put it in the file, and it only helps the formatter's error message name the value.
void put_text(FILE* fp, const char* fmt, va_list ap, const char* line_start = "") {
    rep_vprintf(fp, fmt, ap, line_start);
    std::fputc('\n', fp);
}

const char* page_code(bool new_page) { return new_page ? "$1" : "$0"; }

}  // namespace

void pdt_title(FILE* fp, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    put_text(fp, fmt, ap);
    va_end(ap);
}

// The code goes straight to the file and is not passed as line_start, so a message about a bad
// number in the text does not show it.
void pdt_head(FILE* fp, int level, const char* fmt, ...) {
    std::fprintf(fp, "$M%d ", level);
    va_list ap;
    va_start(ap, fmt);
    put_text(fp, fmt, ap);
    va_end(ap);
}

void pdt_caption(FILE* fp, int level, const char* fmt, ...) {
    std::fprintf(fp, "$N%d ", level);
    va_list ap;
    va_start(ap, fmt);
    put_text(fp, fmt, ap);
    va_end(ap);
}

void pdt_page(FILE* fp, bool new_page, const char* pfm) { std::fprintf(fp, "%s  %s\n", page_code(new_page), pfm); }

void pdt_page_fig(FILE* fp, bool new_page, const char* pfm, const char* pzk, int fig_col) {
    // The viewer takes the figure as the second name on the line; the
    // column only keeps the lines of one writer aligned.
    const int used = 4 + static_cast<int>(std::strlen(pfm));
    // A 10-byte template name gives used = 14 and blanks = 21 - 1 - 14 = 6, so the figure name
    // starts at column 21.
    int blanks = fig_col - 1 - used;
    // A 16-byte name would leave 0 blanks and join the two names into one.
    if (blanks < 1) blanks = 1;
    std::fprintf(fp, "%s  %s%*s%s\n", page_code(new_page), pfm, blanks, "", pzk);
}

void pdt_fig(FILE* fp, bool new_page, const char* pzk) {
    // The two characters of the page code and 18 blanks put the name at column 21.
    std::fprintf(fp, "%s%*s%s\n", page_code(new_page), PDT_FIG_COL - 3, "", pzk);
}

void pdt_hdr(FILE* fp, const char* pfm) { std::fprintf(fp, "$H  %s\n", pfm); }

void pdt_hdr_end(FILE* fp, int trailing_blanks) { std::fprintf(fp, "$H%*s\n", trailing_blanks, ""); }

void pdt_keep(FILE* fp, int n, int width) { std::fprintf(fp, "$R  %*d\n", width, n); }

void pdt_value(FILE* fp, int key, const char* fmt, ...) {
    // Key 5 becomes "05  ". The text is kept in a buffer because it goes both to the file and to
    // put_text for the error message; 16 bytes hold even the longest int.
    char slot[16];
    std::snprintf(slot, sizeof slot, "%02d  ", key);
    std::fputs(slot, fp);
    va_list ap;
    va_start(ap, fmt);
    put_text(fp, fmt, ap, slot);
    va_end(ap);
}

void pdt_end(FILE* fp) { std::fputs("$E\n", fp); }
