/*
 * Finds the largest pressure on the plate between el_cw and el_jbu, cutting its own copy of the
 * distribution at both levels so that segment ends fall on them.
 */
#include <cmath>

#include "cw_genkai.h"

double cw_plate_max(cw_dist s, double el_jbu, double el_cw) {
    cw_hats_bun(s.el, s.pr, s.n, el_jbu);
    cw_hats_bun(s.el, s.pr, s.n, el_cw);
    constexpr double EPS = 0.00001;
    double m = 0.0;
    for (int k = 0; k < s.n; ++k) {
        const double top = s.el[k][0];
        const double btm = s.el[k][1];
        // A top end counts at the upper edge and a bottom end at the lower one, so a segment
        // outside the plate that merely touches it is left out.
        const bool top_on = (el_cw < top && top < el_jbu) || std::fabs(top - el_jbu) < EPS;
        const bool btm_on = (el_cw < btm && btm < el_jbu) || std::fabs(btm - el_cw) < EPS;
        if (top_on && s.pr[k][0] > m) m = s.pr[k][0];
        if (btm_on && s.pr[k][1] > m) m = s.pr[k][1];
    }
    return m;
}
