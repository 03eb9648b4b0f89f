#include "cwdk.h"
#include "set_tskj.h"

// User-given pressures: the segments as given (elevations turned into depths,
// pressures negated), all on the pile whatever their depths.
void set_tskj_user(tskj_ctx& x, const kajyu& u, int /*c*/, int& cnt) {
    const gaibu& g = x.g;
    tskj_begin(x, u.n);
    double end = 0.0, last = 0.0;
    for (int i = 0; i < u.n; ++i) {
        const double z1 = cnv_depth(u.lev[i][0], g.ref_el), z2 = cnv_depth(u.lev[i][1], g.ref_el);
        last = -u.prs[i][1];
        end = z2;
        tskj_given(x, z1, z2, -u.prs[i][0], last, cnt);
    }
    tskj_after(x, end, g.hats_kabu, last, last);
}
