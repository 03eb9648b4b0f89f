// Check driver of Chang's method (kei_sw 2): the pile stresses at the
// maximum moment or at the section above the ground that its own moment
// uses most, and below the joint (at the joint or at the largest moment
// below it), the stresses along the wall, the bearing
// capacity of the steel pipe with negative skin friction, the pile head and
// the (absent) curtain wall, on the results the analysis left in vhm and
// the pile constants. No curtain-plate weight is carried by the wall.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "chn.h"
#include "cwall_steps.h"
#include "kui_strs.h"
#include "nkrkei.h"

namespace {

const vhm& vhm_of(const cwall_state& st, int c) { return st.hni->vhm[static_cast<std::size_t>(c)]; }

struct section_iad {
    double I = 0, A = 0, D = 0;
};

section_iad section_at(double x, const kui_elm& e) {
    section_iad s;
    // A section at the tip takes the last element's properties; one beyond
    // the pile still stops the run.
    get_iad(x <= e.zentyo ? std::min(x + 0.01, e.zentyo) : x + 0.01, e, s.I, s.A, s.D);
    return s;
}

// The largest moment of row p below its joint, as a length from the pile
// head: the points of the profile (which counts from the superstructure
// top) and the extreme in the ground. found stays false when none lies below.
struct lower_max {
    double x = 0.0, M = 0.0;
    bool found = false;
};

lower_max largest_below(const gaibu& g, const vhm& v, int p, double joint) {
    lower_max best;
    auto consider = [&](double x, double M) {
        if (x <= joint) return;
        if (!best.found || std::fabs(M) > std::fabs(best.M)) best = {x, M, true};
    };
    consider(g.jbu_ten + v.mmax_x[p], v.mmax[p]);
    const kui_ms& ms = v.ms[p];
    const int n = std::min({ms.n, static_cast<int>(ms.x.size()), static_cast<int>(ms.mom.size())});
    for (int i = 0; i < n; ++i) consider(g.jbu_ten + ms.x[i], ms.mom[i]);
    return best;
}

// The two check sections of pile row p in case c, and the largest moment
// below the joint in `below`.
void check_sections(cwall_state& st, int c, int p, p_kui_strs& below) {
    const gaibu& g = st.g;
    const vhm& v = vhm_of(st, c);
    const kui_elm& e = st.kui_kiso[static_cast<std::size_t>(c)]->elm[p];
    const kui_elm& e0 = st.kui_kiso[0]->elm[p];
    kui_jyosu& jy = st.hni->kui_jyosu[p];
    p_kui_strs& s0 = *st.p_kui_strs[c];
    p_kui_strs& s1 = *st.p_kui_strsr[c];
    s0.kui[p] = s1.kui[p] = p;
    jy.row = p;

    // Section 0 at Chang's maximum moment, with the larger of the two extremes.
    const section_iad a = section_at(g.jbu_ten + v.mmax_x[p], e0);
    s0.N[p] = v.n_tou[p];
    s0.M[p] = std::fmax(std::fabs(v.mmax_t[p]), std::fabs(v.mmax[p]));
    s0.bl[p] = nkr_buckling_lengths(g, e, c, p, nullptr);
    s0.lk[p] = s0.bl[p].plane;
    jy.bl = s0.bl[p];
    s0.r[p] = rnd_keta(std::sqrt(a.I / a.A), KUI_R_DECIMALS);
    s0.lr[p] = rnd_keta(s0.lk[p] / s0.r[p], 3);
    s0.A[p] = a.A;
    s0.Z[p] = 2.0 * a.I / a.D;
    s0.cw_w[p] = 0.0;
    s0.x[p] = g.jbu_ten + v.mmax_x[p];
    for (int u = 0; u < jy.n; ++u) {
        // One check takes the plane's length: an H section with the smaller
        // of its two radii (the pile constants keep the one along the row
        // and the one of bending), as a column buckles about its weak axis.
        const double r_bend = u < static_cast<int>(jy.r_bend.size()) ? jy.r_bend[static_cast<std::size_t>(u)] : jy.r[u];
        jy.r[u] = rnd_keta(std::min(jy.r[u], r_bend), KUI_R_DECIMALS);
        jy.chk[KUI_CHK_LK][u] = s0.lk[p];
        jy.chk[KUI_CHK_LR][u] = rnd_keta(s0.lk[p] / jy.r[u], 3);
        for (const int k : {KUI_CHK_R, KUI_CHK_LTB}) {
            if (static_cast<int>(jy.chk[k].size()) <= u) jy.chk[k].resize(static_cast<std::size_t>(u) + 1, 0.0);
        }
        jy.chk[KUI_CHK_R][u] = jy.r[u];
        jy.chk[KUI_CHK_LTB][u] = s0.lk[p];
    }
    if (g.tugite_umu[p] == 0) return;
    // The part below the joint belongs to the same column: its checks take
    // the wall's buckling length as the section above does.
    const double tj = st.r.hich.tugite[p];
    const section_iad j = section_at(tj, e0);
    s1.N[p] = v.n_tou[p];
    s1.M[p] = std::fabs(v.m_tugi[p]);
    s1.lk[p] = s0.lk[p];
    s1.bl[p] = s0.bl[p];
    s1.r[p] = rnd_keta(std::sqrt(j.I / j.A), KUI_R_DECIMALS);
    s1.lr[p] = rnd_keta(s1.lk[p] / s1.r[p], 3);
    s1.A[p] = j.A;
    s1.Z[p] = 2.0 * j.I / j.D;
    s1.x[p] = tj;
    s1.at_joint[p] = 1;
    const lower_max low = largest_below(g, v, p, tj);
    if (!low.found) return;
    const section_iad b = section_at(low.x, e0);
    below.kui[p] = p;
    below.N[p] = v.n_tou[p];
    below.M[p] = std::fabs(low.M);
    below.lk[p] = s0.lk[p];
    below.bl[p] = s0.bl[p];
    below.r[p] = rnd_keta(std::sqrt(b.I / b.A), KUI_R_DECIMALS);
    below.lr[p] = rnd_keta(below.lk[p] / below.r[p], 3);
    below.A[p] = b.A;
    below.Z[p] = 2.0 * b.I / b.D;
    below.x[p] = low.x;
}

// One moment extreme of the profile, met in the element whose ends hold its
// position (both ends included).
struct extreme {
    double x, m;
    bool in(double s_prev, double s) const { return s_prev <= x && x <= s; }
};

// The moments at the element tops as the stress checks take them: the
// larger of each element's two ends, and the extremes in the elements that
// hold them. No curtain-plate weight.
void profile_pass(cwall_state& st, int c, int p) {
    const gaibu& g = st.g;
    kui_jyosu& jy = st.hni->kui_jyosu[p];
    if (c >= static_cast<int>(jy.kui_pt.size())) return;
    auto& pts = jy.kui_pt[static_cast<std::size_t>(c)].pt;
    const kui_elm& e0 = st.kui_kiso[0]->elm[p];
    const extreme first{g.jbu_ten + jy.mmax_t_x[c], jy.mmax_t[c]};
    const extreme second{jy.mmax_x[c], jy.mmax[c]};
    int met = 0;
    double s = 0.0;
    for (int u = 0; u < jy.n && u + 1 < static_cast<int>(pts.size()); ++u) {
        const double s_prev = s;
        s += e0.hh[u];
        kui_pt_rec& pt = pts[u];
        pt.m_next = 0;
        if (std::fabs(pts[u + 1].M) > std::fabs(pt.M)) {
            pt.M = pts[u + 1].M;
            pt.m_next = 1;
        }
        const extreme* x = met == 0 ? &first : met == 1 ? &second : nullptr;
        if (x != nullptr && x->in(s_prev, s)) {
            if (std::fabs(x->m) > pt.M) pt.M = std::fabs(x->m);
            ++met;
        }
        pt.cw_w = 0.0;
    }
}

// Element u of model e and the grade of the part it lies in.
struct chn_elm_at {
    int u = -1;
    int grade = 0;
};

int grade_of(const cwall_state& st, const kui_elm& e, int u, int p) {
    const gaibu& g = st.g;
    double top = 0.0;
    for (int k = 0; k < u; ++k) top += e.hh[k];
    const bool lower = g.tugite_umu[p] != 0 && top >= st.r.hich.tugite[p] - 1e-9;
    return lower ? g.kui_type2[p] : g.kui_type[p];
}

// The element that holds the length x from the head: with `upper` the one
// whose end reaches x (the upper side of a boundary at x), else the one
// that begins at or above x and ends below it.
chn_elm_at element_at(const cwall_state& st, const kui_elm& e, double x, bool upper, int p) {
    chn_elm_at a;
    double s = 0.0;
    for (int u = 0; u < e.n; ++u) {
        s += e.hh[u];
        if (upper ? s >= x - 1e-9 : s > x + 1e-9) {
            a.u = u;
            break;
        }
    }
    if (a.u < 0 && e.n > 0) a.u = e.n - 1;
    if (a.u >= 0) a.grade = grade_of(st, e, a.u, p);
    return a;
}

// The corroded pipe of element u, as the page names the section checked.
void put_elm_dims(const kui_elm& e, int u, int p, p_kui_strs& rec) {
    rec.dim[p][0] = e.d[u];
    rec.dim[p][1] = e.t[u];
    rec.dim[p][2] = rec.dim[p][3] = 0.0;
}

// Entry p of rec as element u of e at moment M and position x.
void put_elm(const kui_elm& e, int u, double M, double x, int p, p_kui_strs& rec) {
    put_elm_dims(e, u, p, rec);
    rec.M[p] = M;
    rec.r[p] = rnd_keta(std::sqrt(e.ii[u] / e.a[u]), KUI_R_DECIMALS);
    rec.lr[p] = rnd_keta(rec.lk[p] / rec.r[p], 3);
    rec.A[p] = e.a[u];
    rec.Z[p] = 2.0 * e.ii[u] / e.d[u];
    rec.x[p] = x;
    rec.at_joint[p] = 0;
}

// Largest |M| of the protruding part between the lengths lo and hi from the
// head, from the statics of the loads above (the profile's own forces): its
// ends, every point-load height between them and a fine grid for the
// distributed pressures.
double largest_free(const cwall_state& st, int c, const kui_elm& A, double N0, double lo, double hi) {
    const gaibu& g = st.g;
    const chn_loads& q = st.chn->loads[static_cast<std::size_t>(c)];
    const double lg = A.tosyutu - g.jbu_ten;
    std::vector<double> xs{lo, hi};
    for (const auto* set : {&q.shu1_h, &q.shu2_h})
        for (double h : *set) {
            const double x = A.tosyutu - h;  // length from the head
            if (x > lo && x < hi) xs.push_back(x);
        }
    constexpr int STEPS = 20;
    for (int k = 1; k < STEPS; ++k) xs.push_back(lo + (hi - lo) * k / STEPS);
    double best = 0.0;
    for (double x : xs) best = std::max(best, std::fabs(chn_gauss(q, N0, 0.0, 0.0, x - g.jbu_ten, lg, g.jbu_ten).mom));
    return best;
}

// Section 0 of row p takes the check that uses the most of its allowable
// stress among Chang's maximum on the section on either side of it (both
// where it lies exactly at a joint or a zone boundary, each with its own
// grade) and every section above the ground at its own largest moment.
void governing_section0(cwall_state& st, int c, int V, int p) {
    const gaibu& g = st.g;
    p_kui_strs& s0 = *st.p_kui_strs[c];
    const kui_elm& A = st.kui_kiso[static_cast<std::size_t>(c)]->elm[p];
    const double N0 = s0.N[p];
    // The first candidate (the section holding the maximum, from above)
    // replaces the record's own, whose section and grade may lie on the two
    // sides of a joint at the maximum.
    bool any = false;
    auto consider = [&](int u, int grade, double M, double x) {
        if (u < 0 || !(A.a[u] > 0.0) || !(A.d[u] > 0.0)) return;
        p_kui_strs trial = s0;
        put_elm(A, u, M, x, p, trial);
        set_strs_entry(g, V, trial, grade, 0, p);
        if (!any || kui_strs_use(trial, p) > kui_strs_use(s0, p)) s0 = trial;
        any = true;
    };
    const double xm = s0.x[p], Mm = s0.M[p];
    for (bool upper : {true, false}) {
        const chn_elm_at a = element_at(st, A, xm, upper, p);
        consider(a.u, a.grade, Mm, xm);
    }
    double s = 0.0;
    for (int u = 0; u < A.n && s < A.tosyutu; ++u) {
        const double top = s;
        s += A.hh[u];
        const double bot = std::min(s, A.tosyutu);
        consider(u, grade_of(st, A, u, p), largest_free(st, c, A, N0, top, bot), bot);
    }
}

void stress_pass(cwall_state& st, int c) {
    gaibu& g = st.g;
    const int rows = st.r.hich.n;
    nkr_alloc_strs(st, c);
    p_kui_strs below{};
    for (int p = 0; p < rows; ++p) {
        check_sections(st, c, p, below);
        // The joint's section is the one below it; the largest moment
        // below the joint lies in the lower part too.
        const kui_elm& A = st.kui_kiso[static_cast<std::size_t>(c)]->elm[p];
        p_kui_strs& s1 = *st.p_kui_strsr[c];
        if (g.tugite_umu[p] != 0) put_elm_dims(A, element_at(st, A, s1.x[p], false, p).u, p, s1);
        if (below.kui[p] == p && below.A[p] > 0.0) put_elm_dims(A, element_at(st, A, below.x[p], false, p).u, p, below);
    }
    st.p_kui_strs[c]->n = st.p_kui_strsr[c]->n = below.n = rows;
    for (int p = 0; p < rows; ++p) profile_pass(st, c, p);

    const int V = nkr_jisin(g, *st.p_ki_case, c);
    st.ka_case.ana[3][c] = V == 1 ? g.hen_a1 : g.hen_a0;
    // Chang's maximum moment may lie below the joint: the section there
    // takes the grade of the part it lies in, as its properties do.
    int grade0[KUI_ROW_MAX];
    for (int p = 0; p < KUI_ROW_MAX; ++p) {
        const bool lower = p < rows && g.tugite_umu[p] != 0 && st.p_kui_strs[c]->x[p] > st.r.hich.tugite[p];
        grade0[p] = lower ? g.kui_type2[p] : g.kui_type[p];
    }
    set_strs(g, V, *st.p_kui_strs[c], grade0, 0);
    for (int p = 0; p < rows; ++p) governing_section0(st, c, V, p);
    set_strs(g, V, *st.p_kui_strsr[c], g.kui_type2, 1);
    set_strs(g, V, below, g.kui_type2, 0);
    nkr_pick_below(g, rows, *st.p_kui_strsr[c], below);
    for (int p = 0; p < rows; ++p) {
        kui_jyosu& jy = st.hni->kui_jyosu[p];
        const kui_elm& e0 = st.kui_kiso[0]->elm[p];
        double s = 0.0;
        for (int u = 0; u < jy.n; ++u) {
            s += e0.hh[u];
            set_strs2(V, jy, s <= st.r.hich.tugite[p] ? g.kui_type[p] : g.kui_type2[p], c, u);
        }
    }
}

// The writers print the profile only down to the joint.
void cut_at_joint(cwall_state& st) {
    for (int p = 0; p < st.r.hich.n; ++p) {
        kui_jyosu& jy = st.hni->kui_jyosu[p];
        double s = 0.0;
        for (int u = 0; u < jy.n; ++u) {
            s += jy.elm.hh[u];
            if (s >= jy.tugite) {
                jy.n = u + 1;
                break;
            }
        }
    }
}

}  // namespace

void nkrkei_chn(cwall_state& st) {
    if (!st.hni || !st.chn || !st.p_ki_case) err_stop("チャンの方法の計算結果がありません");
    const int n = nkr_cases(st);
    // One bearing entry per case and row: the wall has one pile row.
    nkr_alloc_arrays(st, n);
    for (int c = 0; c < n; ++c) stress_pass(st, c);
    cut_at_joint(st);
    nkr_bearing_pass(st, n);
    nkr_pile_head(st, n);
    nkr_no_curtain_wall(st);
}
