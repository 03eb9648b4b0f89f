/*
 * Turns the member stiffness kl into kg = Tt kl T and leaves kl unchanged. Tt must be the
 * transpose of T, or kg loses the symmetry of kl.
 */
#include "frm.h"

void frm_trns(frm_buzai& m, const frm_mat6& T, const frm_mat6& Tt) {
    frm_mat6 kt{};
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0.0;
            for (int k = 0; k < 6; ++k) s += m.kl[i * 6 + k] * T[k * 6 + j];
            kt[i * 6 + j] = s;
        }
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0.0;
            for (int k = 0; k < 6; ++k) s += Tt[i * 6 + k] * kt[k * 6 + j];
            m.kg[i * 6 + j] = s;
        }
}
