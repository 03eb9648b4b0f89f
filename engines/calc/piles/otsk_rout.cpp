/*
 * Fills one pipe element after corrosion c and passes on the running minimum area.
 */
#include <algorithm>

#include "kui_elm.h"

double otsk_rout(const gaibu& g, int row, int i, kui_elm& r, const hich& h, double amin,
                 double thick, double c, double top, double btm, double factor) {
    r.e[i] = g.young;
    r.hh[i] = rnd_keta(btm - top, 3);
    if (r.hh[i] < 0.0) err_stop("(otsk_rout)  杭の区間長が 0.0 より小さい");
    r.d[i] = h.d[row] - 2.0 * c;
    r.t[i] = thick - c;
    double A = 0.0, I = 0.0;
    set_I(r.d[i], r.t[i], A, I);
    r.a[i] = A * factor;
    // The factor scales area and second moment only; d and t keep their corroded values.
    r.ii[i] = I * factor;
    return std::min(amin, r.a[i]);
}
