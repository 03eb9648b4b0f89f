/*
 * Carries a state down a length l; summing into r lets in and out alias.
 */
#include "kui_elm.h"

void tmat_x_v3(double beta, double l, double EI, const kui_state& in, kui_state& out) {
    kui_mat4 m;
    set_tmat(beta, l, EI, m);
    kui_state r{};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) r[i] += m[i * 4 + j] * in[j];
    }
    out = r;
}
