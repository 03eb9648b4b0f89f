// The one-row table on which the frame load list prints one load per row:
// its label in slot 00, its value in slot 01.
#include "report.h"

void make_pfm_kju(Report&) {
    FILE* fp = pfm_create("WS_KJU01.PFM");
    pfm_table_head(fp, 1, 2, 1);
    pfm_widths(fp, "12,12");
    pfm_row(fp, "3,1", "$00,$01 ", "1111,1111");
    pfm_border_line(fp, "1111,1111");
    rep_close(fp, "WS_KJU01.PFM");
}
