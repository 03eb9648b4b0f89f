// Scale and origin of the superstructure figures: the drawing fits
// 2500 x 1000 sheet units, centred across 3500, its top edge at 300.
#include "report.h"

namespace {

constexpr double BLK_FIT_W = 2500.0;
constexpr double BLK_FIT_H = 1000.0;
constexpr int BLK_SHEET_W = 3500;
constexpr int BLK_TOP = 300;

}  // namespace

void set_blk_scale(Report& rp, int keep) {
    const double dx = rp.zm_xmax - rp.zm_xmin;
    const double dy = rp.zm_ymax - rp.zm_ymin;
    if (keep == 0) {
        // A drawing without width or height (or without points) takes the
        // unit scale: never a division by zero.
        if (dx > 0.0 && dy > 0.0) {
            const double sx = BLK_FIT_W / dx, sy = BLK_FIT_H / dy;
            rp.zm_scale = sx < sy ? sx : sy;
        } else {
            rp.zm_scale = 1.0;
        }
    }
    rp.zm_x0 = (BLK_SHEET_W - pzk_trunc(rp.zm_scale * dx)) / 2;
    rp.zm_y0 = pzk_trunc(rp.zm_scale * dy) + BLK_TOP;
}
