#include "dkg.h"
#include "report.h"

void put_dkg_table(const char* name, DkgHead head, const char* widths, const std::vector<DkgRow>& rows,
                   const char* further) {
    FILE* fp = pfm_create(name);
    pfm_table_head(fp, head.rows, head.cols, head.group, head.f);
    pfm_widths(fp, widths);
    for (const DkgRow& r : rows) pfm_row(fp, r.align, r.cells, r.border);
    if (further != nullptr) pfm_border_line(fp, further);
    rep_close(fp, name);
}
