// Member and foundation checks of the displacement and frame methods: pile
// stresses at the governing sections and down every pile, bearing capacity
// with negative skin friction, the pile head and the curtain wall. Makes
// every check record of the run and leaves it in the run state for the
// result writers.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "cw_dkei.h"
#include "cw_genkai.h"
#include "cwall_steps.h"
#include "cwdk.h"
#include "hni.h"
#include "kui_ru.h"
#include "kui_strs.h"
#include "kui_strs_grade.h"
#include "kui_tou.h"
#include "nkrkei.h"

namespace {

// A point of an element where its check may stand: the position, the
// moment there, the curtain-plate weight above it and whether it is the
// element's bottom (the next profile point).
struct pt_cand {
    double x, M, w;
    int next;
};

struct nkr {
    cwall_state& st;
    gaibu& g;
    const hich& h;
    hni_state& hn;
    const p_ki_case& pk;
    int rows = 0;
    int cases = 0;
    std::FILE* trace = nullptr;
    // Where the check of each element of a row may stand in the current
    // case.
    std::vector<std::vector<pt_cand>> cand[KUI_ROW_MAX]{};
    // Position of the governing section of each row in the current case.
    double x0[KUI_ROW_MAX]{};
};

std::string fmt(const char* f, int a, int b = 0) {
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, f, a, b);
    return msg;
}

// The marker goes once for every case of a kind the trace watches (neither
// wave nor earthquake).
void marker(const nkr& k, const char* text) {
    if (k.trace == nullptr) return;
    for (int c = 0; c < k.g.case_cnt && c < CASE_TBL; ++c) {
        if (k.pk.kind[c] != 0 && k.pk.kind[c] != 1) std::fputs(text, k.trace);
    }
}

const kui_elm& elm_of(const nkr& k, int c, int p) { return k.st.kui_kiso[c]->elm[p]; }

bool carries_plate(const nkr& k, int p) { return p == 0 && k.g.kozo_sw == 0; }

// Elements of the profile of row p that case c can check: those of the
// row's constants that the case-0 element model and the case's point block
// both hold (they agree when the analysis built them together).
int prof_n(const nkr& k, int c, int p) {
    const kui_jyosu& jy = k.hn.kui_jyosu[p];
    int n = std::min(jy.n, elm_of(k, 0, p).n);
    for (const auto* v : {&jy.a, &jy.z, &jy.r, &jy.chk[KUI_CHK_LK], &jy.chk[KUI_CHK_LR], &jy.chk[KUI_CHK_LTB],
                          &jy.chk[KUI_CHK_R]}) {
        n = std::min(n, static_cast<int>(v->size()));
    }
    if (c < static_cast<int>(jy.kui_pt.size())) {
        n = std::min(n, static_cast<int>(jy.kui_pt[c].pt.size()) - 1);
    } else {
        n = 0;
    }
    return std::max(n, 0);
}

// Weight of the curtain plate above the section at x on the front pile of
// the curtain type when the checks add it; else 0.
double section_w(const nkr& k, int c, int p, double x) {
    if (!carries_plate(k, p) || k.g.cw_jyu_sw != 1) return 0.0;
    return nkr_cw_w(k.g, k.h.kakudo[p], c, x);
}

// r = sqrt(I / A) and l / r to 3 decimals; a section without area or
// radius under a buckling length stops the run.
void slenderness(int p, double l, double r, double& lr) {
    if (r == 0.0) {
        if (l != 0.0) err_stop(fmt("杭列%d の断面二次半径が 0 のため細長比を計算できません", p).c_str());
        lr = 0.0;
        return;
    }
    lr = rnd_keta(l / r, 3);
}

// The value of element i of a per-element array of the pile constants, or
// `none` where the array does not reach it.
double elm_value(const std::vector<double>& v, int i, double none) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : none;
}

// Radii of gyration of the section at x about its two axes: in the plane
// of the load (the axis of bending) and along the row (the other). A pipe
// has the one radius of I, A. An H pile takes its element's radii from the
// pile constants (the catalogue's where it gives the section): the plane
// of the load bends it about the axis of its setting, buckling along the
// row about the other one (the weak axis when set along the row, the
// strong axis when set perpendicular to it).
void axis_radii(const nkr& k, int p, double x, double I, double A, double& r_plane, double& r_row) {
    r_plane = r_row = std::sqrt(I / A);
    if (k.g.hkui_sw == 0) return;
    const kui_jyosu& jy = k.hn.kui_jyosu[p];
    const int i = kui_elm_at(elm_of(k, 0, p), x);
    r_plane = elm_value(jy.r_bend, i, r_plane);
    r_row = elm_value(jy.r, i, r_row);
}

// The slenderness that governs the allowable axial compressive stress: each
// axis with its own buckling length and radius (KUI_R_DECIMALS), the larger
// l/r; the plane of the load on a tie.
struct axis_check {
    double lk, r, lr;
};
axis_check governing_axis(int p, const kui_blen& L, double r_plane, double r_row) {
    axis_check a{L.plane, rnd_keta(r_plane, KUI_R_DECIMALS), 0.0};
    slenderness(p, a.lk, a.r, a.lr);
    axis_check b{L.row, rnd_keta(r_row, KUI_R_DECIMALS), 0.0};
    slenderness(p, b.lk, b.r, b.lr);
    return b.lr > a.lr ? b : a;
}

// Index of the element that holds the section at length x from the head;
// the last one for a section at the tip.
int elm_at(const kui_elm& e, double x) {
    const int i = kui_elm_at(e, x);
    return i < 0 ? e.n - 1 : i;
}

// The corroded section of element i of row p, as the page names it.
void section_dims(const nkr& k, int p, int i, double dim[4]) {
    const kui_elm& e = k.hn.kui_jyosu[p].elm;
    auto at = [i](const std::vector<double>& v) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0.0; };
    if (k.g.hkui_sw != 0) {
        dim[0] = at(e.h_h), dim[1] = at(e.h_b), dim[2] = at(e.h_tw), dim[3] = at(e.h_tf);
    } else {
        dim[0] = at(e.d), dim[1] = at(e.t), dim[2] = dim[3] = 0.0;
    }
}

// Section of entry p at x: N with the plate weight, A, Z, r and l/r. The
// section properties are those of the element at length `at` from the head.
void section(nkr& k, int c, int p, double x, double at, double M, const kui_blen& L, p_kui_strs& rec) {
    double I = 0.0, A = 0.0, D = 0.0;
    // A section at the tip takes the last element's properties; one beyond
    // the pile still stops the run.
    const kui_elm& e0 = elm_of(k, 0, p);
    const double where = x <= e0.zentyo ? std::min(at, e0.zentyo) : at;
    get_iad(where, e0, I, A, D);
    if (A <= 0.0 || D <= 0.0) {
        err_stop(fmt("杭列%d の断面積または径が 0 のため断面性能を計算できません", p).c_str());
    }
    const double w = section_w(k, c, p, x);
    rec.N[p] = k.hn.vhm[c].n_tou[p] + w;
    rec.cw_w[p] = w;
    rec.M[p] = std::fabs(M);
    double r_plane = 0.0, r_row = 0.0;
    axis_radii(k, p, where, I, A, r_plane, r_row);
    const axis_check ax = governing_axis(p, L, r_plane, r_row);
    rec.lk[p] = ax.lk;
    rec.r[p] = ax.r;
    rec.lr[p] = ax.lr;
    rec.bl[p] = L;
    rec.r_plane[p] = rnd_keta(r_plane, KUI_R_DECIMALS);
    rec.r_row[p] = rnd_keta(r_row, KUI_R_DECIMALS);
    rec.A[p] = A;
    rec.Z[p] = 2.0 * I / D;
    rec.x[p] = x;
    section_dims(k, p, elm_at(e0, where), rec.dim[p]);
    rec.ltb[p] = kui_ltb_over(e0, L.ltb, kui_ltb_at(e0, where, k.g.hkui_sw != 0 && k.h.jiku[p] == 0));
}

void section(nkr& k, int c, int p, double x, double M, const kui_blen& L, p_kui_strs& rec) {
    section(k, c, p, x, x + 0.01, M, L, rec);
}

// A check section: its length from the pile head and its moment.
struct governing_section {
    double x, M;
    bool found = true;
};

// The governing section of row p: the larger in size of the head (or
// protruding-part) moment and the extreme in the ground, at its position.
// A pile whose head moment is small but whose moment below the ground is
// large must be checked where that moment acts.
governing_section governing(const vhm& v, int p) {
    if (std::fabs(v.mmax[p]) > std::fabs(v.mmax_t[p])) return {v.mmax_x[p], v.mmax[p]};
    return {v.mmax_t_x[p], v.mmax_t[p]};
}

// The largest moment of row p within one part of a pile with a joint: the
// part above (the joint included) or below it. The two extremes of the
// case, the joint and every point of the fixed-head profile take part: the
// thinner section below a joint can carry a moment of its own larger than
// the joint's, and the part above must not be checked with a moment that
// acts below.
governing_section largest_in(const vhm& v, int p, double joint, bool below) {
    governing_section best{0.0, 0.0, false};
    auto consider = [&](double x, double M) {
        if ((x > joint) != below) return;
        if (!best.found || std::fabs(M) > std::fabs(best.M)) best = {x, M, true};
    };
    consider(v.mmax_t_x[p], v.mmax_t[p]);
    consider(v.mmax_x[p], v.mmax[p]);
    if (!below) consider(joint, v.m_tugi[p]);
    const kui_ms& ms = v.ms[p];
    const int n = std::min({ms.n, static_cast<int>(ms.x.size()), static_cast<int>(ms.mom.size())});
    for (int i = 0; i < n; ++i) consider(ms.x[i], ms.mom[i]);
    return best;
}

// Joint positions closer than this to a section are taken as the section's.
constexpr double JOINT_SIDE = 0.001;

void check_sections(nkr& k, int c, int p, p_kui_strs& s0, p_kui_strs& s1, p_kui_strs& below) {
    s0.kui[p] = s1.kui[p] = below.kui[p] = p;
    kui_jyosu& jy = k.hn.kui_jyosu[p];
    jy.row = p;
    const vhm& v = k.hn.vhm[c];
    const kui_blen l = nkr_buckling_lengths(k.g, elm_of(k, c, p), c, p, k.trace);
    jy.bl = l;
    const bool joint = k.g.tugite_umu[p] != 0;
    const double tj = k.h.tugite[p];
    if (!joint) {
        const governing_section gov = governing(v, p);
        k.x0[p] = gov.x;
        section(k, c, p, gov.x, gov.M, l, s0);
    } else {
        // Above the joint: the upper part's own section, at the joint too.
        const governing_section up = largest_in(v, p, tj, false);
        k.x0[p] = up.x;
        section(k, c, p, up.x, std::min(up.x + 0.01, tj - JOINT_SIDE), up.M, l, s0);
    }
    // Every element of the profile takes the buckling lengths of the case,
    // each axis with the element's own radius.
    for (int u = 0, n = prof_n(k, c, p); u < n; ++u) {
        const double r_row = jy.r[u];
        const double r_plane = k.g.hkui_sw == 0 ? r_row : elm_value(jy.r_bend, u, r_row);
        jy.r[u] = rnd_keta(jy.r[u], KUI_R_DECIMALS);
        const axis_check ax = governing_axis(p, l, r_plane, r_row);
        jy.chk[KUI_CHK_LK][u] = ax.lk;
        jy.chk[KUI_CHK_LR][u] = ax.lr;
        jy.chk[KUI_CHK_R][u] = ax.r;
        jy.chk[KUI_CHK_LTB][u] = l.ltb;
    }
    if (!joint) return;
    // The lower part is part of the same column: its allowable compressive
    // stress takes the pile's buckling length, as every profile point does.
    section(k, c, p, tj, v.m_tugi[p], l, s1);
    s1.at_joint[p] = 1;
    // Below the joint, away from it: the largest moment of the lower part,
    // checked without the joint's reduction (chosen after the stresses).
    const governing_section low = largest_in(v, p, tj, true);
    if (low.found) section(k, c, p, low.x, low.M, l, below);
}

// Where the check of each element of row p may stand in case c: its top
// and its bottom, the extreme of the moment inside it from its own solution
// and the case's two moment extremes where they fall in it. Each carries its
// moment and the curtain-plate weight above it.
void profile(nkr& k, int c, int p) {
    kui_jyosu& jy = k.hn.kui_jyosu[p];
    const std::vector<kui_pt_rec>& pt = jy.kui_pt[c].pt;
    const kui_elm& e0 = elm_of(k, 0, p);
    const double X[2] = {jy.mmax_t_x[c], jy.mmax_x[c]};
    const double Mx[2] = {jy.mmax_t[c], jy.mmax[c]};
    const int n = prof_n(k, c, p);
    std::vector<std::vector<pt_cand>>& cand = k.cand[p];
    cand.assign(static_cast<std::size_t>(n), {});
    double s = 0.0;
    for (int u = 0; u < n; ++u) {
        const double top = s;
        s += e0.hh[u];
        std::vector<pt_cand>& cu = cand[u];
        auto add = [&](double x, double M, int next) { cu.push_back({x, std::fabs(M), section_w(k, c, p, x), next}); };
        add(top, pt[u].M, 0);
        add(s, pt[u + 1].M, 1);
        if (pt[u].x_in >= 0.0) add(pt[u].x_in, pt[u].m_in, 0);
        for (int e = 0; e < 2; ++e) {
            if (top <= X[e] && X[e] < s) add(X[e], Mx[e], 0);
        }
    }
}

// The most used point of each part of a row (0 above the joint or the
// whole pile, 1 below it): its element and its check.
struct part_best {
    int u = -1;
    kui_pt_rec q{};
    double use = 0.0;
};

// The part a check point belongs to: below the joint when it lies below it,
// or at it on an element of the lower part.
int part_of(const nkr& k, int p, double x, double top) {
    if (k.g.tugite_umu[p] == 0) return 0;
    const double tj = k.hn.kui_jyosu[p].tugite;
    return x > tj || (x == tj && top >= tj) ? 1 : 0;
}

// The rank of point u among the check sections (kui_strs_use): its share
// of the allowable stress.
double point_use(const kui_pt_rec& q) { return kui_pt_use(q); }

// Point u of row p (the element from `top`) checked at each of its
// candidates in turn, each with the grade of its part; the point keeps the
// one that uses the most of its allowable stress (the first on ties: the
// top, then the bottom), and each part its most used point.
void check_point(nkr& k, int V, int c, int p, int u, double top, part_best best[2]) {
    kui_jyosu& jy = k.hn.kui_jyosu[p];
    kui_pt_rec& q = jy.kui_pt[c].pt[u];
    const double N0 = q.N;  // the axial force of the pile without the plate
    kui_pt_rec keep{};
    double use = 0.0;
    bool any = false;
    for (const pt_cand& a : k.cand[p][u]) {
        q.N = N0 + a.w;
        q.M = a.M;
        q.cw_w = a.w;
        q.m_next = a.next;
        q.x = a.x;
        const int part = part_of(k, p, a.x, top);
        set_strs2(V, jy, part == 1 ? k.g.kui_type2[p] : k.g.kui_type[p], c, u);
        const double v = point_use(q);
        if (!any || v > use) {
            keep = q;
            use = v;
            any = true;
        }
        if (best[part].u < 0 || v > best[part].use) best[part] = {u, q, v};
    }
    if (any) q = keep;
}

// The check of point u (as best found it) as the check section of entry p.
void take_point(const nkr& k, int p, const part_best& b, p_kui_strs& rec) {
    const kui_jyosu& jy = k.hn.kui_jyosu[p];
    const kui_pt_rec& q = b.q;
    const int u = b.u;
    rec.N[p] = q.N;
    rec.M[p] = q.M;
    rec.lk[p] = jy.chk[KUI_CHK_LK][u];
    rec.r[p] = jy.chk[KUI_CHK_R][u];
    rec.lr[p] = jy.chk[KUI_CHK_LR][u];
    rec.r_plane[p] = rnd_keta(k.g.hkui_sw == 0 ? jy.r[u] : elm_value(jy.r_bend, u, jy.r[u]), KUI_R_DECIMALS);
    rec.r_row[p] = jy.r[u];
    rec.sta[p] = q.sta;
    rec.sta_t[p] = q.sta_t;
    rec.sca[p] = q.sca;
    rec.A[p] = jy.a[u];
    rec.Z[p] = jy.z[u];
    rec.sc[p] = q.sc;
    rec.sb[p] = q.sb;
    rec.hi[p] = q.ss > 0.0 ? q.hi : 0.0;  // a section in tension throughout has no ratio
    rec.st[p] = q.st;
    rec.ss[p] = q.ss;
    rec.grade[p] = q.grade;
    rec.cw_w[p] = q.cw_w;
    rec.x[p] = q.x;
    rec.at_joint[p] = 0;
    section_dims(k, p, u, rec.dim[p]);
    rec.ltb[p] = jy.h_strong != 0 ? kui_ltb_over(jy.elm, jy.chk[KUI_CHK_LTB][u], kui_ltb_of(jy.elm, u, true)) : kui_ltb{};
}

// The profile points of row p, each checked where it is most used; then the
// governing check of each part is its most used section: the one found from
// the moment extremes, or a point of the profile whose own section, grade
// and axial force use more of the allowable stress (a corroded head, a
// thinner part, a moment between the extremes).
void check_profile(nkr& k, int V, int c, int p, p_kui_strs& s0, p_kui_strs& s1) {
    const kui_elm& e0 = elm_of(k, 0, p);
    part_best best[2];
    double s = 0.0;
    for (int u = 0, n = prof_n(k, c, p); u < n; ++u) {
        check_point(k, V, c, p, u, s, best);
        s += e0.hh[u];
    }
    if (best[0].u >= 0 && best[0].use > kui_strs_use(s0, p)) {
        take_point(k, p, best[0], s0);
        k.x0[p] = s0.x[p];
    }
    if (k.g.tugite_umu[p] != 0 && best[1].u >= 0 && best[1].use > kui_strs_use(s1, p)) take_point(k, p, best[1], s1);
}

void stress_case(nkr& k, int c) {
    cwall_state& st = k.st;
    nkr_alloc_strs(st, c);
    p_kui_strs& s0 = *st.p_kui_strs[c];
    p_kui_strs& s1 = *st.p_kui_strsr[c];
    p_kui_strs below{};
    for (int p = 0; p < k.rows; ++p) {
        check_sections(k, c, p, s0, s1, below);
        profile(k, c, p);
    }
    s0.n = s1.n = below.n = k.rows;
    const int V = nkr_jisin(k.g, k.pk, c);
    st.ka_case.ana[3][c] = V == 1 ? k.g.hen_a1 : k.g.hen_a0;
    // The governing section takes the grade of the part it lies in.
    int grade0[KUI_ROW_MAX];
    for (int p = 0; p < KUI_ROW_MAX; ++p) {
        const bool below = p < k.rows && k.g.tugite_umu[p] != 0 && k.x0[p] > k.h.tugite[p];
        grade0[p] = below ? k.g.kui_type2[p] : k.g.kui_type[p];
    }
    set_strs(k.g, V, s0, grade0, 0);
    set_strs(k.g, V, s1, k.g.kui_type2, 1);
    set_strs(k.g, V, below, k.g.kui_type2, 0);
    nkr_pick_below(k.g, k.rows, s1, below);
    for (int p = 0; p < k.rows; ++p) check_profile(k, V, c, p, s0, s1);
}

// The later writers print the profile of a row with a joint down to the
// joint only.
void cut_to_joint(nkr& k) {
    for (int p = 0; p < k.rows; ++p) {
        kui_jyosu& jy = k.hn.kui_jyosu[p];
        const kui_elm& e0 = elm_of(k, 0, p);
        double s = 0.0;
        for (int u = 0, n = std::min(jy.n, e0.n); u < n; ++u) {
            s += e0.hh[u];
            if (s >= jy.tugite) {
                jy.n = u + 1;
                break;
            }
        }
    }
}

// The allowable stress of the pile body that the negative skin friction
// check takes 1.5 times (σf): the long-term allowable axial compressive
// stress of the steel of the tip section, the part that carries the drag
// (below a joint, the lower grade). One rule for a pipe and an H pile: the
// drag acts under the permanent load, so no earthquake increase; the pile
// is held by the ground there, so no member buckling, and the
// lateral-torsional buckling of a flange bounds bending, not an axial
// stress; a thin plate's local buckling still bounds it.
double nsf_sa(const nkr& k, int p) {
    const int grade = k.g.tugite_umu[p] != 0 ? k.g.kui_type2[p] : k.g.kui_type[p];
    const int base = kui_grade_of(grade).sa;
    const kui_jyosu& jy = k.hn.kui_jyosu[p];
    const kui_local local = kui_pt_local(jy, jy.elm.n - 1, base);
    return std::min(static_cast<double>(base), local.cal_c) * 1000.0;
}

template <class R>
void bearing_row(nkr& k, int c, int p, R& ru, p_neg_f& nf) {
    const hich& h = k.h;
    gaibu& g = k.g;
    const kui_elm& e = elm_of(k, c, p);
    set_kuiso(g, p, h, e.tosyutu, k.st.r.dosit[p], ru.sou.l, ru.sou.n, ru.sou.c, ru.sou.sw, ru.sou.cnt);
    if constexpr (std::is_same_v<R, p_ru_uckm>) ru.embed = kuiso_embed(g, p, h, k.st.r.dosit[p]);
    const double N = k.hn.vhm[c].n_tou[p];
    const int V = nkr_jisin(g, k.pk, c);
    const double sa = nsf_sa(k, p);
    const double L = h.len_net[p];
    const double tide = g.choi[g.case_choi[c]];
    const double ang = h.kakudo[p];
    const int tu = g.tugite_umu[p];
    if constexpr (std::is_same_v<R, p_ru_uckm>) {
        if (g.hkui_sw == 0) {
            stuckmra(g, V, h.d[p], h.t1[p], sa, N, L, tide, ru, nf, p, h.t2[p], h.tugite[p], tu, e, ang);
        } else {
            stuckmra2(g, V, h.hh[p], h.hb[p], h.tw[p], h.tf[p], sa, N, L, tide, ru, nf, p, h.tugite[p],
                      tu, e, ang);
        }
    } else {
        if (g.hkui_sw == 0) {
            stnkbrra(g, V, h.d[p], h.t1[p], sa, N, L, tide, ru, nf, p, h.t2[p], h.tugite[p], tu, e, ang);
        } else {
            stnkbrra2(g, V, h.hh[p], h.hb[p], h.tw[p], h.tf[p], sa, N, L, tide, ru, nf, p, h.tugite[p],
                      tu, e, ang);
        }
    }
}

void bearing_case(nkr& k, int c) {
    cwall_state& st = k.st;
    const bool driven = k.g.dasetu_sw == 1;
    for (int p = 0; p < k.rows; ++p) {
        st.p_neg_f[c][p] = nkr_alloc<p_neg_f>(fmt("p_neg_f[%d][%d] のエリアを確保できません", c, p).c_str());
        if (driven) {
            st.p_ru_uckm[c][p] =
                nkr_alloc<p_ru_uckm>(fmt("p_ru_uckm[%d][%d] のエリアを確保できません", c, p).c_str());
            bearing_row(k, c, p, *st.p_ru_uckm[c][p], *st.p_neg_f[c][p]);
        } else {
            st.p_ru_nkbr[c][p] =
                nkr_alloc<p_ru_nkbr>(fmt("p_ru_nkbr[%d][%d] のエリアを確保できません", c, p).c_str());
            bearing_row(k, c, p, *st.p_ru_nkbr[c][p], *st.p_neg_f[c][p]);
        }
    }
}

// Axial force and shear of the inclined pile turned into the vertical and
// horizontal forces at its head.
void pile_head(nkr& k) {
    cwall_state& st = k.st;
    const gaibu& g = k.g;
    if (g.sekkei_sw != 1) {
        for (int c = 0; c < k.cases; ++c) {
            for (int p = 0; p < k.rows; ++p) {
                auto rec = nkr_alloc<kui_tou>(fmt("kui_tou[%d][%d] のエリアを確保できません", c, p).c_str());
                st.kui_tou[2 * c + p] = rec;
                const vhm& v = k.hn.vhm[c];
                const double a = k.h.kakudo[p] * g.deg_rad;
                const double N = v.n_tou[p], S = v.s_tou[p];
                const double V0 = N * std::cos(a) - S * std::sin(a);
                const double H0 = N * std::sin(a) + S * std::cos(a);
                kei_kui_tou(g, c, p, V0, H0, v.m_tou[p], k.h, *rec);
            }
        }
        return;
    }
    for (int s = 0; s < 2; ++s) {
        for (int p = 0; p < k.rows; ++p) {
            auto rec = nkr_alloc<gkui_t>(fmt("gkui_t[%d][%d] のエリアを確保できません", s, p).c_str());
            st.gkui_t[2 * s + p] = rec;
            const double* d = g.kj_sekkei[s][p];
            kei_gkui_t(g, s, p, d[0], d[3], d[1], d[2], k.h, *rec);
        }
    }
}

void curtain_wall(nkr& k) {
    cwall_state& st = k.st;
    const gaibu& g = k.g;
    const bool plate = g.kozo_sw == 0;
    const int sides = g.cw_ryomen_sw == 1 ? 2 : 1;
    if (g.sekkei_sw != 1) {
        for (int s = 0; s < sides; ++s) {
            st.cw_kisnk[s] = nkr_alloc<cw_kisnk>("cw_kisnk のエリアを確保できません");
            if (sides == 1) {
                const nkr_cw_pick m = nkr_cw_asd(g, k.cases, 0, 0);
                if (plate) {
                    cw_dkei(g, k.pk, *st.cw_kisnk[0], m.c, m.w, 0);
                } else {
                    ini_cw_kisnk(*st.cw_kisnk[0]);
                }
            } else {
                // A side that no case loads is checked as "no load".
                const nkr_cw_pick m = nkr_cw_asd(g, k.cases, s == 0 ? 1 : -1, CW_NO_LOAD);
                cw_dkei(g, k.pk, *st.cw_kisnk[s], m.c, m.w, s);
            }
        }
        return;
    }
    ::cw_blocks blk = st.cw_blk();
    for (int s = 0; s < sides; ++s) {
        st.cw_kg[s] = nkr_alloc<cw_kg>("cw_kg のエリアを確保できません");
        nkr_cw_pick wave;
        double other = 0.0;
        nkr_cw_lsd(g, k.cases, sides == 1 ? 0 : (s == 0 ? 1 : -1), wave, other);
        if (plate) {
            cw_genkai(g, blk, *st.cw_kg[s], wave.w, other, wave.c, s);
        } else {
            ini_cw_kg(*st.cw_kg[s]);
        }
    }
}

}  // namespace

// Cases the checks run over: the superstructure cases that the analysis
// left results for.
int nkr_cases(const cwall_state& st) {
    int n = std::min(st.g.case_cnt, st.ka_case.n);
    n = std::min(n, static_cast<int>(st.kui_kiso.size()));
    n = std::min(n, static_cast<int>(st.hni->vhm.size()));
    n = std::min({n, CASE_MAX, KUI_PT_CASE_MAX});
    return std::max(n, 0);
}

namespace {

nkr context(cwall_state& st, int cases, std::FILE* trace) {
    return nkr{st, st.g, st.r.hich, *st.hni, *st.p_ki_case, std::min(st.r.hich.n, KUI_ROW_MAX), cases,
               trace, {}};
}

}  // namespace

void nkr_stress_pass(cwall_state& st, int cases, std::FILE* trace) {
    nkr k = context(st, cases, trace);
    nkr_alloc_arrays(st, k.cases);
    marker(k, "計算前\n");
    for (int c = 0; c < k.cases; ++c) stress_case(k, c);
    marker(k, "支持力計算前\n");
    cut_to_joint(k);
}

void nkr_bearing_pass(cwall_state& st, int cases) {
    nkr k = context(st, cases, nullptr);
    for (int c = 0; c < k.cases; ++c) bearing_case(k, c);
}

void nkr_pile_head(cwall_state& st, int cases) {
    nkr k = context(st, cases, nullptr);
    for (int p = 0; p < KUI_ROW_MAX; ++p) st.g.kui_heri[p] *= 100.0;  // m to cm
    pile_head(k);
}

void nkr_curtain_wall(cwall_state& st, int cases) {
    nkr k = context(st, cases, nullptr);
    curtain_wall(k);
}

void nkrkei(cwall_state& st) {
    // Without pile results (no analysis ran) there is nothing to check.
    if (!st.hni || !st.p_ki_case) return;
    const int cases = nkr_cases(st);
    // A trace only: the checks run without it.
    std::FILE* trace = eng_fopen("err_nkr.sik", "wt");
    nkr_stress_pass(st, cases, trace);
    nkr_bearing_pass(st, cases);
    marker(context(st, cases, trace), "杭頭部計算前\n");
    nkr_pile_head(st, cases);
    nkr_curtain_wall(st, cases);
    if (trace != nullptr) std::fclose(trace);
}
