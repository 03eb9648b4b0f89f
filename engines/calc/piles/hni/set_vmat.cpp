#include <cstdio>

#include "kui_elm.h"

namespace {

// Tolerance exponent of the 2 x 2 inversions (pivots after row scaling).
constexpr int VMAT_TOL = 12;

// Inverts the 2 x 2 matrix in place. A singular matrix means the pile has no
// stiffness against the head motion (a mechanism); a spring from it would be
// meaningless, so the run stops.
void inv2(double* a) {
    double w[2];
    int ir[2], ic[2];
    if (dlinv(2, a, w, ir, ic, VMAT_TOL) != 0) err_stop("杭の伝達マトリックスが特異で解けません");
}

void mul4(const kui_mat4& a, const kui_mat4& b, kui_mat4& out) {
    kui_mat4 r{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 4; ++k) r[i * 4 + j] += a[i * 4 + k] * b[k * 4 + j];
        }
    }
    out = r;
}

}  // namespace

void set_vmat(int mode, double m, double h, tmat& t, double out[4]) {
    kui_mat4 V{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int p = 0; p < t.n; ++p) mul4(t.trnsf[p], V, V);

    // The two tip quantities that vanish: free tip M and S, hinged y and M,
    // fixed y and theta.
    int ra, rb;
    switch (t.sentan) {
    case 1: ra = 2; rb = 3; break;
    case 2: ra = 0; rb = 2; break;
    case 3: ra = 0; rb = 1; break;
    default: {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "杭先端条件がおかしい  sw=%d", t.sentan);
        err_stop(msg);
    }
    }
    const double P[4] = {V[ra * 4 + 0], V[ra * 4 + 1], V[rb * 4 + 0], V[rb * 4 + 1]};
    double Q[4] = {V[ra * 4 + 2], V[ra * 4 + 3], V[rb * 4 + 2], V[rb * 4 + 3]};
    inv2(Q);
    // C = Q^-1 P: at the head M = -(c0 y + c1 theta), S = -(c2 y + c3 theta).
    double C[4] = {Q[0] * P[0] + Q[1] * P[2], Q[0] * P[1] + Q[1] * P[3],
                   Q[2] * P[0] + Q[3] * P[2], Q[2] * P[1] + Q[3] * P[3]};
    if (mode == 0) {
        out[0] = -C[0];
        out[1] = C[1];
        out[2] = C[2];
        out[3] = -C[3];
        return;
    }
    for (int i = 0; i < 4; ++i) out[i] = C[i];
    inv2(C);
    t.vmat.resize(static_cast<std::size_t>(t.n) + 1);
    t.vmat[0] = {-(C[0] * m + C[1] * h), -(C[2] * m + C[3] * h), m, h};
    for (int p = 0; p < t.n; ++p) {
        kui_state& nx = t.vmat[p + 1];
        nx = {};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) nx[i] += t.trnsf[p][i * 4 + j] * t.vmat[p][j];
        }
    }
}
