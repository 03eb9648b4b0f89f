#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kui_strs.h"
#include "kui_strs_grade.h"

void set_strs(const gaibu& g, int eq, p_kui_strs& rec, const int grades[], int joint) {
    for (int i = 0; i < rec.n && i < KUI_ROW_MAX; ++i) set_strs_entry(g, eq, rec, grades[rec.kui[i]], joint, i);
}

void set_strs_entry(const gaibu& g, int eq, p_kui_strs& rec, int grade, int joint, int i) {
    rec.grade[i] = kui_grade_of(grade);
    double sta = 0.0, sca = 0.0;
    kui_allowables(rec.grade[i], rec.lr[i], eq, sta, sca);
    // The tension side does not buckle: it keeps the grade's allowable.
    double sta_t = sta;
    kui_sta_ltb(rec.grade[i], rec.ltb[i].l, rec.ltb[i], eq, sta);
    double fe = eq == 1 ? 1.5 : 1.0;
    if (joint == 1) {
        // Only this share of the allowable stress holds at a site joint.
        sta *= g.tugite_teigen / 100.0;
        sta_t *= g.tugite_teigen / 100.0;
        sca *= g.tugite_teigen / 100.0;
        fe *= g.tugite_teigen / 100.0;
    }
    // A thin wall buckles locally before the member does (the tension side
    // keeps its allowable).
    kui_local_apply(kui_local_of(rec.grade[i].sa, g.hkui_sw != 0, rec.dim[i]), rec.grade[i].sa, fe, sta,
                    sca);
    rec.sta[i] = kui_allow_rounded(sta);
    rec.sta_t[i] = kui_allow_rounded(sta_t);
    rec.sca[i] = kui_allow_rounded(sca);
    const int row = rec.kui[i];
    const double A = kui_area_printed(rec.A[i]), Z = kui_modulus_printed(rec.Z[i]);
    rec.sc[i] = rnd_keta(kui_stress(rec.N[i], A, row, "断面積", "set_strs"), -2);
    rec.sb[i] = rnd_keta(kui_stress(rec.M[i], Z, row, "断面係数", "set_strs"), -2);
    rec.st[i] = std::fabs(rec.sc[i] - rec.sb[i]);
    rec.ss[i] = rec.sc[i] + rec.sb[i];
    // A section in tension throughout has no compression check; the
    // ratio keeps its cleared value.
    if (rec.ss[i] > 0.0) rec.hi[i] = kui_ratio(rec.sc[i], rec.sca[i], rec.sb[i], rec.sta[i]);
}

namespace {

double side_use(double s, double sa) {
    if (!(s > 0.0)) return 0.0;
    return sa > 0.0 ? s / sa : KUI_HI_NO_ALLOW;
}

}  // namespace

double kui_use(const kui_use_of& s) {
    // Judged as the stress page judges it: a compressed pile by its combined
    // ratio, a pulled one by its tension side against the allowable tensile
    // stress and its compression side against the allowable bending stress.
    if (s.N >= 0.0) return s.hi;
    return std::max(side_use(s.st, s.sta_t), side_use(s.ss, s.sta));
}

double kui_strs_use(const p_kui_strs& rec, int p) {
    return kui_use({rec.N[p], rec.hi[p], rec.st[p], rec.sta_t[p], rec.ss[p], rec.sta[p]});
}

double kui_pt_use(const kui_pt_rec& q) { return kui_use({q.N, q.hi, q.st, q.sta_t, q.ss, q.sta}); }
