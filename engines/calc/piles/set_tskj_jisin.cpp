/*
 * Lists one case's earthquake loads twice, over depth for the plate and along the inclined axis
 * for the front pile, whose count goes back through cnt.
 */
#include <cmath>

#include "set_tskj.h"

void set_tskj_jisin(tskj_ctx& x, const dsiat& d, bool harbour, int& cnt) {
    const gaibu& g = x.g;
    const double s = harbour ? -1.0 : 1.0;
    const double D = g.cw_kabu, C = d.q, z0 = d.choi, y0 = d.wl, w = g.cw_khw;
    tskj_begin(x, 2);
    // Both faces of the plate: twice the one-face coefficient.
    tskj_put(x.plate, 0, 5, z0, D, -2.0 * C * s, y0);
    tskj_put(x.plate, 1, 2, 0.0, D, -w * s, -w * s);
    x.plate.n = 2;
    const double r = x.theta * g.deg_rad;
    const double cs = std::cos(r), sn = std::sin(r), b = g.kui_kan;
    const bool inclined = std::fabs(sn) > 1e-5;
    // Depth is axis length times cs, so its square root brings out sqrt(cs); limits and y0 are
    // divided by cs to match.
    const double c5 = -2.0 * C * b * std::sqrt(cs) * s;
    // One cs converts load per depth to load per axis length; the other, or sn, takes the
    // transverse or axial part.
    tskj_put(x.pile, cnt++, 5, z0 / cs, D / cs, c5 * cs * cs, y0 / cs);
    if (inclined) tskj_put(x.pile, cnt++, 4, z0 / cs, D / cs, c5 * cs * sn, y0 / cs);
    tskj_put(x.pile, cnt++, 2, 0.0, D / cs, -w * cs * s, -w * cs * s);
    if (inclined) tskj_put(x.pile, cnt++, 1, 0.0, D / cs, -w * sn * s, -w * sn * s);
}
