/*
 * Draws the structure's section turned on its side: elevation runs along sheet x, higher levels at
 * smaller x, and horizontal position is measured back from R along sheet y. The pressure drawings
 * place their levels through the same hat_sheet_x, so they line up with the section.
 */
#include <cmath>

#include "hat_layout.h"

int hat_sheet_x(const Report& rp, double z) {
    const DanModel& dm = rp.dan_model;
    return pzk_trunc(HAT_X_BASE - std::trunc((z - dm.dan_ymin) * dm.dan_scale));
}

void draw_dan_rot(const Report& rp, FILE* fp, int mode, int R) {
    const DanModel& dm = rp.dan_model;
    auto sheet_y = [&](int p) { return pzk_trunc(R - std::trunc((dm.dan_x[p] - dm.dan_xmin) * dm.dan_scale)); };
    for (int s = 0; s < dm.dan_sn && s < DAN_MAX; ++s) {
        const int vis = dm.dan_vis[s];
        if (vis == DAN_VIS_JOINT) continue;
        if (mode == 0 && vis == DAN_VIS_CUT) continue;
        if (mode == 1 && vis == DAN_VIS_TIP) continue;
        const int a = dm.dan_st[s], b = dm.dan_ed[s];
        // Both end indices are checked before they pick coordinates; a segment with either one out
        // of range is skipped.
        if (a < 0 || a >= DAN_MAX || b < 0 || b >= DAN_MAX) continue;
        pzk_l(fp, hat_sheet_x(rp, dm.dan_y[a]), sheet_y(a), hat_sheet_x(rp, dm.dan_y[b]), sheet_y(b), dm.dan_kind[s],
              2);
    }
}
