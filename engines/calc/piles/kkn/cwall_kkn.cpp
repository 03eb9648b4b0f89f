// Driver of the C-type and S-type ground methods (kei_sw 3 and 4): per load
// case and pile row the element models, the ground coefficient, the two
// sections and, for each of them, the standard curve scaled to the real
// pile. The results go where the checks and writers of every method find
// them (the head forces in vhm, the element models in kui_kiso) and the
// method's own records into k_nre.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <memory>

#include "cwall_steps.h"
#include "hni.h"
#include "inp_gaibu.h"
#include "kkn.h"
#include "wall_free_ei.h"

namespace {

// The loads of the case on one pile, from the sheet-pile load table.
struct kkn_loads {
    double v_tou = 0;     // vertical force at the pile head, kN
    double p_tot = 0;     // total horizontal force, kN
    double h_p = 0;       // height of its resultant above the ground, m
    double h_tot = 0;     // wall top to the ground, m
    double c_tawami = 0;  // sum of P a^2 (3 - a) / 6, kN
};

kkn_loads loads_of(const cwall_state& st, int c) {
    const trai_t2* t = st.trai_t2[c].get();
    if (t == nullptr) err_stop("矢板の荷重表がありません");
    return {t->sum_V[1], t->res_P, t->res_y, t->wall_h, t->res_m};
}

double ground_k(const gaibu& g, int type) {
    if (g.cs_sw == 0) return g.cs_k;
    return kkn_kcs(type, type == KKN_C ? g.cs_a : g.cs_b);
}

kkn_elms view(const kui_elm& e) {
    return {e.d.data(), e.t.data(), e.a.data(), e.ii.data(), e.hh.data(), e.n};
}

void alloc_cases(hni_state& h, kkn_results& res, const cwall_state& st) {
    const int nc = st.g.case_cnt;
    mal_array(res.k_nre, nc, "k_nre のエリアを確保できません");
    mal_hni_cases(h, st);
    for (int c = 0; c < nc; ++c) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "k_nre[%d] のエリアを確保できません", c);
        mal_array(res.k_nre[c], h.hich.n, msg);
    }
}

// The case's tide and kind in the user's words, and whether it is an
// earthquake case.
struct case_name {
    const char* tide;
    const char* kind;
    bool quake;
};

case_name name_of(const gaibu& g, int c) {
    if (c >= g.jbu_case_cnt) {
        const kui_case_rec& k = g.kui_case[c - g.jbu_case_cnt];
        const char* kind = k.jisin ? (k.side == 0 ? "地震時 港外側" : "地震時 港内側") : (k.side == 0 ? "波の山" : "波の谷");
        return {g.choi_nm[k.choi], kind, k.jisin != 0};
    }
    const bool quake = c >= g.nami_cnt;
    const int kind = g.case_kind[c];
    const char* name = quake ? (kind == 1 ? "地震時 港外側" : "地震時 港内側") : (kind == 2 || kind == 4 ? "波の谷" : "波の山");
    return {g.choi_nm[g.case_choi[c]], name, quake};
}

// The standard curves of the C-type and S-type ground are those of a load
// at a height above the ground; an other external force that pulls the
// resultant of a case down to the ground or below it leaves the method
// without a curve. Chang's method takes such loads.
void chk_load_height(const cwall_state& st, int c, const kkn_loads& ld) {
    if (ld.h_p > 0.0) return;
    const gaibu& g = st.g;
    const case_name n = name_of(g, c);
    const gairyk& gr = st.r.gairyk;
    const int t = n.quake ? 1 : 0;
    inp_err("（その他外力）%s %s の荷重の合力が地盤面から %.3f m の高さに作用し、地盤面より上にありません"
            "（その他外力 %s：水平力 %.3f kN/m、作用位置 Y %.3f m）。Ｃ型地盤・Ｓ型地盤の計算方法は地盤面より"
            "上に作用する荷重にしか使えません。その他外力を見直すか、基本条件－条件その２の計算方法で"
            "チャンの方法を選んで下さい",
            n.tide, n.kind, ld.h_p, t == 0 ? "波圧時" : "地震時", gr.h[t], gr.y[t]);
}

// The sections of model m that begin from the ground down to `reach`
// below it, the section at the ground first, each once.
struct ground_sec {
    double d, a, i;
};
std::vector<ground_sec> ground_sections(const kui_elm& m, double reach) {
    std::vector<ground_sec> out;
    double s = 0.0;
    for (int u = 0; u < m.n; ++u) {
        const double top = s;
        s += m.hh[u];
        if (!(s > m.tosyutu)) continue;  // above the ground
        if (!out.empty() && !(top - m.tosyutu < reach)) break;
        const bool known = std::any_of(out.begin(), out.end(), [&](const ground_sec& g) {
            return g.d == m.d[u] && g.a == m.a[u] && g.i == m.ii[u];
        });
        if (!known) out.push_back({m.d[u], m.a[u], m.ii[u]});
    }
    return out;
}

// The depth over which a wall of stiffness E I bends against the ground,
// as 1/beta does on ground of uniform K (K B x^4 = 4 E I at x = 1/beta): the
// reaction modulus B k x^0.5 of C-type ground, B k x of S-type ground, over
// the depth: x = (4 E I / (B k))^(1 / 4.5) and (4 E I / (B k))^(1 / 5).
double bending_depth(int type, double ei, double B, double k) {
    const double bk = B * k;
    if (!(bk > 0.0) || !(ei > 0.0)) return 0.0;
    return std::pow(4.0 * ei / bk, type == KKN_C ? 1.0 / 4.5 : 1.0 / 5.0);
}

// The depth below the ground within which the sections are tried for the
// ground terms, the same for both states: the deepest over which the wall
// bends against the ground (bending_depth, the 1/beta of this ground) in
// either state, each section within it reaching on by its own E I. The
// corroded wall, softer, bends over a shorter depth of its own; taken alone
// it would leave out a section below a joint that the wall before corrosion
// counts, and the state after corrosion would move less than the one before.
double ground_reach(int type, const kui_elm& before, const kui_elm& after, double E, double B, double k) {
    double reach = 0.0;
    // A section brought within reach may bring a further one.
    for (;;) {
        double next = reach;
        for (const kui_elm* m : {&before, &after}) {
            for (const ground_sec& sec : ground_sections(*m, reach)) {
                next = std::max(next, bending_depth(type, E * sec.i, B, k));
            }
        }
        if (!(next > reach)) return reach;
        reach = next;
    }
}

// State s from model m of that state (0 before, 1 after corrosion). The
// ground terms (y0, i0, Mmax, lm) are those of the embedded section: each
// section that begins between the ground and `reach` below it is scaled on
// its own, the record keeps the one that moves the wall top more, and the
// maximum moment and the embedment are the largest of them. The free length
// bends with each part's E I where it lies.
void kkn_state_of(int type, const kui_elm& m, double E, double reach, const kkn_loads& ld, const trai_t2& t,
                  k_nre& rec, int s) {
    const double ei_free = wall_free_ei(t, wall_free_parts(m, ld.h_tot), ld.h_tot);
    bool any = false;
    k_nre best = rec;
    double mmax = 0.0, neire = 0.0, lm1 = 0.0;
    for (const ground_sec& sec : ground_sections(m, reach)) {
        k_nre trial = rec;
        trial.d[s] = sec.d;
        trial.a[s] = sec.a;
        trial.i[s] = sec.i;
        kkn_state(trial, s, type, E, ld.p_tot);
        kkn_henkei(trial, s, ei_free, trial.y0[s], trial.i0[s], ld.h_tot, ld.c_tawami, ld.p_tot);
        if (!any || trial.y[s] > best.y[s]) best = trial;
        if (!any || std::fabs(trial.mmax_c[s]) > std::fabs(mmax)) mmax = trial.mmax_c[s];
        neire = std::max(neire, trial.neire[s]);
        lm1 = std::max(lm1, trial.lm1[s]);
        any = true;
    }
    if (!any) {  // no embedded section: the sections kkn_sections took
        kkn_state(rec, s, type, E, ld.p_tot);
        kkn_henkei(rec, s, ei_free, rec.y0[s], rec.i0[s], ld.h_tot, ld.c_tawami, ld.p_tot);
        rec.i_free[s] = ei_free / E;
        return;
    }
    rec = best;
    rec.mmax_c[s] = mmax;
    rec.neire[s] = neire;
    rec.lm1[s] = lm1;
    rec.i_free[s] = ei_free / E;
}

// The two states of one case and pile row. A pile case of limit-state
// design that carries no horizontal force (the permanent loads, or only a
// vertical other force) bends the pile not at all: its moments stay 0 and
// the standard curve, which has no zero load, is not read.
void kkn_row(const gaibu& g, int type, int c, const kui_elm& A, const kui_elm& B, const kkn_loads& ld,
             const trai_t2& t, k_nre& rec) {
    rec.cs_a = g.cs_a;
    rec.cs_b = g.cs_b;
    kkn_sections(rec, view(A), view(B));
    const double k = ground_k(g, type);
    if (c >= g.jbu_case_cnt && ld.p_tot == 0.0) {
        rec.k = k;
        return;
    }
    // The width of one sheet pile, by which its loads were taken from the
    // loads per metre of wall.
    kkn_ratio(rec, ld.h_p, k, g.kui_kan);
    const double E = A.e[0];
    const double reach = ground_reach(type, B, A, E, g.kui_kan, rec.k);
    kkn_state_of(type, B, E, reach, ld, t, rec, 0);
    kkn_state_of(type, A, E, reach, ld, t, rec, 1);
}

void kkn_case(cwall_state& st, hni_state& h, kkn_results& res, int type, int c) {
    const gaibu& g = st.g;
    const kkn_loads ld = loads_of(st, c);
    if (!(c >= g.jbu_case_cnt && ld.p_tot == 0.0)) chk_load_height(st, c, ld);
    kui_kiso& kiso = h.kui_kiso[c];
    kiso.hich = &h.hich;
    h.ckuikjz[c].kj.n = 0;
    kui_env env{g, st.kt, st.hk};
    env.jisin_sw = hni_jisin_sw(g, h.ki_kind[c], c);
    for (int r = 0; r < h.hich.n; ++r) {
        set_kui_elm(env, c, r, h.ki_side[c], h.hich, kiso.elm[r], kiso.elm0[r], h.dosit[r],
                    h.kui_jyosu[r]);
        h.ckuikj[c].kj[r].n = 0;
        k_nre& rec = res.k_nre[c][r];
        kkn_row(g, type, c, kiso.elm[r], kiso.elm0[r], ld, *st.trai_t2[c], rec);
        // No profile: only its first moment and shear, both 0.
        vhm& v = h.vhm[c];
        mlkuims(v.ms[r], kiso.elm[r].zentyo);
        v.ms[r].mom[0] = 0.0;
        v.ms[r].sen[0] = 0.0;
        v.s_tou[r] = 0.0;
        v.n_tou[r] = ld.v_tou;
        v.m_tou[r] = 0.0;
        v.mmax_t[r] = rec.mmax_c[1];
    }
}

}  // namespace

void cwall_kkn(cwall_state& st) {
    gaibu& g = st.g;
    const int type = g.kei_sw == 3 ? KKN_C : KKN_S;
    auto hp = std::make_shared<hni_state>(g, st.kt, st.hk, st.r.hich, st.r.dosit);
    auto rp = std::make_shared<kkn_results>();
    hni_state& h = *hp;
    alloc_cases(h, *rp, st);
    for (int c = 0; c < g.case_cnt; ++c) kkn_case(st, h, *rp, type, c);
    put_hni_state(st, hp);
    st.kkn = rp;
}
