// The stress table of the ground method, one template per pile row. The
// report places it with two columns: the labels and the row's values.
#include <cstdio>

#include "kokn.h"
#include "pile_pfm.h"

void make_pfm_york(int row, int b) {
    char name[32];
    rep_snprintf(name, sizeof name, "CW_YORK%d%d.PFM", row, b);
    FILE* fp = pfm_create(name);
    // b + 16 rows with the head row of b = 2, the only width the report
    // uses; another b keeps the count the layout gives it.
    pfm_table_head(fp, b + 16, b, 1, 0);
    pfm_widths(fp, "38,12,12");
    if (b == 2) pfm_row(fp, "3,3,3", ",$50,$51", "1111,1111,1111");
    for (const PfmRow& r : kork_stress_rows()) pfm_row(fp, r.align.c_str(), r.cells.c_str(), r.border.c_str());
    rep_close(fp, name);
}
