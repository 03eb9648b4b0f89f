// Tip elevation of each pile row beside its tip.
#include <cstdio>

#include "report.h"

namespace {

constexpr int TIP_LABEL_GAP = 15;  // between the tip's line and the label's top

}  // namespace

void draw_elev(const Report& rp, FILE* fp, int x0) {
    const int w = rp.zm_cs1;
    const DanModel& dm = rp.dan_model;
    const int rows = rp.kui_hon < 0 ? 0 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    for (int r = 0; r < rows; ++r) {
        const int t = dm.dan_tip[r];
        if (t < 0 || t >= dm.dan_pn) continue;
        // Under the tip, clear of the tip's line and of the pile's sides, so
        // that no line runs into its minus sign.
        pzk_k(fp, zm_sheet_x(rp, dm.dan_x[t], x0) + w, zm_sheet_y(rp, dm.dan_y[t]) + w + TIP_LABEL_GAP, w, w, 0, 2,
              "%-7.3f", dm.dan_y[t]);
    }
}
