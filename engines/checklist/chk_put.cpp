// Line writing shared by the page writers. Widths count bytes, so a
// double-byte character fills two columns, as on the printed page.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "chk.h"

// Writes the lines of the check list: chk_put takes finished text, chk_putf a format, and chk_lbl
// a padded label before its values. chk_page starts a page through chk_put, while chk_row joins
// its cells with chk_fmt and hands them to chk_lbl as one string.
void chk_page(FILE* fp, const char* marker, const char* heading) {
    chk_put(fp, marker);
    chk_put(fp, "");
    chk_put(fp, "");
    chk_put(fp, heading);
    chk_put(fp, "");
}

void chk_put(FILE* fp, const char* text) { rep_printf(fp, "%s\n", text); }

void chk_putf(FILE* fp, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    rep_vprintf(fp, fmt, ap);
    va_end(ap);
    std::fputc('\n', fp);
}

void chk_lbl(FILE* fp, const char* label, int width, const char* fmt, ...) {
    // The width is a minimum: a longer label is not cut and pushes the values right.
    const std::string head = rep_format("%-*s", width, label);
    std::fputs(head.c_str(), fp);
    va_list ap;
    va_start(ap, fmt);
    rep_vprintf(fp, fmt, ap, head.c_str());
    va_end(ap);
    std::fputc('\n', fp);
}

std::string chk_fmt(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string s = rep_vformat(nullptr, fmt, ap);
    va_end(ap);
    return s;
}

// Clamps the count to 0..CHK_ROWS, so loops over rows stay inside the per-row tables; -1 gives 0.
int chk_rows(const Chk& ck) { return ck.Pile_rows < 0 ? 0 : ck.Pile_rows > CHK_ROWS ? CHK_ROWS : ck.Pile_rows; }

bool chk_limit_state(const Chk& ck) { return ck.Design_method == 1.0; }

void chk_row(FILE* fp, const Chk& ck, const char* label, int width, const char* cell_fmt,
             const Tab<double, CHK_ROWS>& v) {
    std::string cells;
    for (int r = 0; r < chk_rows(ck); ++r) {
        cells += chk_fmt(cell_fmt, v[r]);
    }
    chk_lbl(fp, label, width, "%s", cells.c_str());
}
