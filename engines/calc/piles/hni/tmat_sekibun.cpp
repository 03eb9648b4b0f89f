/*
 * Gives y, theta, M, S and N of a pile at distance x from its head. Above the ground the head
 * forces and the loads down to x are summed by statics; below it, the state stored at an element's
 * top is carried on to x. t.vmat must therefore already hold the states of this load case, as
 * set_vmat leaves them with a nonzero mode.
 */
#include <cmath>

#include "hni.h"

namespace {

// 6-point Gauss-Legendre rule on [-1, 1].
constexpr double GX[3] = {0.2386191861, 0.6612093865, 0.9324695142};
constexpr double GW[3] = {0.4679139346, 0.3607615730, 0.1713244924};

// Resultant and moment about x of load j between its start and min(end, x).
void load_part(const tskj& kj, int j, double x, double& res, double& mom) {
    const int sw = kj.sw[j];
    const double s = kj.x[j][0];
    double e = kj.x[j][1];
    res = mom = 0.0;
    if (sw == 4 || sw == 5) {
        if (e > x) e = x;
        const double h = (e - s) / 2.0;
        for (int p = 0; p < 3; ++p) {
            for (int sg = -1; sg <= 1; sg += 2) {
                const double r = h * (1.0 + sg * GX[p]);  // from the load's start
                const double arg = r + kj.q[j][1];
                // The intensity is q0 sqrt(r + q1), taken as 0 where the root's argument is
                // negative.
                const double q = kj.q[j][0] * std::sqrt(arg > 0.0 ? arg : 0.0);
                res += GW[p] * h * q;
                mom += GW[p] * h * q * (x - (s + r));
            }
        }
        return;
    }
    double qs = kj.q[j][0], qe = kj.q[j][1];
    if (e > x) {
        hokan1(s, kj.q[j][0], kj.x[j][1], kj.q[j][1], x, qe);
        e = x;
    }
    const double l = e - s;
    res = (qs + qe) * l / 2.0;
    // Moment of the trapezoid: qs = qe = 3 from 0 to 2 with x = 4 gives 2 / 6 * 54 = 18, the
    // resultant 6 times its arm 3.
    mom = l / 6.0 * ((x - s) * qs + (qs + qe) * (2 * x - s - e) + (x - e) * qe);
}

}  // namespace

void tmat_sekibun(const tskj& kj, const tmat& t, double N, double S, double M, double x,
                  const kui_elm& G, double out[5]) {
    const double tos = G.tosyutu;
    if (x < tos - 0.001) {
        double Mp = M + S * x, Sp = S, Np = N;
        for (int j = 0; j < kj.n && x > 0.0; ++j) {
            // Skipping loads that start beyond x also keeps the cut length in load_part from going
            // negative.
            if (kj.x[j][0] > x) continue;
            double res, mom;
            load_part(kj, j, x, res, mom);
            switch (kj.sw[j]) {
            case 1:
            case 4: Np += res; break;
            case 2:
            case 5:
                Sp += res;
                Mp += mom;
                break;
            case 3: Mp += res; break;
            default: break;
            }
        }
        out[0] = out[1] = 0.0;
        out[2] = -Mp;
        out[3] = -Sp;
        out[4] = Np;
        return;
    }
    // The small step up keeps a point on an element boundary in the element above it.
    x -= 1e-5;
    if (std::fabs(x - tos) < 1e-5) x = tos;
    double start = tos;
    int k = 0;
    while (k < G.n - 1 && x - start > G.hh[k]) start += G.hh[k++];
    kui_state st;
    tmat_x_v3(G.bt[k], x - start, G.e[k] * G.ii[k], t.vmat[k], st);
    for (int i = 0; i < 4; ++i) out[i] = st[i];
    out[4] = 0.0;  // the axial force is not followed below the ground
}
