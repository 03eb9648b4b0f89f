// Dump "m_var_3.qqq" of the displacement method after its first pass: the
// case-kind table, every case's pile model (element lists of both records,
// head springs, group flexibility, member loads) and the case resultants.
// No program reads it; it lets a run be inspected afterwards.
#include <cstdio>

#include "hni.h"

namespace {

void put_elements(std::FILE* fp, const kui_elm& r) {
    std::fprintf(fp, "%d %d %d %f %f %f %f %f\n", r.n, r.sentan, r.jiban_no, r.tosyutu, r.zentyo,
                 r.kui_a, r.min_d, r.haba);
    for (int i = 0; i < r.n; ++i) {
        std::fprintf(fp, "%f %f %f %21.18f %f %f %21.18f\n", r.e[i], r.d[i], r.a[i], r.ii[i],
                     r.hh[i], r.kk[i], r.bt[i]);
    }
}

void put_loads(std::FILE* fp, const tskj& t) {
    std::fprintf(fp, "%d\n", t.n);
    for (int i = 0; i < t.n; ++i) {
        std::fprintf(fp, "%d %f %f %f %f\n", t.sw[i], t.x[i][0], t.x[i][1], t.q[i][0], t.q[i][1]);
    }
}

}  // namespace

void p_mvar3(const hni_state& st) {
    std::FILE* fp = eng_create("m_var_3.qqq", "w");
    const int nc = st.g.case_cnt;
    std::fprintf(fp, "%d %d %d\n", nc, st.g.jbu_case_cnt, st.hich.n);
    for (int f = 0; f < nc; ++f) {
        std::fprintf(fp, "%d %d %d %d\n", f, st.ki_kind[f], st.ki_side[f], st.case_no[f]);
    }
    for (int f = 0; f < nc; ++f) {
        const kui_kiso& k = st.kui_kiso[f];
        std::fprintf(fp, "%d\n", f);
        for (int e = 0; e < st.hich.n; ++e) {
            std::fprintf(fp, "%d\n", e);
            put_elements(fp, k.elm[e]);
            put_elements(fp, k.elm0[e]);
            std::fprintf(fp, "%21.18f %21.18f %21.18f %21.18f %21.18f %21.18f\n", k.kk[e][0],
                         k.kk[e][1], k.kk[e][2], k.kk[e][3], k.kv[e], k.kv_e[e]);
            put_loads(fp, st.ckuikj[f].kj[e]);
        }
        for (int i = 0; i < 9; ++i) std::fprintf(fp, i == 0 ? "%21.18f" : " %21.18f", k.gun_inv[i]);
        std::fprintf(fp, "\n");
    }
    for (int f = 0; f < nc; ++f) std::fprintf(fp, "%d %f %f %f\n", f, st.V[f], st.H[f], st.M[f]);
    std::fclose(fp);
}
