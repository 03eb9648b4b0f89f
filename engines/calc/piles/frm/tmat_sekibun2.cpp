/*
 * Gives deflection, slope, moment, shear and axial force of a pile at depth x from the head. Below
 * the ground the first four come from the embedded pieces through frm_state_below, so the z0 of
 * those pieces must be set before. Above it, the forces follow from equilibrium: the head forces
 * less the member loads down to x, which linear_load and root_load add up in load_sums.
 */
#include <cmath>

#include "frm.h"

namespace {

// Gauss-Legendre points and weights of order 6 on [-1, 1].
constexpr double GL_X[3] = {0.9324695142, 0.6612093865, 0.2386191861};
constexpr double GL_W[3] = {0.1713244924, 0.360761573, 0.4679139346};

// Running sums of the member loads between the pile head and x.
struct load_sums {
    double axial = 0, trans = 0, moment = 0;
};

// The caller ensures x1 <= x. When x cuts the load, only the part down to x counts, with the
// intensity interpolated there.
void linear_load(int sw, double x1, double q1, double x2, double q2, double x, load_sums& s) {
    const double xe = std::fmin(x, x2);
    double qe = q2;
    if (x < x2) hokan1(x1, q1, x2, q2, x, qe);
    const double area = (xe - x1) * (q1 + qe) / 2.0;
    if (sw == 1) {
        s.axial += area;
    } else if (sw == 2) {
        s.trans += area;
        // Simpson's rule on load times lever arm to x, exact for a linear load. With q = 6 from 0
        // to 2 and x = 3 it gives (6 + 48 + 18) * 2 / 6 = 24, that is 12 at an arm of 2.
        s.moment += ((x - xe) * qe + (2.0 * x - x1 - xe) * (q1 + qe) + (x - x1) * q1) * (xe - x1) / 6.0;
    } else {
        s.moment += area;
    }
}

// Intensity q1 sqrt(p - x1 + q2) integrated by Gauss from x1 to min(x, x2).
void root_load(int sw, double x1, double q1, double x2, double q2, double x, load_sums& s) {
    // h is half the loaded length and scales the sums from [-1, 1] back to it.
    const double xe = std::fmin(x, x2);
    const double h = (xe - x1) / 2.0, c = x1 + h;
    double area = 0.0, mom = 0.0;
    for (int i = 0; i < 3; ++i) {
        for (const double p : {c - GL_X[i] * h, c + GL_X[i] * h}) {
            const double q = q1 * std::sqrt(p - x1 + q2);
            area += GL_W[i] * q;
            mom += GL_W[i] * q * (x - p);
        }
    }
    if (sw == 4) {
        s.axial += h * area;
    } else {
        s.trans += h * area;
        s.moment += h * mom;
    }
}

}  // namespace

bool frm_above(double x, double tosyutu) {
    // The ground level itself counts as above, so the forces there come from the member loads.
    return x < tosyutu - 0.001 || std::fabs(x - tosyutu) < 0.0001;
}

void tmat_sekibun2(const tskj& kj, const frm_buzai* mem, int mcnt, const std::vector<frm_seg>& seg,
                   double N0, double S0, double M0, double x, const kui_elm& C, double out[5]) {
    for (int k = 0; k < 5; ++k) out[k] = 0.0;
    if (!frm_above(x, C.tosyutu)) {
        kui_state z{};
        frm_state_below(C, seg, x, z);
        // out[4] stays 0 here: the embedded state carries no axial force.
        for (int k = 0; k < 4; ++k) out[k] = z[k];
        return;
    }
    // The loop over the member ends below never meets the head, so its deflection and slope come
    // from the start of the first member.
    if (x == 0.0) {
        out[0] = mem[0].ul[1];
        out[1] = mem[0].ul[2];
        out[2] = -M0;
        out[3] = -S0;
        out[4] = N0;
        return;
    }
    load_sums s;
    for (int k = 0; k < kj.n; ++k) {
        const double x1 = kj.x[k][0], x2 = kj.x[k][1];
        if (x1 > x || x1 == x2) continue;  // a load of zero length carries nothing
        if (kj.sw[k] >= 1 && kj.sw[k] <= 3)
            linear_load(kj.sw[k], x1, kj.q[k][0], x2, kj.q[k][1], x, s);
        else
            root_load(kj.sw[k], x1, kj.q[k][0], x2, kj.q[k][1], x, s);
    }
    out[2] = -(M0 + S0 * x - s.moment);
    out[3] = -(S0 - s.trans);
    out[4] = N0 - s.axial;
    // Deflection and slope are known at the member ends only.
    double cum = 0.0;
    for (int i = 0; i < mcnt; ++i) {
        cum += mem[i].hh;
        // Between member ends out[0] and out[1] stay 0.
        if (std::fabs(cum - x) < 0.001) {
            out[0] = mem[i].ul[4];
            out[1] = mem[i].ul[5];
            break;
        }
    }
}
