#include <cmath>

#include "cwdk.h"
#include "kkn.h"

void kkn_ratio(k_nre& r, double h_p, double k, double B) {
    if (!(h_p > 0.0)) err_stop("荷重の作用高さが 0 以下です");
    r.k = k;
    r.hr = h_p / 1.0;
    r.log_hr = r3(std::log10(r.hr));
    r.kr = r3(B * k / 1000.0);
    // N near 0 gives k = 0, and a coefficient below 0.0005 rounds to 0.
    if (!(r.kr > 0.0)) err_stop("地盤係数が 0 です");
    r.log_kr = r3(std::log10(r.kr));
}

void kkn_state(k_nre& r, int s, int type, double e, double p_tot) {
    const kkn_expo x = kkn_exponents(type);
    r.eir[s] = r3(r.i[s] * e / 10000.0);
    if (!(r.eir[s] > 0.0)) err_stop("杭の曲げ剛性が 0 です");
    r.log_eir[s] = r3(std::log10(r.eir[s]));
    r.log_sp[s] = kkn_scale(x.n_p * r.log_hr, r.log_eir[s], r.log_kr);
    r.log_sm[s] = kkn_scale(x.n_m * r.log_hr, r.log_eir[s], r.log_kr);
    r.log_si[s] = kkn_scale(x.n_i * r.log_hr, 2.0 * r.log_eir[s], r.log_kr);
    r.log_sy[s] = kkn_scale(x.n_y * r.log_hr, 2.0 * r.log_eir[s], r.log_kr);

    if (!(std::fabs(p_tot) > 0.0)) err_stop("水平力の合計が 0 です");
    r.log_p0[s] = r3(std::log10(std::fabs(p_tot)) - r.log_sp[s]);

    // [s][0] row A, [s][1] row B.
    kkn_mst(type, r.log_p0[s], r.tbl_p[s], r.tbl_m[s], r.tbl_l[s], r.tbl_y[s], r.tbl_i[s], r.tbl_l1[s]);
    const double px = r.log_p0[s];
    const double dx = r.tbl_p[s][0] - r.tbl_p[s][1];
    const double xb = r.tbl_p[s][1];
    r.log_m0[s] = kkn_hokan(r.tbl_m[s][1], px, xb, r.tbl_m[s][0] - r.tbl_m[s][1], dx);
    r.log_l0[s] = kkn_hokan(r.tbl_l[s][1], px, xb, r.tbl_l[s][0] - r.tbl_l[s][1], dx);
    r.log_y0[s] = kkn_hokan(r.tbl_y[s][1], px, xb, r.tbl_y[s][0] - r.tbl_y[s][1], dx);
    r.log_i0[s] = kkn_hokan(r.tbl_i[s][1], px, xb, r.tbl_i[s][0] - r.tbl_i[s][1], dx);
    r.log_l10[s] = kkn_hokan(r.tbl_l1[s][1], px, xb, r.tbl_l1[s][0] - r.tbl_l1[s][1], dx);

    r.log_m[s] = r.log_m0[s] + r.log_sm[s];
    r.log_l[s] = r.log_l0[s] + r.log_hr;
    r.log_y[s] = r.log_y0[s] + r.log_sy[s];
    r.log_i[s] = r.log_i0[s] + r.log_si[s];
    // Every depth of the law scales with the load height alone.
    r.log_l1[s] = r.log_l10[s] + r.log_hr;

    r.mmax[s] = r3(std::pow(10.0, r.log_m[s]));
    r.lm[s] = r3(std::pow(10.0, r.log_l[s]));
    r.y0[s] = r3(std::pow(10.0, r.log_y[s]) * 100.0);  // m to cm
    r.i0[s] = r3(std::pow(10.0, r.log_i[s]) * 1000.0) / 1000.0;
    r.lm1[s] = r3(std::pow(10.0, r.log_l1[s]));

    r.mmax_c[s] = r.mmax[s];
    // Measured from the first zero of the moment, not from its maximum: a
    // wall ending 1.5 times below the maximum cannot develop the
    // restraining moment it is designed for.
    r.neire[s] = r3(1.5 * r.lm1[s]);
}
