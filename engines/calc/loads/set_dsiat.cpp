#include "hats_kit.h"

// The resultant on the superstructure face (methods 0 and 1): the water
// column above the superstructure bottom.
void dsiat_face(gaibu& g, dsiat& d, double t) {
    if (t >= 0.0) {
        d.kind = 0;
        d.y = 0.0;
        d.choi = r3(t);
        return;
    }
    d.kind = 2;
    d.y = d.y_p = -t;
    d.P = dsiat_P(g, d.y, d.Hw);
    d.ya = r3(2.0 * d.y / 5.0);
    d.e = 0.0;
    d.M = r3(d.P * d.ya);
    d.wl = r3(-t);
}

void set_dsiat(gaibu& g, int c, dsiat_p& rec, kajyu_p kaj[]) {
    const double t = dsiat_rec(g, c, rec, g.hats_kabu, "set_dsiat");
    if (g.kh != 0.0) dsiat_face(g, *rec, t);
    dsiat_list(kaj, c);
    g.hats_max[c] = rec->p_cw;  // 0 when kh is 0
}
