// The closed superstructure outline of the superstructure figures.
#include <cstdio>

#include "report.h"

int blk_sheet_x(const Report& rp, double x) { return rp.zm_x0 + pzk_trunc((x - rp.zm_xmin) * rp.zm_scale); }

int blk_sheet_y(const Report& rp, double y) { return rp.zm_y0 - pzk_trunc((y - rp.zm_ymin) * rp.zm_scale); }

void draw_blk_outline(const Report& rp, FILE* fp) {
    const SikKozo& k = rp.kozo;
    // Fewer than three points enclose nothing.
    if (k.jbu_n < 3 || k.jbu_n > SIK_JBU_MAX) return;
    for (int i = 0; i < k.jbu_n; ++i) {
        const int j = (i + 1) % k.jbu_n;
        pzk_l(fp, blk_sheet_x(rp, k.jbu_x[i]), blk_sheet_y(rp, k.jbu_y[i]), blk_sheet_x(rp, k.jbu_x[j]),
              blk_sheet_y(rp, k.jbu_y[j]), 0, 2);
    }
}
