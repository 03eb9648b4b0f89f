#include <cmath>

#include "hats_kit.h"

void set_dsiat_f(gaibu& g, int c, dsiat_p& rec, kajyu_p kaj[], int side) {
    (void)side;  // both earthquake cases carry the same values
    const double t = dsiat_rec(g, c, rec, g.cw_kabu, "set_dsiat_f");
    if (g.kh != 0.0) {
        dsiat& d = *rec;
        // The wall's water column: from the surface down to its lower end.
        const double e = g.hats_hni != 1 ? std::fabs(g.dosit_ten - g.mound) : 0.0;
        d.kind = 2;
        d.y = d.y_p = g.cw_kabu - t;
        d.P = dsiat_P(g, d.y, d.Hw);
        d.ya = r3(2.0 * d.y / 5.0 + e);
        d.e = e;
        d.M = r3(d.P * d.ya);
        d.choi = r3(t);
    }
    dsiat_list(kaj, c);
}
