#include <algorithm>
#include <cmath>

#include "chk_cw_reach.h"
#include "cwdk.h"
#include "set_tskj.h"

// The curtain plate's weight hangs on the front pile: axial W cos theta and
// transverse -W sin theta, in air above the tide and in water below it.
void set_jcw(const gaibu& g, double theta, tskj& pile, int c, int& cnt) {
    const double r = theta * 0.01745329252;
    const double cs = std::cos(r), sn = std::sin(r);
    const bool inclined = std::fabs(sn) > 1e-5;
    const double D = g.cw_kabu;
    // A part of no length carries nothing, and the protruding-part analysis
    // refuses a load whose ends coincide.
    auto part = [&](double z1, double z2, double w) {
        if (z2 - z1 <= CW_PLATE_TOL) return;
        tskj_put(pile, cnt++, 1, z1 / cs, z2 / cs, w * cs, w * cs);
        if (inclined) tskj_put(pile, cnt++, 2, z1 / cs, z2 / cs, -w * sn, -w * sn);
    };
    double ht = 0.0;
    if (get_choi(c, ht, g.choi, g.case_choi) == 1) {
        part(0.0, D, g.cw_wt_wat);
    } else {
        // In air down to the tide, but never below the plate bottom.
        const double a = std::min(ht, D);
        part(0.0, a, g.cw_wt_air);
        part(a, D, g.cw_wt_wat);
    }
}
