// Stress checks of every case: the section above the joint and the section
// below it, five lines per pile.
#include "kui_strs.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

const p_kui_strs& strs_rec(const std::vector<std::shared_ptr<p_kui_strs>>& tbl, int c) {
    if (c >= static_cast<int>(tbl.size()) || !tbl[c]) err_stop("杭の応力照査の結果がありません");
    return *tbl[c];
}

void p_strs_group(std::FILE* fp, const p_kui_strs& rec) {
    sik_put(fp, "%d\n", rec.n);
    for (int p = 0; p < rec.n; ++p) p_strs_lines(fp, rec, p, false);
}

}  // namespace

void p_strs_lines(std::FILE* fp, const p_kui_strs& s, int p, bool kb_only) {
    // Stresses are kept in kN/m2 and printed in N/mm2.
    sik_put(fp, "%d %f %f %f %f %f %f %f\n", s.kui[p], s.N[p], s.M[p], s.lk[p] * 100, s.r[p] * 100, s.lr[p],
            s.sta[p] * 0.001, s.sca[p] * 0.001);
    sik_put(fp, "%f %f %f %f\n", s.A[p] * 1e4, s.Z[p] * 1e6, s.sc[p] * 0.001, s.sb[p] * 0.001);
    // The tension side against the allowable tensile stress, the compression
    // side against the allowable bending stress.
    sik_put(fp, "%f %f %f %f %f\n", s.hi[p], s.st[p] * 0.001, s.sta_t[p] * 0.001, s.ss[p] * 0.001,
            s.sta[p] * 0.001);
    const int* k = s.kt[p];
    sik_put(fp, " %d %d %d %d %d %d %d %d %d %f\n", k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8],
            s.ka[p]);
    if (kb_only) {
        sik_put(fp, "%f\n", s.kb[p]);
    } else {
        // Then where the section lies (length from the pile head), whether
        // it is the joint, checked with the joint's reduction, the corroded
        // section checked there (mm), and the compression flange width of an
        // H pile whose allowable bending stress is reduced for
        // lateral-torsional buckling (0 for none) with its web area over the
        // flange's.
        const double* d = s.dim[p];
        sik_put(fp, "%f %f %f %d %f %f %f %f %f %f\n", s.kb[p], s.cw_w[p], s.x[p], s.at_joint[p], d[0] * 1000,
                d[1] * 1000, d[2] * 1000, d[3] * 1000, s.ltb[p].b, s.ltb[p].aw_ac);
    }
}

void p_kui_strs_sec(std::FILE* fp, const cwall_state& st, const char* label) {
    const gaibu& g = st.g;
    sik_put(fp, "%s", label);
    std::fflush(fp);
    for (int c = 0; c < st.ka_case.n; ++c) {
        p_chk_head(fp, g, c, kh_uplift(g, c));
        p_strs_group(fp, strs_rec(st.p_kui_strs, c));
        p_strs_group(fp, strs_rec(st.p_kui_strsr, c));
    }
}
