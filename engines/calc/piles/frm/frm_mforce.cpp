/*
 * Recovers a member's local end displacements and section forces from the solved nodes; kl must be
 * free of the ground spring by then, or the spring's force would count as the member's own.
 */
#include "frm.h"

void frm_mforce(frm_buzai& m, const std::vector<frm_setten>& nod, const frm_mat6& T) {
    frm_vec6 d{};
    for (int k = 0; k < 3; ++k) {
        d[k] = nod[m.ni].comp[k];
        d[3 + k] = nod[m.nj].comp[k];
    }
    for (int i = 0; i < 6; ++i) {
        double s = 0.0;
        for (int j = 0; j < 6; ++j) s += T[i * 6 + j] * d[j];
        m.ul[i] = s;
    }
    frm_mat6 rkt{};
    frm_rmat(0.0, T, m, rkt);
    frm_vec6 F{};
    for (int i = 0; i < 6; ++i) {
        double s = 0.0;
        for (int j = 0; j < 6; ++j) s += rkt[i * 6 + j] * d[j];
        F[i] = s;
    }
    // The displacements alone miss the loads between the ends, so their nodal equivalents are
    // superposed here.
    m.sf[0] = F[0] + m.fl[0];
    m.sf[1] = F[1] + m.fl[1];
    m.sf[2] = F[2] - m.fl[2];
    m.sf[4] = F[4] + m.fl[4];
    m.sf[5] = F[5] - m.fl[5];
    // The axial force at end j is read by no later step.
    m.sf[3] = m.sf[0];
}
