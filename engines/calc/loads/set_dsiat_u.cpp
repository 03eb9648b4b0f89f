#include "hats_kit.h"

void set_dsiat_u(gaibu& g, int c, dsiat_p& rec, kajyu_p kaj[], kj_user tohen) {
    const double t = dsiat_rec(g, c, rec, g.hats_kabu, "set_dsiat_u");
    if (g.kh != 0.0) dsiat_face(g, *rec, t);
    // The user's segments above the superstructure bottom act as well.
    kajyu& k = dsiat_list(kaj, c);
    const kajyu& up = tohen[c][0];
    kj_fill(k, up.n + 1, {});
    kj_add_user(g, k, up);
    if (k.n > 0) kj_sum(k);
    g.hats_max[c] = rec->p_cw;
}
