// The ruled table templates of the pile chapter.
#include <cstdio>

#include "pile_pfm.h"
#include "report.h"

// The layout line goes in before the widths and rows; a null closing leaves the border line out.
void pile_table(const char* name, const std::string& layout, const char* widths, const std::vector<PfmRow>& rows,
                const char* closing) {
    FILE* fp = pfm_create(name);
    pfm_line(fp, layout.c_str());
    pfm_widths(fp, widths);
    for (const PfmRow& r : rows) pfm_row(fp, r.align.c_str(), r.cells.c_str(), r.border.c_str());
    if (closing != nullptr) pfm_border_line(fp, closing);
    rep_close(fp, name);
}

// The comma precedes each code but the first, so "1010" with n = 3 gives "1010,1010,1010"; n of 0
// or less gives an empty string.
std::string repeat_codes(const char* code, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i > 0) s += ',';
        s += code;
    }
    return s;
}
