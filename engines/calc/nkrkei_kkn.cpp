// Check driver of the C-type and S-type ground methods: the checks of the
// displacement method on the method's two sections instead of positions
// along the pile. State 0 (the head section before corrosion) is checked in
// p_kui_strs, state 1 (the weakest section after corrosion) in p_kui_strsr,
// both with the maximum moment of their state and the grade above the
// joint. No trace file and no profile pass; bearing, pile head and an empty
// curtain-wall record as for the other methods.
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <span>

#include "cw_dkei.h"
#include "cw_genkai.h"
#include "cwall_steps.h"
#include "hni.h"
#include "kkn.h"
#include "kui_ru.h"
#include "kui_strs.h"
#include "kui_tou.h"

namespace {

// A cleared record; a failed allocation stops the run with the message,
// whose %d take a and b.
template <class T>
std::shared_ptr<T> new_rec(const char* fmt, int a = 0, int b = 0) {
    std::shared_ptr<T> p(new (std::nothrow) T{});
    if (!p) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, fmt, a, b);
        err_stop(msg);
    }
    return p;
}

// Earthquake flag of case c for the allowable-stress increase.
int quake(const gaibu& g, const p_ki_case& pk, int c) {
    if (pk.kind[c] != 0) return 1;
    const int k = g.case_kind[c];
    return (k == 2 || k == 4) && g.yoatu_sw[g.case_choi[c]] == 1 ? 1 : 0;
}

// The point 1/beta below the ground, as a length from the pile head: the
// elements' beta L are summed from the head until the sum would pass 1. A
// pile too short or too soft to reach it leaves no buckling length to take.
double beta_point(const kui_elm& e, int c, int row) {
    double sum = 0.0, len = 0.0;
    for (int i = 0; i < e.n; ++i) {
        const double term = rnd_keta(e.bt[i] * e.hh[i], 6);
        if (sum + term > 1.0) return len + rnd_keta((1.0 + 0.001 - sum) / e.bt[i], 3);
        sum += term;
        len += e.hh[i];
    }
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, "杭長が 1/β に達しません  ケース %d 第 %d 列 (nkrkei_kkn)", c + 1,
                  row + 1);
    err_stop(msg);
}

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

void stress_pass(cwall_state& st, int c) {
    const gaibu& g = st.g;
    hni_state& h = *st.hni;
    st.p_kui_strs[c] = new_rec<p_kui_strs>("p_kui_strs[%d] のエリアを確保できません (nkrkei)", c);
    st.p_kui_strsr[c] = new_rec<p_kui_strs>("p_kui_strsr[%d] のエリアを確保できません (nkrkei)", c);
    p_kui_strs& s0 = *st.p_kui_strs[c];
    p_kui_strs& s1 = *st.p_kui_strsr[c];
    const int rows = st.r.hich.n;
    for (int p = 0; p < rows; ++p) {
        s0.kui[p] = s1.kui[p] = p;
        h.kui_jyosu[p].row = p;
        const kui_elm& e = st.kui_kiso[c]->elm[p];
        // Both sections take the buckling length of the head section.
        const double l = rnd_keta(g.zakutu_sw == 0 ? e.tosyutu : beta_point(e, c, p), 3);
        const double N = h.vhm[c].n_tou[p];
        const k_nre& r = st.kkn->k_nre[c][p];
        put_section(r, 0, p, N, l, s0);
        put_section(r, 1, p, N, l, s1);
    }
    s0.n = s1.n = rows;
    const int V = quake(g, *st.p_ki_case, c);
    st.ka_case.ana[3][c] = V == 1 ? g.hen_a1 : g.hen_a0;
    set_strs(g, V, s0, g.kui_type, 0);
    set_strs(g, V, s1, g.kui_type, 0);
}

// Allowable axial stress handed to the bearing check of row p.
double bearing_sa(const gaibu& g, const p_kui_strs& s0, int p) {
    if (g.tugite_umu[p] == 0) return s0.sta[p];
    return g.kui_type2[p] == 1 ? 140000.0 : 185000.0;
}

template <class R>
void layers(const gaibu& g, const cwall_state& st, int p, double start, R& rec) {
    ru_sou& s = rec.sou;
    set_kuiso(g, p, st.r.hich, start, st.r.dosit[p], std::span<double>(s.l), std::span<double>(s.n),
              std::span<double>(s.c), std::span<int>(s.sw), s.cnt);
}

void bearing_pass(cwall_state& st, int c) {
    gaibu& g = st.g;
    const hich& hc = st.r.hich;
    const int V = quake(g, *st.p_ki_case, c);
    const double choi = g.choi[g.case_choi[c]];
    for (int p = 0; p < hc.n; ++p) {
        const kui_elm& e = st.kui_kiso[c]->elm[p];
        auto nf = new_rec<p_neg_f>("p_neg_f[%d][%d] のエリアを確保できません (nkrkei)", c, p);
        st.p_neg_f[c][p] = nf;
        const double N = st.hni->vhm[c].n_tou[p];
        const double sa = bearing_sa(g, *st.p_kui_strs[c], p);
        // The sheet-pile walls are of steel pipes.
        if (g.dasetu_sw == 1) {
            auto ru = new_rec<p_ru_uckm>("p_ru_uckm[%d][%d] のエリアを確保できません (nkrkei)", c, p);
            st.p_ru_uckm[c][p] = ru;
            layers(g, st, p, e.tosyutu, *ru);
            stuckmra(g, V, hc.d[p], hc.t1[p], sa, N, hc.len_net[p], choi, *ru, *nf, p, hc.t2[p],
                     hc.tugite[p], g.tugite_umu[p], e, hc.kakudo[p]);
        } else {
            auto ru = new_rec<p_ru_nkbr>("p_ru_nkbr[%d][%d] のエリアを確保できません (nkrkei)", c, p);
            st.p_ru_nkbr[c][p] = ru;
            layers(g, st, p, e.tosyutu, *ru);
            stnkbrra(g, V, hc.d[p], hc.t1[p], sa, N, hc.len_net[p], choi, *ru, *nf, p, hc.t2[p],
                     hc.tugite[p], g.tugite_umu[p], e, hc.kakudo[p]);
        }
    }
}

void pile_head(cwall_state& st) {
    const gaibu& g = st.g;
    const hich& hc = st.r.hich;
    if (g.sekkei_sw != 1) {
        const int nc = st.ka_case.n;
        st.kui_tou.assign(static_cast<std::size_t>(2 * nc), nullptr);
        for (int c = 0; c < nc; ++c) {
            const vhm& v = st.hni->vhm[c];
            for (int p = 0; p < hc.n; ++p) {
                auto rec = new_rec<kui_tou>("kui_tou[%d][%d] のエリアを確保できません (nkrkei)", c, p);
                st.kui_tou[2 * c + p] = rec;
                const double a = hc.kakudo[p] * g.deg_rad;
                const double N = v.n_tou[p], S = v.s_tou[p];
                kei_kui_tou(g, c, p, N * std::cos(a) - S * std::sin(a), N * std::sin(a) + S * std::cos(a),
                            v.m_tou[p], hc, *rec);
            }
        }
        return;
    }
    for (int s = 0; s < 2; ++s) {
        for (int p = 0; p < hc.n; ++p) {
            auto rec = new_rec<gkui_t>("gkui_t[%d][%d] のエリアを確保できません (nkrkei)", s, p);
            st.gkui_t[2 * s + p] = rec;
            const double* k = g.kj_sekkei[s][p];
            kei_gkui_t(g, s, p, k[0], k[3], k[1], k[2], hc, *rec);
        }
    }
}

// The free-standing wall has no curtain plate: one empty record.
void curtain_wall(cwall_state& st) {
    if (st.g.sekkei_sw != 1) {
        st.cw_kisnk[0] = new_rec<cw_kisnk>("cw_kisnk のエリアを確保できません (nkrkei)");
        ini_cw_kisnk(*st.cw_kisnk[0]);
    } else {
        st.cw_kg[0] = new_rec<cw_kg>("cw_kg のエリアを確保できません (nkrkei)");
        ini_cw_kg(*st.cw_kg[0]);
    }
}

}  // namespace

void nkrkei_kkn(cwall_state& st) {
    gaibu& g = st.g;
    if (!st.kkn || !st.hni) err_stop("港研方式の解析結果がありません (nkrkei_kkn)");
    const int nc = g.case_cnt;
    st.p_kui_strs.assign(static_cast<std::size_t>(nc), nullptr);
    st.p_kui_strsr.assign(static_cast<std::size_t>(nc), nullptr);
    for (int c = 0; c < nc; ++c) stress_pass(st, c);

    const int nb = st.ka_case.n;
    st.p_neg_f.assign(static_cast<std::size_t>(nb), {});
    if (g.dasetu_sw == 1) {
        st.p_ru_uckm.assign(static_cast<std::size_t>(nb), {});
    } else {
        st.p_ru_nkbr.assign(static_cast<std::size_t>(nb), {});
    }
    for (int c = 0; c < nb; ++c) bearing_pass(st, c);

    // The pile-head checks take the edge distances in cm.
    for (int p = 0; p < KUI_ROW_MAX; ++p) g.kui_heri[p] *= 100.0;
    pile_head(st);
    curtain_wall(st);
}
