#include <cmath>

#include "cwdk.h"
#include "kui_strs.h"
#include "kui_strs_grade.h"

kui_local kui_pt_local(const kui_jyosu& jy, int u, int base) {
    const kui_elm& e = jy.elm;
    auto at = [u](const std::vector<double>& v) { return u >= 0 && u < static_cast<int>(v.size()) ? v[u] : 0.0; };
    const bool h = !e.h_h.empty();
    const double dim[4] = {h ? at(e.h_h) : at(e.d), h ? at(e.h_b) : at(e.t), h ? at(e.h_tw) : 0.0,
                           h ? at(e.h_tf) : 0.0};
    return kui_local_of(base, h, dim);
}

void set_strs2(int eq, kui_jyosu& jy, int grade, int c, int u) {
    kui_pt_rec& p = jy.kui_pt[c].pt[u];
    p.grade = kui_grade_of(grade);
    double sta = 0.0, sca = 0.0;
    const std::vector<double>& lk = jy.chk[KUI_CHK_LK];
    p.lk = u < static_cast<int>(lk.size()) ? lk[static_cast<std::size_t>(u)] : 0.0;
    p.lr = jy.chk[KUI_CHK_LR][u];
    kui_allowables(p.grade, p.lr, eq, sta, sca);
    p.sta_t = kui_allow_rounded(sta);  // the tension side does not buckle
    // An H pile bent about its strong axis: its flange over the buckling length.
    // The flange's length; pile constants without it take the buckling length.
    const std::vector<double>& lt = jy.chk[KUI_CHK_LTB];
    p.l_ltb = u < static_cast<int>(lt.size()) ? lt[static_cast<std::size_t>(u)] : p.lk;
    p.bl_h = jy.bl.h;
    p.bl_depth = jy.bl.depth;
    if (jy.h_strong != 0) kui_sta_ltb(p.grade, p.l_ltb, kui_ltb_over(jy.elm, p.l_ltb, kui_ltb_of(jy.elm, u, true)), eq, sta);
    // A thin wall of the point's corroded section buckles locally.
    kui_local_apply(kui_pt_local(jy, u, p.grade.sa), p.grade.sa, eq == 1 ? standards::SA_QUAKE_FACTOR : 1.0, sta, sca);
    p.sta = kui_allow_rounded(sta);
    p.sca = kui_allow_rounded(sca);
    const double A = kui_area_printed(jy.a[u]), Z = kui_modulus_printed(jy.z[u]);
    p.sc = rnd_keta(kui_stress(p.N, A, jy.row, "断面積", "set_strs2"), -2);
    p.sb = rnd_keta(kui_stress(p.M, Z, jy.row, "断面係数", "set_strs2"), -2);
    p.st = std::fabs(p.sc - p.sb);
    p.ss = p.sc + p.sb;
    // -1 marks a point in tension throughout: no compression check there.
    p.hi = p.ss > 0.0 ? kui_ratio(p.sc, p.sca, p.sb, p.sta) : -1.0;
}
