// Table rows of the page templates, cell by cell, so that a table's one-row
// form is its two-row form without the first column.
#include <string>

#include "gkt.h"

const PfmCell PFM_JOIN = {"@", "@", "@"};

namespace {

bool is_join(const PfmCell& c) { return std::string(c.text) == "@"; }

// A row that opens with a cell spanning the table (a title) loses one of its
// joined cells instead of its text.
std::string joined(const PfmRow& row, bool drop_first, const char* PfmCell::*part) {
    const size_t drop = !drop_first ? row.size() : (row.size() > 1 && is_join(row[1]) ? 1 : 0);
    std::string s;
    bool first = true;
    for (size_t i = 0; i < row.size(); ++i) {
        if (i == drop) continue;
        if (!first) s += ',';
        s += row[i].*part;
        first = false;
    }
    return s;
}

}  // namespace

void put_pfm_rows(FILE* fp, const std::vector<PfmRow>& rows, bool drop_first, const char* closing) {
    for (const PfmRow& row : rows) {
        pfm_row(fp, joined(row, drop_first, &PfmCell::align).c_str(), joined(row, drop_first, &PfmCell::text).c_str(),
                joined(row, drop_first, &PfmCell::border).c_str());
    }
    if (closing != nullptr) {
        std::string b = closing;
        // The closing border loses its first cell with the column.
        if (drop_first) b = b.substr(b.find(',') + 1);
        pfm_border_line(fp, b.c_str());
    }
}
