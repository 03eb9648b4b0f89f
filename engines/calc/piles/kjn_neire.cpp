#include <cmath>
#include <cstdio>

#include "cwdk.h"
#include "hni.h"
#include "kjn_neire.h"
#include "p_cwall.h"

// Bisection steps of the mean-K rule; the interval halves every step, so
// this is far beyond what the tolerance needs.
constexpr int NEIRE_IT_MAX = 200;

int kjn_layers(const gaibu& g, int row, const dosit& soil, const hich& h, double c, bool split,
               kjn_layer* out) {
    const double J = h.tugite[row];
    const bool has = split && g.tugite_umu[row] == 1;
    bool below = false;
    int m = 0;
    for (int i = 0; i < soil.n; ++i) {
        const double top = soil.dep[i] / c, btm = (soil.dep[i] + soil.atu[i]) / c;
        kjn_layer L{soil.atu[i] / c, top,           h.t1[row], g.kui_teigen1[row],
                    soil.K_sw[i],   soil.n_val[i], soil.kh[i]};
        // A change on a layer boundary gives the lower thickness from there on.
        if (has && !below && top >= J) below = true;
        if (has && !below && top < J && J < btm) {
            L.l = J - top;
            out[m++] = L;
            L.l = btm - J;
            L.top = J;
            below = true;
        }
        if (below) {
            L.t = h.t2[row];
            L.fct = g.kui_teigen2[row];
        }
        out[m++] = L;
    }
    return m;
}

double kjn_section_i(const gaibu& g, int row, const hich& h, double t) {
    double A, I;
    if (g.hkui_sw != 0) {
        set_I_h(h.hh[row], h.hb[row], h.tw[row], h.tf[row], h.jiku[row], A, I);
    } else {
        set_I(h.d[row], t, A, I);
    }
    return I;
}

kjn_row kjn_k_beta(kui_env& env, int i, const kjn_layer& L, double I, double d, double ang) {
    const double E = env.g.young;
    double K = cnvnek(env, L.k_sw, d, L.N, L.given, I, E);
    K = set_kh(ang, K);
    if (d * K / E / I < 0.0) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "(kjn_neire) [%d]  K=%f  d=%f  e=%f  I=%f", i, K, d, E, I);
        err_stop(msg);
    }
    return {L.l, K, I, std::pow(d * K / (4.0 * E * I), 0.25), 0.0};
}

bool kjn_beta_sum(kjn_row* tbl, int m, double X, int& rows, double& req) {
    double S = 0.0, Lsum = 0.0;
    rows = m;
    for (int i = 0; i < m; ++i) {
        // Each row as the embedment page prints it (the effective thickness
        // to the millimetre, beta to six decimals): every printed running
        // sum and the total are the row's own arithmetic (a battered row's
        // 4.0617 m printed 4.062 once gave 0.727820 where 4.062 x 0.179191
        // is 0.727874).
        tbl[i].l = layer_as_printed(tbl[i].l);
        tbl[i].beta = beta_as_printed(tbl[i].beta);
        const double b = rnd_keta(tbl[i].beta * tbl[i].l, 6);
        if (S + b > X) {
            const double lp = rnd_keta(((X + 0.001) - S) / tbl[i].beta, 3);
            tbl[i].l = lp;
            tbl[i].sum = S + rnd_keta(lp * tbl[i].beta, 6);
            req = Lsum + lp;
            rows = i + 1;
            return true;
        }
        S += b;
        Lsum += tbl[i].l;
        tbl[i].sum = S;
    }
    return false;
}

void kjn_neire(std::FILE* fp, kui_env& env, int f, int kind, int row, int side, const kui_elm& A,
               const dosit& soil, const hich& h, int rule) {
    const gaibu& g = env.g;
    const double theta = h.kakudo[row];
    const double c = std::cos(theta * g.deg_rad);
    const double ang = side == 1 ? -theta : theta;
    const double d = h.d[row];
    const double E = g.young;
    const double X = rule == 0 ? g.neire_x : g.tugite_x;
    const double P = rnd_keta(soil.dep[0] / c, 3);

    kjn_layer L[KJN_ROW_MAX];
    const int m = kjn_layers(g, row, soil, h, c, true, L);
    kjn_row tbl[KJN_ROW_MAX];
    for (int i = 0; i < m; ++i) {
        const double I = kjn_section_i(g, row, h, L[i].t) * L[i].fct;
        tbl[i] = kjn_k_beta(env, i, L[i], I, d, ang);
    }

    int rows = m;
    double req = 0.0, k_m = 0.0, b_m = 0.0;
    bool reached = false;
    if (g.neire_sw == 0) {
        reached = kjn_beta_sum(tbl, m, X, rows, req);
    } else {
        double Lp = 0.0, KLp = 0.0;
        for (int i = 0; i < m && !reached; ++i) {
            const double Ki = tbl[i].K, Ii = tbl[i].I;
            const double Lc = Lp + tbl[i].l, KL = KLp + Ki * tbl[i].l;
            const double bm = std::pow(KL / Lc * d / 4.0 / E / Ii, 0.25);
            if (1.0 / bm < Lc) {
                double lo = Lp, hi = Lc, KLlo = KLp;
                bool conv = false;
                for (int it = 0; it < NEIRE_IT_MAX; ++it) {
                    const double hh = (hi - lo) / 2.0, mid = lo + hh;
                    const double KLm = hh * Ki + KLlo;
                    k_m = KLm / mid;
                    b_m = std::pow(k_m * d / 4.0 / E / Ii, 0.25);
                    if (std::fabs(mid - 1.0 / b_m) < 0.0001) {
                        conv = true;
                        break;
                    }
                    if (mid <= 1.0 / b_m) {
                        lo = mid;
                        KLlo = KLm;
                    } else {
                        hi = mid;
                    }
                }
                if (!conv) err_stop("(kjn_neire) 平均Ｋ値による根入れ長の計算が収束しません");
                k_m = rnd_keta(k_m, 1);
                b_m = rnd_keta(b_m, 6);
                req = rnd_keta(1.0 / b_m, 3);
                reached = true;
            }
            Lp = Lc;
            KLp = KL;
        }
    }
    // Layers that never reach X: the embedded length of the pile is written
    // as the required length and the record is flagged at the end of its
    // third line, so no undefined value goes to the report.
    if (!reached) req = rnd_keta(A.zentyo - A.tosyutu, 3);

    sik_put(fp, "%s\n", g.choi_nm[g.case_choi[f]]);
    sik_put(fp, "%d %d %d %f %f\n", kind, 1 - side, row, g.ref_el - g.choi[g.case_choi[f]],
                 g.tugite_umu[row] == 0 ? 0.0 : h.tugite[row]);
    sik_put(fp, "%d %f %f %f %f %f %f %f%s\n", rows, P, req, g.kozo_sw == 0 ? d : A.haba, X, E,
                 k_m, b_m, reached ? "" : " 1");
    for (int i = 0; i < rows; ++i)
        sik_put(fp, "%f %f %1.10f %1.8f %1.8f\n", tbl[i].l, tbl[i].K, tbl[i].I, tbl[i].beta,
                     tbl[i].sum);
}
