#include "Design_standards.h"
#include "cw_dkei.h"
#include "cwdk.h"

// The allowable stresses of the concrete standard (standards::
// concrete_allowables): the plate is a one-way cantilever, so beam shear
// tau_a1 governs. Below the table's lowest strength there is no allowable.
void cw_allow(double fck, double& sig_ca, double& tau_a) {
    if (fck < 18.0) err_stop("コンクリート基準強度が 18(N/mm2) よりも小さい");
    const standards::Concrete_allowables a = standards::concrete_allowables(fck);
    sig_ca = a.sigma_ca;
    tau_a = a.tau_a1;
}
