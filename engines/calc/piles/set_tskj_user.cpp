#include "cwdk.h"
#include "set_tskj.h"

// User-given pressures: the segments as given (elevations turned into depths,
// pressures negated), cut to the plate. What the user gives below the plate
// bottom acts on the piles only: every row takes it over its own width with
// the loads below the plate (set_tskj_nami).
void set_tskj_user(tskj_ctx& x, const kajyu& u, int /*c*/, int& cnt) {
    const gaibu& g = x.g;
    tskj_begin(x, u.n);
    double end = 0.0, last = 0.0;
    for (int i = 0; i < u.n; ++i) {
        const double z1 = cnv_depth(u.lev[i][0], g.ref_el), z2 = cnv_depth(u.lev[i][1], g.ref_el);
        const int before = x.plate.n;
        tskj_seg(x, z1, z2, -u.prs[i][0], -u.prs[i][1], cnt);
        if (x.plate.n > before) {
            end = x.plate.x[x.plate.n - 1][1];
            last = x.plate.q[x.plate.n - 1][1];
        }
    }
    tskj_after(x, end, g.hats_kabu, last, last);
}
