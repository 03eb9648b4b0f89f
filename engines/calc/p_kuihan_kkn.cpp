// "kuihan.sik" of the C-type and S-type ground methods: the sheet-pile file
// of Chang's method with the records of the standard-curve method in place
// of Chang's, and no moment profile.
#include <cstdio>

#include "cwall_steps.h"
#include "hni.h"
#include "kkn.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

// The five values of every element of an element model, after its count.
void p_elm5(std::FILE* fp, const kui_elm& e) {
    sik_put(fp, "%d\n", e.n);
    for (int i = 0; i < e.n; ++i) sik_put(fp, "%f %f %f %f %f\n", e.hh[i], e.d[i], e.ii[i], e.kk[i], e.bt[i]);
}

// Element models of every pile row: before corrosion, then after it.
void p_kkn_elm(std::FILE* fp, const cwall_state& st, int c) {
    const kui_kiso& k = *st.kui_kiso[c];
    sik_put(fp, "$kui_elm.h  L,Kh,β\n");
    for (int r = 0; r < st.r.hich.n; ++r) {
        sik_put(fp, "$第 %d 列の杭\n", r);
        p_elm5(fp, k.elm0[r]);
        p_elm5(fp, k.elm[r]);
    }
}

// The loads of the case on one pile: their count and sums, then one line
// per concentrated load.
void p_kkn_loads(std::FILE* fp, const trai_t2& t) {
    sik_put(fp, "%d %f %f %f %f\n", t.ld_n, t.res_m, t.wall_h, t.res_y, t.res_P);
    for (int i = 0; i < t.ld_n; ++i)
        sik_put(fp, "%d %f %f %f %f %f\n", t.ld_kind[i], t.ld_r[i], t.ld_y[i], t.ld_P[i], t.ld_c[i],
                t.ld_m[i]);
}

// Reactions and head forces, with the method's record of every pile row.
void p_kkn_hr(std::FILE* fp, const cwall_state& st, int c) {
    const ka_case& ka = st.ka_case;
    const vhm& v = st.hni->vhm[c];
    sik_put(fp, "$  杭反力と杭頭作用力 \n");
    sik_put(fp, "%f %f %f %f %f %f %f\n", ka.H[c], ka.V[c], ka.V[c] * ka.e[c], ka.ana[0][c] * 100,
            ka.ana[1][c] * 100, ka.ana[2][c], ka.ana[3][c]);
    for (int r = 0; r < st.r.hich.n; ++r) {
        sik_put(fp, "%f %f %f\n", v.s_tou[r], v.n_tou[r], v.m_tou[r]);
        p_kkn_loads(fp, *st.trai_t2[c]);
        p_kuihan_knre(fp, st.kkn->k_nre[c][r]);
    }
}

// The stress checks of the weakest section again, with the numerator of
// the long-column formula alone on the last line.
void p_kkn_strs_t(std::FILE* fp, const cwall_state& st) {
    sik_put(fp, "$ 応力を求める(継手以降) \n");
    for (int c = 0; c < st.ka_case.n; ++c) {
        if (c >= static_cast<int>(st.p_kui_strs.size()) || !st.p_kui_strs[c] || !st.p_kui_strsr[c])
            err_stop("杭の応力照査の結果がありません (p_kuihan_kkn)");
        p_chk_head(fp, st.g, c, kh_uplift(st.g, c));
        sik_put(fp, "%d\n", st.p_kui_strs[c]->n);
        const p_kui_strs& r = *st.p_kui_strsr[c];
        for (int p = 0; p < r.n; ++p) p_strs_lines(fp, r, p, true);
    }
}

}  // namespace

void p_kuihan_kkn(std::FILE* fp, cwall_state& st) {
    if (!st.kkn || !st.hni) err_stop("港研方式の解析結果がありません (p_kuihan_kkn)");
    p_gaibu(fp, st.g);
    p_case_kui(fp, st);
    p_sekkei_jk(fp, st, "$港研方式による反力           設計条件\n", true);
    p_kakuso(fp, st, "$各層での諸常数\n", false, true);
    sik_put(fp, "$***********  検討パターン毎の杭反力データ  *******\n");
    for (int c = 0; c < st.ka_case.n; ++c) {
        p_kui_ecc(fp, st, c);
        p_kkn_elm(fp, st, c);
        p_kkn_hr(fp, st, c);
    }
    p_kui_strs_sec(fp, st, "$ 応力を求める \n");
    p_shiji(fp, st);
    p_neg_f_sec(fp, st);
    p_kkn_strs_t(fp, st);
}
