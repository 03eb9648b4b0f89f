#include "report.h"

// The sheet's bottom line of the section drawings.
constexpr int ZM_SHEET_BASE_Y = 6000;

int zm_sheet_x(const Report& rp, double x, int x0) {
    const DanModel& dm = rp.dan_model;
    return x0 + pzk_trunc((x - dm.dan_xmin) * dm.dan_scale);
}

int zm_sheet_y(const Report& rp, double y) {
    const DanModel& dm = rp.dan_model;
    return ZM_SHEET_BASE_Y - pzk_trunc((y - dm.dan_ymin) * dm.dan_scale);
}
