// Check driver of the C-type and S-type ground methods: the checks of the
// displacement method on the wall's own sections instead of a profile.
// State 0 (before corrosion) is checked in p_kui_strs with the maximum
// moment of its state on the section, and with the grade, where it lies. p_kui_strsr holds the section that
// governs after corrosion, each section with its own grade: above the
// ground every section at its own largest moment from the statics of the
// loads above it, below the ground the maximum moment on every section
// between the ground and the first zero of the moment (where the method
// puts the maximum, and the one depth it gives no other moment for). No
// trace file and no profile pass; the bearing and pile-head passes are
// those of the other methods, and the wall has no curtain plate.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cwall_steps.h"
#include "hni.h"
#include "kajyu_set.h"
#include "kkn.h"
#include "kui_strs.h"
#include "nkrkei.h"

namespace {

// Forces and section values of entry e from state s of the row's record.
void put_section(const k_nre& r, int s, int e, double N, double l, p_kui_strs& rec) {
    rec.N[e] = N;
    rec.M[e] = std::fabs(r.mmax_c[s]);
    rec.lk[e] = l;
    rec.r[e] = rnd_keta(std::sqrt(r.i[s] / r.a[s]), KUI_R_DECIMALS);
    rec.lr[e] = rnd_keta(l / rec.r[e], 3);
    rec.A[e] = r.a[s];
    rec.Z[e] = 2.0 * r.i[s] / r.d[s];
}

// The corroded pipe of element u, as the page names the section checked.
void put_pipe_dims(const kui_elm& e, int u, int p, p_kui_strs& rec) {
    rec.dim[p][0] = e.d[u];
    rec.dim[p][1] = e.t[u];
    rec.dim[p][2] = rec.dim[p][3] = 0.0;
}

// One candidate section: element u of the wall after corrosion at moment M.
struct kkn_cand {
    int u;
    double M;
    double x;  // length from the pile head where the check stands
};

// Largest |M| from statics over the part of the wall between heights lo and
// hi above the ground: M is piecewise smooth between load heights, so its
// ends and every load height between them are enough; segments are
// sampled finely as well, a distributed pressure makes M a cubic there.
double largest_above(const gaibu& g, const trai_t2& t, double lo, double hi) {
    std::vector<double> ys{lo, hi};
    for (int i = 0; i < t.ld_n && i < TRAI_LOAD_MAX; ++i) {
        if (t.ld_y[i] > lo && t.ld_y[i] < hi) ys.push_back(t.ld_y[i]);
    }
    constexpr int STEPS = 20;
    for (int k = 1; k < STEPS; ++k) ys.push_back(lo + (hi - lo) * k / STEPS);
    double best = 0.0;
    for (double y : ys) best = std::max(best, std::fabs(kkn_wall_moment(t, y, g.kui_kan, g.dosit_ten)));
    return best;
}

// Sections of row p after corrosion (element model A of the case) that the
// check takes: each element above the ground at its largest moment from
// statics, and each element reaching into the zone from the ground down
// to the first zero of the moment at the maximum moment.
std::vector<kkn_cand> candidates(const cwall_state& st, const kui_elm& A, const k_nre& r, const trai_t2& t) {
    std::vector<kkn_cand> out;
    const double ground = A.tosyutu;
    const double zone = ground + std::max(r.lm1[1], r.lm[1]);
    double s = 0.0;
    for (int u = 0; u < A.n; ++u) {
        const double top = s;
        s += A.hh[u];
        if (top < ground) {
            const double lo = std::max(ground - s, 0.0), hi = ground - top;
            out.push_back({u, largest_above(st.g, t, lo, hi), std::min(s, ground)});
        }
        if (s > ground && top < zone) out.push_back({u, std::fabs(r.mmax_c[1]), std::max(top, ground)});
    }
    return out;
}

// The check of one candidate in entry p of rec with the grade of where it
// lies.
void check_cand(cwall_state& st, int V, const kui_elm& A, const kkn_cand& k, int p, double N, double l,
                p_kui_strs& rec) {
    const gaibu& g = st.g;
    rec.kui[p] = p;
    rec.N[p] = N;
    rec.M[p] = k.M;
    rec.lk[p] = l;
    rec.r[p] = rnd_keta(std::sqrt(A.ii[k.u] / A.a[k.u]), KUI_R_DECIMALS);
    rec.lr[p] = rnd_keta(l / rec.r[p], 3);
    rec.A[p] = A.a[k.u];
    rec.Z[p] = 2.0 * A.ii[k.u] / A.d[k.u];
    rec.x[p] = k.x;
    rec.at_joint[p] = 0;
    put_pipe_dims(A, k.u, p, rec);
    double end = 0.0;
    for (int u = 0; u <= k.u; ++u) end += A.hh[u];
    const bool lower = g.tugite_umu[p] != 0 && end > st.r.hich.tugite[p];
    set_strs_entry(g, V, rec, lower ? g.kui_type2[p] : g.kui_type[p], 0, p);
}

// The section before corrosion where the maximum moment lies (lm below the
// ground on model B), in entry p of rec with the grade of the part it lies
// in. Returns that grade.
int at_mmax_before(const cwall_state& st, const kui_elm& B, double lm, int p, double l, p_kui_strs& rec) {
    const gaibu& g = st.g;
    const double x = std::min(B.tosyutu + lm, B.zentyo);
    double s = 0.0;
    int u = 0;
    for (; u + 1 < B.n; ++u) {
        if (s + B.hh[u] > x) break;
        s += B.hh[u];
    }
    if (B.n <= 0) return g.kui_type[p];
    rec.r[p] = rnd_keta(std::sqrt(B.ii[u] / B.a[u]), KUI_R_DECIMALS);
    rec.lr[p] = rnd_keta(l / rec.r[p], 3);
    rec.A[p] = B.a[u];
    rec.Z[p] = 2.0 * B.ii[u] / B.d[u];
    rec.x[p] = x;
    put_pipe_dims(B, u, p, rec);
    const bool lower = g.tugite_umu[p] != 0 && s + B.hh[u] > st.r.hich.tugite[p] + 1e-9 &&
                       s >= st.r.hich.tugite[p] - 1e-9;
    return lower ? g.kui_type2[p] : g.kui_type[p];
}

void stress_case(cwall_state& st, int c) {
    const gaibu& g = st.g;
    hni_state& h = *st.hni;
    nkr_alloc_strs(st, c);
    p_kui_strs& s0 = *st.p_kui_strs[c];
    p_kui_strs& s1 = *st.p_kui_strsr[c];
    const int rows = std::min(st.r.hich.n, KUI_ROW_MAX);
    const int V = nkr_jisin(g, *st.p_ki_case, c);
    const trai_t2* t = st.trai_t2[c].get();
    if (t == nullptr) err_stop("矢板の荷重表がありません");
    int grade0[KUI_ROW_MAX];
    for (int p = 0; p < KUI_ROW_MAX; ++p) grade0[p] = g.kui_type[p];
    for (int p = 0; p < rows; ++p) {
        s0.kui[p] = s1.kui[p] = p;
        h.kui_jyosu[p].row = p;
        // Every section takes the buckling length of the head section.
        const kui_elm& A = st.kui_kiso[c]->elm[p];
        const kui_blen bl = nkr_buckling_lengths(g, A, c, p, nullptr);
        const double l = bl.plane;
        const double N = h.vhm[c].n_tou[p];
        const k_nre& r = st.kkn->k_nre[c][p];
        put_section(r, 0, p, N, l, s0);
        grade0[p] = at_mmax_before(st, st.kui_kiso[c]->elm0[p], r.lm[0], p, l, s0);
        // The weakest section of the upper zone at the maximum moment
        // stands only for a wall whose element model holds no section.
        put_section(r, 1, p, N, l, s1);
        s1.n = p + 1;
        set_strs_entry(g, V, s1, g.kui_type[p], 0, p);
        bool any = false;
        for (const kkn_cand& k : candidates(st, A, r, *t)) {
            p_kui_strs trial = s1;
            check_cand(st, V, A, k, p, N, l, trial);
            if (!any || kui_strs_use(trial, p) > kui_strs_use(s1, p)) s1 = trial;
            any = true;
        }
        s0.bl[p] = s1.bl[p] = bl;
    }
    s0.n = s1.n = rows;
    st.ka_case.ana[3][c] = V == 1 ? g.hen_a1 : g.hen_a0;
    set_strs(g, V, s0, grade0, 0);
}

}  // namespace

void nkrkei_kkn(cwall_state& st) {
    if (!st.kkn || !st.hni || !st.p_ki_case) err_stop("港研方式の解析結果がありません");
    const int cases = nkr_cases(st);
    nkr_alloc_arrays(st, cases);
    for (int c = 0; c < cases; ++c) stress_case(st, c);
    nkr_bearing_pass(st, cases);
    nkr_pile_head(st, cases);  // edge distances now in cm
    nkr_no_curtain_wall(st);
}
