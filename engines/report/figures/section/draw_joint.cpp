// Joint labels at the joint marks of the drawing model, with the joint's
// elevation on the pile axis.
#include <cstdio>

#include "report.h"

void draw_joint(const Report& rp, FILE* fp, int x0) {
    const int w = rp.zm_cs1;
    const DanModel& dm = rp.dan_model;
    for (int s = 0; s < dm.dan_sn && s < DAN_MAX; ++s) {
        if (dm.dan_vis[s] != DAN_VIS_JOINT) continue;
        const int ed = dm.dan_ed[s];
        // The mark's end point follows the axis point of the joint and the
        // mark's start point.
        const int axis = ed - 2;
        if (axis < 0) continue;
        pzk_k(fp, zm_sheet_x(rp, dm.dan_x[ed], x0) + w / 2, zm_sheet_y(rp, dm.dan_y[ed]) + w / 2, w, w, 0, 2,
              "継手位置 %-7.3f", dm.dan_y[axis]);
    }
}
