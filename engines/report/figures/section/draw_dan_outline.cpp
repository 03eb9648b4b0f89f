// The model's segments in the line kind of each, with the piles to their
// tips (mode 0) or cut below the ground (mode 1); joint marks in both.
#include <cstdio>

#include "report.h"

void draw_dan_outline(const Report& rp, FILE* fp, int mode, int x0) {
    const DanModel& dm = rp.dan_model;
    for (int s = 0; s < dm.dan_sn && s < DAN_MAX; ++s) {
        if (mode == 0 && dm.dan_vis[s] == DAN_VIS_CUT) continue;
        if (mode == 1 && dm.dan_vis[s] == DAN_VIS_TIP) continue;
        const int a = dm.dan_st[s], b = dm.dan_ed[s];
        pzk_l(fp, zm_sheet_x(rp, dm.dan_x[a], x0), zm_sheet_y(rp, dm.dan_y[a]), zm_sheet_x(rp, dm.dan_x[b], x0),
              zm_sheet_y(rp, dm.dan_y[b]), dm.dan_kind[s], 2);
    }
}
