#include "hats_kit.h"

void set_dsiat_fu(gaibu& g, int c, dsiat_p& rec, kajyu_p kaj[], kj_user tohen, int side) {
    (void)side;  // both earthquake cases carry the same values
    const double t = dsiat_rec(g, c, rec, g.hats_kabu, "set_dsiat_fu");
    if (g.kh != 0.0) {
        dsiat& d = *rec;
        if (t >= 0.0) {
            d.kind = 0;
            d.y = 0.0;
            d.choi = r3(t);
        } else {
            // Only the column above the superstructure bottom makes the
            // resultant; the wall below carries the user's segments.
            d.kind = 2;
            d.y = g.cw_kabu - t;
            d.y_p = -t;
            d.P = dsiat_P(g, -t, d.Hw);
            d.ya = r3(2.0 * (-t) / 5.0 + g.dosit_ten);
            d.e = g.dosit_ten;
            d.M = r3(d.P * d.ya);
            d.wl = r3(-t);
            d.choi = r3(t - g.jbu_ten);
        }
    }
    kajyu& k = dsiat_list(kaj, c);
    const kajyu& up = tohen[c][0];
    const kajyu& low = tohen[c][1];
    kj_fill(k, up.n + low.n + 1, {});
    kj_add_user(g, k, up);
    kj_add_user(g, k, low);
    if (k.n > 0) kj_sum_o(k, g.dosit_ten);
}
