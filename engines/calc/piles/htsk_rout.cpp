#include <algorithm>

#include "kui_elm.h"

// The H dimensions lose 2c each, the thin plates as the thick: corrosion
// acts on both faces of every plate.
double htsk_rout(const gaibu& g, int row, int i, kui_elm& r, const hich& h, double amin,
                 double /*thick*/, double c, double top, double btm, double factor) {
    r.e[i] = g.young;
    r.hh[i] = rnd_keta(btm - top, 3);
    if (r.hh[i] < 0.0) err_stop("(htsk_rout)  杭の区間長が 0.0 より小さい");
    r.h_h[i] = h.hh[row] - 2.0 * c;
    r.h_b[i] = h.hb[row] - 2.0 * c;
    r.h_tw[i] = h.tw[row] - 2.0 * c;
    r.h_tf[i] = h.tf[row] - 2.0 * c;
    // d: the dimension the section bends over (its section modulus); t: the
    // width it pushes into the soil (its subgrade reaction).
    const bool strong = h.jiku[row] == 0;
    r.d[i] = strong ? r.h_h[i] : r.h_b[i];
    r.t[i] = strong ? r.h_b[i] : r.h_h[i];
    double A = 0.0, I = 0.0;
    set_I_h(r.h_h[i], r.h_b[i], r.h_tw[i], r.h_tf[i], h.jiku[row], A, I);
    r.a[i] = A * factor;
    r.ii[i] = I * factor;
    return std::min(amin, r.a[i]);
}
