/*
 * Forms out = R kl T through the intermediate rk = R kl. R flips the sign of rows 0, 1 and 4, and
 * adds -x times rows 1 and 4 to rows 2 and 5.
 */
#include "frm.h"

void frm_rmat(double x, const frm_mat6& T, const frm_buzai& m, frm_mat6& out) {
    frm_mat6 R{};
    R[0 * 6 + 0] = R[1 * 6 + 1] = R[4 * 6 + 4] = -1.0;
    R[2 * 6 + 2] = R[3 * 6 + 3] = R[5 * 6 + 5] = 1.0;
    R[2 * 6 + 1] = R[5 * 6 + 4] = -x;
    frm_mat6 rk{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0.0;
            for (int k = 0; k < 6; ++k) s += R[i * 6 + k] * m.kl[k * 6 + j];
            rk[i * 6 + j] = s;
        }
    // T is still read while out is being filled, so they must be different matrices.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0.0;
            for (int k = 0; k < 6; ++k) s += rk[i * 6 + k] * T[k * 6 + j];
            out[i * 6 + j] = s;
        }
}
