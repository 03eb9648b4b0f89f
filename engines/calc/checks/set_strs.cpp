#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kui_strs.h"
#include "kui_strs_grade.h"

void set_strs(const gaibu& g, int eq, p_kui_strs& rec, const int grades[], int joint) {
    for (int i = 0; i < rec.n && i < KUI_ROW_MAX; ++i) {
        kui_grade_consts(grades[rec.kui[i]], rec.kt[i], rec.ka[i], rec.kb[i]);
        double sta = 0.0, sca = 0.0;
        kui_allowables(rec.kt[i], rec.ka[i], rec.kb[i], rec.lr[i], eq, sta, sca);
        kui_sta_ltb(rec.kt[i], rec.lk[i], rec.ltb[i], eq, sta);
        if (joint == 1) {
            // Only this share of the allowable stress holds at a site joint.
            sta *= g.tugite_teigen / 100.0;
            sca *= g.tugite_teigen / 100.0;
        }
        rec.sta[i] = sta;
        rec.sca[i] = rnd_keta(sca, -3);
        const int row = rec.kui[i];
        rec.sc[i] = rnd_keta(kui_stress(rec.N[i], rec.A[i], row, "断面積", "set_strs"), -2);
        rec.sb[i] = rnd_keta(kui_stress(rec.M[i], rec.Z[i], row, "断面係数", "set_strs"), -2);
        rec.st[i] = std::fabs(rec.sc[i] - rec.sb[i]);
        rec.ss[i] = rec.sc[i] + rec.sb[i];
        // A section in tension throughout has no compression check; the
        // ratio keeps its cleared value.
        if (rec.ss[i] > 0.0) rec.hi[i] = kui_ratio(rec.sc[i], rec.sca[i], rec.sb[i], rec.sta[i]);
    }
}

namespace {

double use_of(const p_kui_strs& rec, int p) {
    if (rec.ss[p] > 0.0) return rec.hi[p];
    if (rec.st[p] == 0.0) return 0.0;
    return rec.sta[p] > 0.0 ? rec.st[p] / rec.sta[p] : KUI_HI_NO_ALLOW;
}

}  // namespace

double kui_strs_use(const p_kui_strs& rec, int p) {
    // A flange beyond the range of the buckling rule fails whatever its
    // ratio: it counts as using all of the allowable stress at least.
    const double u = use_of(rec, p);
    return kui_ltb_beyond(rec.lk[p], rec.ltb[p]) ? std::max(u, 1.0) : u;
}
