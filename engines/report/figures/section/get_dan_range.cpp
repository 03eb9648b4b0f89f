/*
 * Fits the model's x and y limits around the end points of its segments, leaving out joint marks.
 */
#include "dan_model.h"

namespace {

void widen(DanModel& dm, int p) {
    if (dm.dan_x[p] < dm.dan_xmin) dm.dan_xmin = dm.dan_x[p];
    if (dm.dan_y[p] < dm.dan_ymin) dm.dan_ymin = dm.dan_y[p];
    if (dm.dan_x[p] > dm.dan_xmax) dm.dan_xmax = dm.dan_x[p];
    if (dm.dan_y[p] > dm.dan_ymax) dm.dan_ymax = dm.dan_y[p];
}

}  // namespace

void get_dan_range(DanModel& dm, int mode) {
    // If no segment counts, the limits stay inverted, so a maximum minus its minimum comes out
    // negative.
    dm.dan_xmin = dm.dan_ymin = 999.9;
    dm.dan_xmax = dm.dan_ymax = -999.9;
    for (int s = 0; s < dm.dan_sn; ++s) {
        if (dm.dan_vis[s] == DAN_VIS_JOINT) continue;
        if (mode == 1 && dm.dan_vis[s] == DAN_VIS_TIP) continue;
        widen(dm, dm.dan_st[s]);
        widen(dm, dm.dan_ed[s]);
    }
}
