/*
 * Solves one case for the movement of the rigid superstructure and carries it back to the piles.
 * The scratch records hold the head forces of piles held fixed under their own loads; these are
 * turned to global axes and taken off the resultants, and the group flexibility turns the
 * remainder into dx, dy and alpha. The movement of each pile head then gives N, S and M, from
 * which head_profile builds a fixed-head and a pinned-head profile. Calls must follow the case
 * order of the first pass, since the records are read in sequence.
 */
#include <cmath>

#include "hni.h"

namespace {

// Profile of one head condition of pile row i: ground forces from the head
// forces and the clamped chain, state vectors of the embedded part, the
// protruding points and the profile itself.
void head_profile(hni_state& st, int f, int i, bool fix, double N, double S, double M,
                  const double R[6], tmat& t, kuiyms_out& o) {
    const kui_elm& G = st.kui_kiso[f].elm_g[i];
    const hich& h = st.hich;
    vhm& v = st.vhm[f];
    kui_ms& ms = fix ? v.ms[i] : v.ms_pin[i];
    mlkuims(ms, G.zentyo);
    make_trnsf(G, t);
    const double Mh = fix ? M : 0.0;
    // The head shear acts at the height tosyutu above the ground: Mh = 50, R[5] = 20, S = 100 and
    // tosyutu = 3 give 50 + 20 + 300 = 370.
    const double M_gnd = Mh + R[5] + S * G.tosyutu;
    const double S_gnd = S + R[4];
    double c[4];
    set_vmat(1, -M_gnd, -S_gnd, t, c);
    // Needs vmat[0] from set_vmat for the ground deflection and slope, and must precede the
    // profile call, which leaves both values of the points above the ground as they are.
    chk_kuiy(st.ckuitwm[f].twm[i], t.vmat[0][0], t.vmat[0][1], S, Mh, ms);
    const double tugite = st.g.tugite_umu[i] == 1 ? h.tugite[i] : 0.0;
    if (fix) {
        get_kuiyms_fix(st.g, 0, st.ckuikj[f].kj[i], G, t, N, S, Mh, ms, tugite, o, st.kui_jyosu[i], f);
    } else {
        get_kuiyms_pin(st.g, 1, st.ckuikj[f].kj[i], G, t, N, S, Mh, ms, tugite, o);
    }
}

}  // namespace

void kikuihan(std::FILE* fp, hni_state& st, int f) {
    const gaibu& g = st.g;
    const hich& h = st.hich;
    double th[KUI_ROW_MAX], sn[KUI_ROW_MAX], cs[KUI_ROW_MAX];
    double Ns[KUI_ROW_MAX], Ss[KUI_ROW_MAX], Ms[KUI_ROW_MAX];
    double sum_h = 0, sum_v = 0, sum_m = 0;
    for (int i = 0; i < h.n; ++i) {
        auto& R = st.gnd_r[f][i];
        r_katamo(fp, R.data(), Ns[i], Ss[i], Ms[i], st.ckuitwm[f].twm[i]);
        th[i] = h.kakudo[i] * g.deg_rad;
        sn[i] = std::sin(th[i]);
        cs[i] = std::cos(th[i]);
        // Turns the forces from the pile axes to global ones: with sin 0.6, cos 0.8, N = 100 and S
        // = 10, Hs = 8 + 60 = 68 and Vs = 80 - 6 = 74.
        const double Hs = Ss[i] * cs[i] + Ns[i] * sn[i];
        const double Vs = Ns[i] * cs[i] - Ss[i] * sn[i];
        const double u = h.dx[i], vv = 0.0;
        const double Mg = u * Vs + Ms[i] - vv * Hs;
        st.touka_v[f][i] = Vs;
        st.touka_h[f][i] = Hs;
        st.touka_m[f][i] = Mg;
        sum_h += Hs;
        sum_v += Vs;
        sum_m += Mg;
    }
    // The order is H, V, M, to match dx, dy, alpha in the rows of gun_inv.
    const double F[3] = {st.H[f] - sum_h, st.V[f] - sum_v, st.M[f] - sum_m};
    const int no = st.case_no.empty() ? f : st.case_no[f];
    const double* gi = st.kui_kiso[no].gun_inv;
    double d[3];
    for (int r = 0; r < 3; ++r) d[r] = gi[3 * r] * F[0] + gi[3 * r + 1] * F[1] + gi[3 * r + 2] * F[2];
    st.dx[f] = d[0];
    st.dy[f] = d[1];
    st.alpha[f] = d[2];

    // The pile springs are those of case f itself, even when the flexibility came from case_no.
    const kui_kiso& k = st.kui_kiso[f];
    vhm& v = st.vhm[f];
    tmat tf, tp;
    for (int i = 0; i < h.n; ++i) {
        const double u = h.dx[i], vv = 0.0;
        // Rigid-body movement of the pile head at offset u: u = 2, alpha = 0.01 and dy = 0.005
        // give q = 0.025. It is then split into dt across the pile and da along it.
        const double p = d[0] - vv * d[2], q = u * d[2] + d[1];
        const double dt = p * cs[i] - q * sn[i];
        const double da = p * sn[i] + q * cs[i];
        const double K4 = k.kk[i][1], K1 = k.kk[i][2], K2 = k.kk[i][3];
        // The fixed-head forces are added back, so a head that does not move keeps exactly Ns, Ss
        // and Ms.
        const double N = k.kv[i] * da + Ns[i];
        const double S = K1 * dt - K2 * d[2] + Ss[i];
        const double M = -K2 * dt + K4 * d[2] + Ms[i];
        v.n_tou[i] = N;
        v.s_tou[i] = S;
        v.m_tou[i] = M;
        kui_jyosu& jy = st.kui_jyosu[i];
        if (f < static_cast<int>(jy.kui_pt.size())) {
            auto& pts = jy.kui_pt[static_cast<std::size_t>(f)].pt;
            for (int j = 0; j < jy.n && j < static_cast<int>(pts.size()); ++j) pts[j].N = N;
        }

        const double* R = st.gnd_r[f][i].data();
        kuiyms_out of, op;
        head_profile(st, f, i, true, N, S, M, R, tf, of);
        head_profile(st, f, i, false, N, S, M, R, tp, op);
        const kui_elm& G = k.elm_g[i];
        v.mmax_t[i] = of.mmax;
        v.mmax_t_x[i] = of.mmax_x;
        v.m_tugi[i] = of.m_tugi;
        // The extreme in the ground is kept under either rule: the fixed-head
        // maximum of the section-change rule 1 is the first extreme from the
        // head, and the stress check must still meet a larger one below it.
        v.mmax[i] = of.m2;
        v.mmax_x[i] = of.m2_x;
        // The state vectors and the profile passed on must belong to the same head condition: rule
        // 1 looks for half the fixed-head maximum on the pinned-head pile, the other rule for half
        // the ground extreme on the fixed-head pile.
        if (g.dan_sw == 1) {
            v.mmax_half[i] = of.mmax / 2.0;
            v.dan_x[i] = kikuihan_tm(G, tp, v.ms_pin[i], of.mmax / 2.0);
        } else {
            v.mmax_half[i] = of.m2 / 2.0;
            v.dan_x[i] = kikuihan_tm(G, tf, v.ms[i], of.m2 / 2.0);
        }
    }
}
