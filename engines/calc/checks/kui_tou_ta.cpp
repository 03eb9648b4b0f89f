#include "Design_standards.h"
#include "cwdk.h"
#include "kui_tou.h"

// The allowable punching shear stress of the footing concrete: twice the
// beam shear tau_a1 of its strength, within the strengths the table gives.
double kui_tou_ta(double fck) {
    if (fck < 18.0) err_stop("コンクリート基準強度が 18(N/mm2) よりも小さい");
    if (fck > 40.0) err_stop("コンクリート基準強度が 40(N/mm2) よりも大きい");
    return standards::PUNCHING_OVER_TAU_A1 * standards::concrete_allowables(fck).tau_a1;
}
