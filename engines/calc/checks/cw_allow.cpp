#include "cw_dkei.h"
#include "cwdk.h"

// The allowable stresses of the concrete standard (JSCE Standard
// Specifications for Concrete Structures, allowable stress design), by the
// design strength f'ck 18, 24, 30 and 40 N/mm2 and linear between them:
// the bending compressive stress sigma_ca 7, 9, 11, 14 and, for a member
// without shear reinforcement, the beam shear stress tau_a1 0.4, 0.45, 0.5,
// 0.55. The plate is a one-way cantilever, so beam shear governs; the
// punching values (twice tau_a1) belong to the slab around a pile head.
void cw_allow(double fck, double& sig_ca, double& tau_a) {
    if (fck < 18.0) err_stop("コンクリート基準強度が 18(N/mm2) よりも小さい");
    if (fck < 24.0) {
        sig_ca = 7.0 + 2.0 * (fck - 18.0) / 6.0;
        tau_a = 0.4 + 0.05 * (fck - 18.0) / 6.0;
    } else if (fck < 30.0) {
        sig_ca = 9.0 + 2.0 * (fck - 24.0) / 6.0;
        tau_a = 0.45 + 0.05 * (fck - 24.0) / 6.0;
    } else if (fck < 40.0) {
        sig_ca = 11.0 + 3.0 * (fck - 30.0) / 10.0;
        tau_a = 0.5 + 0.05 * (fck - 30.0) / 10.0;
    } else {
        sig_ca = 14.0;
        tau_a = 0.55;
    }
}
