// "kuihan.sik" of Chang's method: the frame of the pile result file with
// the wall's element models before and after corrosion, its loads and the
// closed-form results of both corrosion states, the profiles with their mark
// lists, and at the end the stress checks below the joint.
#include "chn.h"
#include "cwall_steps.h"
#include "kui_strs.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

const hni_state& results(const cwall_state& st) {
    if (!st.hni || !st.chn) err_stop("チャンの方法の計算結果がありません");
    return *st.hni;
}

// Block d: the head forces, the case's loads and both corrosion states.
void p_hr_chn(std::FILE* fp, const cwall_state& st, int c) {
    const ka_case& ka = st.ka_case;
    const vhm& v = results(st).vhm[static_cast<std::size_t>(c)];
    const trai_t2* t = st.trai_t2[c].get();
    if (t == nullptr) err_stop("矢板の荷重表がありません");
    sik_put(fp, "$  杭反力と杭頭作用力 \n");
    sik_put(fp, "%f %f %f %f %f %f %f\n", ka.H[c], ka.V[c], ka.V[c] * ka.e[c], ka.ana[0][c] * 100,
            ka.ana[1][c] * 100, ka.ana[2][c], ka.ana[3][c]);
    for (int r = 0; r < st.r.hich.n; ++r) {
        sik_put(fp, "%f %f %f\n", v.s_tou[r], v.n_tou[r], v.m_tou[r]);
        sik_put(fp, "%d %f %f\n", t->ld_n, t->res_m, t->wall_h);
        p_yaita_loads(fp, *t);
        const c_cne& q = st.chn->cne[static_cast<std::size_t>(c)][r];
        for (int s = 0; s < 2; ++s) {
            sik_put(fp, "%f %f %f\n", q.d[s], q.a[s], q.i[s]);
            sik_put(fp, "%f %f %f %f %f %.10f %f\n", q.kh[s], q.beta[s], q.beta_inv[s], q.p_jiban[s], q.beta_e[s],
                    q.beta_i[s], q.beta_b[s]);
            // Then the ground terms' beta and I and the free length's
            // equivalent I_e (each part with its own E I).
            sik_put(fp, "%f %f %f %f %f %.10f %.10f\n", q.y1[s], q.y3[s], q.y2[s], q.y[s], q.y_beta[s], q.y_i[s],
                    q.y_ie[s]);
            sik_put(fp, "%f %f %f %f\n", t->res_y, t->res_P, q.mmax[s], q.lm[s]);
            sik_put(fp, "%f %f\n", q.mmax_half[s], q.dan_x[s]);
        }
    }
}

// The marks line: the count, then the marks, each followed by one blank.
void p_marks(std::FILE* fp, const kui_ms& ms) {
    std::string line;
    const int k = static_cast<int>(ms.pit[0]);
    char buf[64];
    for (int i = 0; i <= k && i < static_cast<int>(ms.pit.size()); ++i) {
        std::snprintf(buf, sizeof buf, "%.0f ", ms.pit[i]);
        line += buf;
    }
    sik_put(fp, "%s\n", line.c_str());
}

// Block e: the profile of every pile row.
void p_ms_chn(std::FILE* fp, const cwall_state& st, int c) {
    const vhm& v = results(st).vhm[static_cast<std::size_t>(c)];
    sik_put(fp, "$最大モーメントと１ｍおきのＭ，Ｓ \n");
    sik_put(fp, "%d\n", st.p_kui_strs[c] ? st.p_kui_strs[c]->n : st.r.hich.n);
    for (int r = 0; r < st.r.hich.n; ++r) {
        const kui_ms& ms = v.ms[r];
        sik_put(fp, "%d %d\n", r + 1, ms.n);
        p_marks(fp, ms);
        for (int i = 0; i < ms.n; ++i) sik_put(fp, "%f %f %f\n", ms.x[i], ms.mom[i], ms.sen[i]);
        sik_put(fp, "%f %f\n", ms.x[ms.n], ms.mom[ms.n]);
    }
}

}  // namespace

void p_kuihan_chn(std::FILE* fp, cwall_state& st) {
    results(st);
    p_gaibu(fp, st.g);
    p_case_kui(fp, st);
    p_sekkei_jk(fp, st, "$チャンの方法による反力　　　設計条件\n", true);
    p_kakuso(fp, st, "$各層での諸常数\n", false, true);
    sik_put(fp, "$***********  検討パターン毎の杭反力データ  *******\n");
    for (int c = 0; c < st.ka_case.n; ++c) {
        p_kui_ecc(fp, st, c);
        p_yaita_elm(fp, st, c);
        p_hr_chn(fp, st, c);
        p_ms_chn(fp, st, c);
    }
    p_kui_strs_sec(fp, st, "$ 応力を求める \n");
    p_shiji(fp, st);
    p_neg_f_sec(fp, st);
    p_kui_strs_t(fp, st);
}
