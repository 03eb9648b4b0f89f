#include <cmath>

#include "hat_layout.h"

void set_hat_scale(Report& rp, int side) {
    DanModel& dm = rp.dan_model;
    const int k = side == 0 ? 6 : 2;  // the section band
    double dx = dm.dan_xmax - dm.dan_xmin;
    double dy = dm.dan_ymax - dm.dan_ymin;
    if (!(dx > 0.0)) dx = 0.0;
    if (!(dy > 0.0)) dy = 0.0;
    // A section without width or height (or no section at all) takes the
    // scale of the other direction, or the unit scale: never a division by zero.
    if (dx > 0.0 && dy > 0.0) {
        const double b = rp.zm_col_w[k] / dx, c = HAT_AREA_H / dy;
        dm.dan_scale = b < c ? b : c;
    } else if (dx > 0.0) {
        dm.dan_scale = rp.zm_col_w[k] / dx;
    } else if (dy > 0.0) {
        dm.dan_scale = HAT_AREA_H / dy;
    } else {
        dm.dan_scale = 1.0;
    }
    // A third of the spare height below the drawing, two thirds above it.
    dm.dan_ymin -= (HAT_AREA_H - dy * dm.dan_scale) / 3.0 / dm.dan_scale;
    rp.zm_col_w[k] = pzk_trunc(std::trunc(dx * dm.dan_scale / 50.0 + 1.0) * 50.0);
    int sum = 0;
    for (int i = 0; i < 9; ++i) sum += rp.zm_col_w[i];
    rp.hat_pos[0] = 6100 - (HAT_BANDS_W - sum) / 2;
    for (int i = 1; i < 9; ++i) rp.hat_pos[i] = rp.hat_pos[i - 1] - rp.zm_col_w[i - 1];
}
