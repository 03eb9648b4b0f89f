#include <cmath>

#include "cwall_steps.h"

namespace {
constexpr double V_EPS = 0.00001;
}

void set_ka_case(const gaibu& g, const hich& h, const kui_f_p kui_f[], ka_case& ka) {
    // The free-standing wall analysed as a sheet pile takes its loads at the
    // wall itself: no lever to a pile-group centre.
    const bool sheet = g.kozo_sw != 0 && g.kei_sw >= 2 && g.kei_sw <= 4;
    ka.n = g.case_cnt;
    for (int c = 0; c < g.case_cnt; ++c) {
        const ::kui_f& f = *kui_f[c];
        const double MH = f.MH[1];
        ka.no[c] = c;
        ka.V[c] = f.V[1];
        ka.H[c] = -f.H[1];
        ka.MV[c] = f.MV[1];
        if (sheet) {
            ka.x[c] = 0.0;
            ka.e[c] = 0.0;
            ka.M[c] = -MH;
        } else if (std::fabs(ka.V[c]) > V_EPS) {
            // An upward resultant (the uplift of a trough) has a position and
            // a lever as well as a downward one: its moment about the group
            // centre is V x_cen - MV - MH either way.
            ka.x[c] = rnd_keta((ka.MV[c] + MH) / ka.V[c], 3);
            ka.e[c] = rnd_keta(h.x_cen - ka.x[c], 3);
            ka.M[c] = rnd_keta(ka.V[c] * ka.e[c], 3);
        } else {
            // No vertical resultant to place: the moment of the vertical
            // forces still acts (a couple), so it is kept beside MH.
            ka.x[c] = 0.0;
            ka.e[c] = h.x_cen;
            ka.M[c] = rnd_keta(ka.V[c] * h.x_cen - ka.MV[c] - MH, 3);
        }
    }
}
