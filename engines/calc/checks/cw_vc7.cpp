/*
 * Checks sd[2] against 70 % of the shear strength; cw_vc must run first for the beta factors, and
 * a NaN ratio fails.
 */
#include "cw_genkai.h"
#include "cwdk.h"

int cw_vc7(cw_kg& r) {
    r.vcd_s = rnd_keta(r.beta_d * r.beta_p * r.beta_n * r.fvcd[1] * r.b * r.d / r.gb_v[2] / 10.0, 3);
    r.vcd7 = rnd_keta(0.7 * r.vcd_s, 3);
    r.v7_ratio = r.gi[2] * r.sd[2] / r.vcd7;
    return r.v7_ratio <= 1.0 ? 0 : 1;
}
