/*
 * Writes one table page template: the head, the column widths, the rows and, when given, a further
 * border line; one cell can be dropped from the rows after the first.
 */
#include <string>

#include "dkg.h"
#include "report.h"

namespace {

// The comma-separated cells without the one at place k.
std::string without_cell(const char* cells, int k) {
    const std::string all = cells;
    size_t start = 0;
    for (int i = 0; i < k && start != std::string::npos; ++i) {
        start = all.find(',', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos) return all;
    const size_t end = all.find(',', start);
    // The last cell goes together with the comma before it: "a,b,c" without place 2 gives "a,b",
    // while place 1 gives "a,c".
    if (end == std::string::npos) return start == 0 ? std::string() : all.substr(0, start - 1);
    return all.substr(0, start) + all.substr(end + 1);
}

}  // namespace

void put_dkg_table(const char* name, DkgHead head, const char* widths, const std::vector<DkgRow>& rows,
                   const char* further, int left_out) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, head.rows, head.cols, head.group, head.f);
    pfm_widths(fp, widths);
    for (size_t i = 0; i < rows.size(); ++i) {
        const DkgRow& r = rows[i];
        // Row 0 keeps its full cells, and a negative left_out drops nothing; align and border are
        // passed unchanged either way.
        if (left_out >= 0 && i > 0) {
            pfm_row(fp, r.align, without_cell(r.cells, left_out).c_str(), r.border);
        } else {
            pfm_row(fp, r.align, r.cells, r.border);
        }
    }
    if (further != nullptr) pfm_border_line(fp, further);
    rep_close(fp, name);
}
