/*
 * Computes the shear strength and ratio of the plate for up to two load cases. It needs p from
 * cw_mu and leaves the beta factors for cw_vc7 and the fatigue check.
 */
#include <algorithm>
#include <cmath>

#include "cw_genkai.h"
#include "cwdk.h"

int cw_vc(cw_kg& r) {
    r.beta_d = std::min(rnd_keta(std::pow(100.0 / r.d, 0.25), 3), CW_BETA_MAX);
    // 100 p is the steel ratio in percent, so p = 0.01 gives a factor of 1.
    r.beta_p = std::min(rnd_keta(std::pow(100.0 * r.p, 1.0 / 3.0), 3), CW_BETA_MAX);
    r.beta_n = 1.0;
    int ng = 0;
    for (int j = 0; j < 2; ++j) {
        if (j == 1 && r.eq_sw != 1) continue;
        r.vcd[j] = rnd_keta(
            r.beta_d * r.beta_p * r.beta_n * r.fvcd[0] * r.b * r.d / r.gb_v[j] / 10.0, 3);
        r.v_ratio[j] = r.gi[j] * r.sd[j] / r.vcd[j];
        if (!(r.v_ratio[j] <= 1.0)) ng = 1;
    }
    return ng;
}
