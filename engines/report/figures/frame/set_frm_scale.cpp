#include "frm_fig.h"

namespace {

constexpr double FRM_AREA_W = 3200.0;
constexpr double FRM_AREA_H = 4700.0;

}  // namespace

void set_frm_scale(Report& rp) {
    DanModel& dm = rp.dan_model;
    dm.dan_xmin = dm.dan_ymin = 999.999;
    dm.dan_xmax = dm.dan_ymax = -999.999;
    const int n = rp.frm_nn < static_cast<int>(rp.frm_node.size()) ? rp.frm_nn : static_cast<int>(rp.frm_node.size());
    for (int i = 0; i < n; ++i) {
        const FrmNode& nd = rp.frm_node[i];
        if (nd.x < dm.dan_xmin) dm.dan_xmin = nd.x;
        if (nd.x > dm.dan_xmax) dm.dan_xmax = nd.x;
        if (nd.y < dm.dan_ymin) dm.dan_ymin = nd.y;
        if (nd.y > dm.dan_ymax) dm.dan_ymax = nd.y;
    }
    rp.zm_cs1 = 70;
    rp.zm_cs2 = 60;
    // A model without width or height takes the scale of the other
    // direction (a single node the unit scale): never a division by zero.
    const double w = dm.dan_xmax - dm.dan_xmin, h = dm.dan_ymax - dm.dan_ymin;
    if (w > 0.0 && h > 0.0) {
        const double sx = FRM_AREA_W / w, sy = FRM_AREA_H / h;
        dm.dan_scale = sx < sy ? sx : sy;
    } else if (w > 0.0) {
        dm.dan_scale = FRM_AREA_W / w;
    } else if (h > 0.0) {
        dm.dan_scale = FRM_AREA_H / h;
    } else {
        if (n == 0) dm.dan_xmin = dm.dan_xmax = dm.dan_ymin = dm.dan_ymax = 0.0;
        dm.dan_scale = 1.0;
    }
}
