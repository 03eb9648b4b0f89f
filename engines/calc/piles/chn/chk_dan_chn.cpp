/*
 * Lends the element model's vectors to chn_beta by reference and returns its status.
 */
#include "chn.h"

int chk_dan_chn(const kui_elm& m, double& kh, double& beta, double& beta_inv, double* e_used, double* i_used) {
    const chn_elm_view v{m.hh, m.kk, m.e, m.ii, m.bt, m.haba};
    return chn_beta(v, kh, beta, beta_inv, e_used, i_used);
}
