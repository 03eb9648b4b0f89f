// Check driver of the C-type and S-type ground methods: the checks of the
// displacement method on the method's two sections instead of positions
// along the pile. State 0 (the head section before corrosion) is checked in
// p_kui_strs, state 1 (the weakest section after corrosion) in p_kui_strsr,
// both with the maximum moment of their state and the grade above the
// joint. No trace file and no profile pass; the bearing and pile-head
// passes are those of the other methods, and the wall has no curtain plate.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cwall_steps.h"
#include "hni.h"
#include "kkn.h"
#include "kui_strs.h"
#include "nkrkei.h"

namespace {

// Forces and section values of entry e from state s of the row's record.
void put_section(const k_nre& r, int s, int e, double N, double l, p_kui_strs& rec) {
    rec.N[e] = N;
    rec.M[e] = std::fabs(r.mmax_c[s]);
    rec.lk[e] = l;
    rec.r[e] = rnd_keta(std::sqrt(r.i[s] / r.a[s]), 3);
    rec.lr[e] = rnd_keta(l / rec.r[e], 3);
    rec.A[e] = r.a[s];
    rec.Z[e] = 2.0 * r.i[s] / r.d[s];
}

void stress_case(cwall_state& st, int c) {
    const gaibu& g = st.g;
    hni_state& h = *st.hni;
    nkr_alloc_strs(st, c);
    p_kui_strs& s0 = *st.p_kui_strs[c];
    p_kui_strs& s1 = *st.p_kui_strsr[c];
    const int rows = std::min(st.r.hich.n, KUI_ROW_MAX);
    for (int p = 0; p < rows; ++p) {
        s0.kui[p] = s1.kui[p] = p;
        h.kui_jyosu[p].row = p;
        // Both sections take the buckling length of the head section.
        const double l = nkr_buckling_length(g, st.kui_kiso[c]->elm[p], c, p, nullptr);
        const double N = h.vhm[c].n_tou[p];
        const k_nre& r = st.kkn->k_nre[c][p];
        put_section(r, 0, p, N, l, s0);
        put_section(r, 1, p, N, l, s1);
    }
    s0.n = s1.n = rows;
    const int V = nkr_jisin(g, *st.p_ki_case, c);
    st.ka_case.ana[3][c] = V == 1 ? g.hen_a1 : g.hen_a0;
    set_strs(g, V, s0, g.kui_type, 0);
    set_strs(g, V, s1, g.kui_type, 0);
}

}  // namespace

void nkrkei_kkn(cwall_state& st) {
    if (!st.kkn || !st.hni || !st.p_ki_case) err_stop("港研方式の解析結果がありません (nkrkei_kkn)");
    const int cases = nkr_cases(st);
    nkr_alloc_arrays(st, cases);
    for (int c = 0; c < cases; ++c) stress_case(st, c);
    nkr_bearing_pass(st, cases);
    nkr_pile_head(st, cases);  // edge distances now in cm
    nkr_no_curtain_wall(st);
}
