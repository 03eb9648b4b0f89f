#include "cw_dims.h"
#include "cwdk.h"
#include "inp_gaibu.h"

void k_cw_oms(gaibu& g, double D) {
    g.cw_sun[5] = D;  // cw_kui_d
    const cw_dims_t s = cw_dims(g);
    const double c = s.c, a = s.a, b = s.b, d = s.d, e = s.e, n = s.n;
    const double hc = s.haunch;
    // The pile passes through the plate: a pipe takes its full circle, an
    // H-section its sectional area.
    const double pile = g.hkui_sw == 0 ? g.pai * D * D / 4.0 : D;

    double area;
    switch (g.cw_type) {
    case 1:
    case 2:
        area = c * a + (d + e) * b - pile;
        break;
    case 4:
        area = c * a + (d + 2.0 * e) * b + 2.0 * 0.5 * n * n - 2.0 * 0.5 * e * e - pile;
        break;
    case 5:
        area = a * d + b * e + (2.0 * n + e) * c + 2.0 * hc * hc - pile;
        break;
    default:  // height and width only: a plain rectangle, no pile deducted
        area = c * a;
        break;
    }
    g.cw_area = rnd_keta(area, 3);
    g.cw_wt_air = rnd_keta(g.cw_area * g.cw_w_air, 3);
    g.cw_wt_wat = rnd_keta(g.cw_area * g.cw_w_wat, 3);
    g.cw_khw = rnd_keta(g.cw_wt_air * g.kh, 3);
}
