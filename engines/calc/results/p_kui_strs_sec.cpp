// Stress checks of every case: the section above the joint and the section
// below it, five lines per pile.
#include <type_traits>

#include "Kui_strs_record.h"
#include "kui_strs.h"
#include "kui_strs_grade.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

const p_kui_strs& strs_rec(const std::vector<std::shared_ptr<p_kui_strs>>& tbl, int c) {
    if (c >= static_cast<int>(tbl.size()) || !tbl[c]) err_stop("杭の応力照査の結果がありません");
    return *tbl[c];
}

// The units of the file: the check keeps stresses in kN/m2 and lengths in m.
constexpr double KN_M2_TO_N_MM2 = 0.001;
constexpr double M_TO_CM = 100;
constexpr double M2_TO_CM2 = 1e4;
constexpr double M3_TO_CM3 = 1e6;
constexpr double M_TO_MM = 1000;
static_assert(std::extent_v<decltype(p_kui_strs::dim), 1> == KUI_STRS_DIM);

// Entry p of a check as the file holds it. The compression side is checked
// against the allowable bending stress, which its line repeats; the section
// below the joint of the sheet-pile methods' last section gives kb alone on
// the fifth line.
Kui_strs_record strs_record_of(const p_kui_strs& s, int p, bool kb_only) {
    Kui_strs_record r;
    r.fifth = kb_only ? KUI_STRS_KB_ONLY : KUI_STRS_FULL;
    r.kui = s.kui[p];
    r.N = s.N[p];
    r.M = s.M[p];
    r.lk = s.lk[p] * M_TO_CM;
    r.r = s.r[p] * M_TO_CM;
    r.lr = s.lr[p];
    r.sta = s.sta[p] * KN_M2_TO_N_MM2;
    r.sca = s.sca[p] * KN_M2_TO_N_MM2;
    r.A = s.A[p] * M2_TO_CM2;
    r.Z = s.Z[p] * M3_TO_CM3;
    r.sc = s.sc[p] * KN_M2_TO_N_MM2;
    r.sb = s.sb[p] * KN_M2_TO_N_MM2;
    r.hi = kui_stored_ratio(s.N[p], s.hi[p], kui_strs_use(s, p));
    r.st = s.st[p] * KN_M2_TO_N_MM2;
    r.sta_t = s.sta_t[p] * KN_M2_TO_N_MM2;
    r.ss = s.ss[p] * KN_M2_TO_N_MM2;
    r.sta_ss = s.sta[p] * KN_M2_TO_N_MM2;
    kui_grade_line(s.grade[p], r.kt);
    r.ka = s.grade[p].ka;
    r.kb = s.grade[p].kb;
    r.cw_w = s.cw_w[p];
    r.x = s.x[p];
    r.at_joint = s.at_joint[p];
    for (int i = 0; i < KUI_STRS_DIM; ++i) r.dim[i] = s.dim[p][i] * M_TO_MM;
    r.ltb_b = s.ltb[p].b;
    r.ltb_awac = s.ltb[p].aw_ac;
    // A section of one radius (the sheet-pile methods give no other) has r
    // about both axes.
    const kui_blen& b = s.bl[p];
    r.lk_plane = b.plane * M_TO_CM;
    r.lk_row = b.row * M_TO_CM;
    r.r_plane = (s.r_plane[p] > 0.0 ? s.r_plane[p] : s.r[p]) * M_TO_CM;
    r.r_row = (s.r_row[p] > 0.0 ? s.r_row[p] : s.r[p]) * M_TO_CM;
    r.ltb_l = s.ltb[p].b > 0.0 ? s.ltb[p].l * M_TO_CM : b.ltb * M_TO_CM;
    r.bl_h = b.h;
    r.bl_depth = b.depth;
    r.bl_top = b.top;
    r.bl_sum = b.sum;
    r.bl_beta = b.beta;
    static_assert(KUI_BLEN_LAYERS == KUI_STRS_BL_MAX);
    for (int i = 0; i < b.n; ++i) r.bl_l[i] = b.l[i], r.bl_b[i] = b.b[i];
    return r;
}

void p_strs_group(std::FILE* fp, const p_kui_strs& rec) {
    sik_put(fp, "%d\n", rec.n);
    for (int p = 0; p < rec.n; ++p) p_strs_lines(fp, rec, p, false);
}

}  // namespace

void p_strs_lines(std::FILE* fp, const p_kui_strs& s, int p, bool kb_only) {
    put_kui_strs_record(strs_record_of(s, p, kb_only),
                        [fp](const char* format, auto value) { sik_put(fp, format, value); });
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
