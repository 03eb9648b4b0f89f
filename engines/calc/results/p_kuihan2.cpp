// "kuihan2.sik": the stress check at every element boundary of every pile
// row and case, down to the joint where the row has one.
#include "eng_num.h"
#include "cwall_steps.h"
#include "hni.h"
#include "kui_strs.h"
#include "kui_strs_grade.h"
#include "p_cwall.h"

namespace {

void p_point(std::FILE* fp, const kui_jyosu& jy, const kui_pt_rec& p, int i) {
    // The buckling length and l/r of the point's own case.
    // The radius of the axis that governs l/r; a method that checks no axes
    // leaves the section's one radius.
    const double r = profile_at(jy.chk[KUI_CHK_R], i) > 0.0 ? profile_at(jy.chk[KUI_CHK_R], i) : profile_at(jy.r, i);
    sik_put(fp, "%d %f %f %f %f %f %f %f\n", jy.row, p.N, p.M, p.lk * 100, r * 100, p.lr,
            p.sta * 0.001, p.sca * 0.001);
    sik_put(fp, "%f %f %f %f %f %f\n", profile_at(jy.a, i) * 1e4, profile_at(jy.z, i) * 1e6, profile_at(jy.elm.bt, i),
            profile_at(jy.dz, i), p.sc * 0.001, p.sb * 0.001);
    sik_put(fp, "%f %f %f %f %f\n", kui_stored_ratio(p.N, p.hi, kui_pt_use(p)), p.st * 0.001, p.sta_t * 0.001, p.ss * 0.001, p.sta * 0.001);
    int k[KUI_STRS_KT];
    kui_grade_line(p.grade, k);
    sik_put(fp, "%d %d %d %d %d %d %d %d %d %f\n", k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], p.grade.ka);
    // Then the compression flange of an H pile bent about its strong axis
    // (width 0 for none) with its web area over the flange's.
    // (the narrowest over the buckling length, as the check takes it)
    const kui_ltb f = kui_ltb_over(jy.elm, p.l_ltb, kui_ltb_of(jy.elm, i, jy.h_strong != 0));
    // and the flange's lateral-torsional length, the protrusion and the
    // depth 1/beta of the buckling length (m).
    sik_put(fp, "%f %f %f %f %f %f %f\n", p.grade.kb, p.cw_w, f.b, f.aw_ac, p.l_ltb, p.bl_h, p.bl_depth);
}

}  // namespace

void p_kuihan2(cwall_state& st) {
    const gaibu& g = st.g;
    // A method whose analysis left no pile constants has no sections to
    // list; the report generator then stops on the missing file.
    if (!st.hni) return;
    const kui_jyosu* jy = st.hni->kui_jyosu;
    const int rows = g.kui_hon;
    std::FILE* fp = eng_create("kuihan2.sik", "wt");
    const int cases = jy[0].case_n;
    sik_put(fp, "$各断面での応力照査\n");
    sik_put(fp, "%d %d %d\n", g.ouryoku_sw, cases, rows);
    for (int p = 0; p < rows; ++p) sik_put(fp, "%d\n", jy[p].n);
    for (int c = 0; c < cases; ++c) {
        for (int p = 0; p < rows; ++p) {
            if (g.kozo_sw == 0) {
                sik_put(fp, "%s", p == 0 ? "$前杭\n" : "$後杭\n");
            } else {
                sik_put(fp, "$矢板\n");
            }
            const kui_jyosu& j = jy[p];
            // Every case has its block of points; a missing one is a fault
            // of the analysis, not a part of the format.
            if (c >= static_cast<int>(j.kui_pt.size()) || static_cast<int>(j.kui_pt[c].pt.size()) < j.n)
                err_stop("杭の応力照査の結果がありません");
            for (int i = 0; i < j.n; ++i) p_point(fp, j, j.kui_pt[c].pt[i], i);
        }
    }
    close_result(fp, "kuihan2.sik");
}
