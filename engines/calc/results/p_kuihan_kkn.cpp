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

// Reactions and head forces, with the method's record of every pile row.
void p_kkn_hr(std::FILE* fp, const cwall_state& st, int c) {
    const ka_case& ka = st.ka_case;
    const vhm& v = st.hni->vhm[c];
    sik_put(fp, "$  杭反力と杭頭作用力 \n");
    sik_put(fp, "%f %f %f %f %f %f %f\n", ka.H[c], ka.V[c], ka.V[c] * ka.e[c], ka.ana[0][c] * 100,
            ka.ana[1][c] * 100, ka.ana[2][c], ka.ana[3][c]);
    for (int r = 0; r < st.r.hich.n; ++r) {
        sik_put(fp, "%f %f %f\n", v.s_tou[r], v.n_tou[r], v.m_tou[r]);
        const trai_t2& t = *st.trai_t2[c];
        sik_put(fp, "%d %f %f %f %f\n", t.ld_n, t.res_m, t.wall_h, t.res_y, t.res_P);
        p_yaita_loads(fp, t);
        p_kuihan_knre(fp, st.kkn->k_nre[c][r]);
    }
}

}  // namespace

void p_kuihan_kkn(std::FILE* fp, cwall_state& st) {
    if (!st.kkn || !st.hni) err_stop("港研方式の解析結果がありません");
    p_gaibu(fp, st.g);
    p_case_kui(fp, st);
    p_sekkei_jk(fp, st, "$港研方式による反力           設計条件\n", true);
    p_kakuso(fp, st, "$各層での諸常数\n", false, true);
    sik_put(fp, "$***********  検討パターン毎の杭反力データ  *******\n");
    for (int c = 0; c < st.ka_case.n; ++c) {
        p_kui_ecc(fp, st, c);
        p_yaita_elm(fp, st, c);
        p_kkn_hr(fp, st, c);
    }
    p_kui_strs_sec(fp, st, "$ 応力を求める \n");
    p_shiji(fp, st);
    p_neg_f_sec(fp, st);
    p_kui_strs_t(fp, st);
}
