#include "cw_dkei.h"
#include "cwdk.h"

void cw_allow(double fck, double& sig_ca, double& tau_a) {
    if (fck < 18.0) err_stop("コンクリート基準強度が 18(N/mm2) よりも小さい");
    if (fck < 24.0) {
        sig_ca = 7.0 + 2.0 * (fck - 18.0) / 6.0;
        tau_a = 0.8 + 0.1 * (fck - 18.0) / 6.0;
    } else if (fck < 30.0) {
        sig_ca = 9.0 + 2.0 * (fck - 24.0) / 6.0;
        tau_a = 0.9 + 0.1 * (fck - 24.0) / 6.0;
    } else if (fck < 40.0) {
        sig_ca = 11.0 + 3.0 * (fck - 30.0) / 10.0;
        tau_a = 1.0 + 0.1 * (fck - 30.0) / 10.0;
    } else {
        sig_ca = 14.0;
        tau_a = 1.1;
    }
}
