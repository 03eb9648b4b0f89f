#include <cstdio>

#include "kkn.h"
#include "p_cwall.h"

void p_kuihan_knre(FILE* fp, const k_nre& r) {
    sik_put(fp, "%f %f %f\n", r.cs_a, r.cs_b, r.k);
    sik_put(fp, "%f %f %f %f\n", r.hr, r.log_hr, r.kr, r.log_kr);
    for (int s = 0; s < 2; ++s) {
        sik_put(fp, "%f %f %f\n", r.d[s], r.a[s], r.i[s]);
        // The slope factor stands before the deflection factor.
        sik_put(fp, "%f %f %f %f %f %f\n", r.eir[s], r.log_eir[s], r.log_sp[s], r.log_sm[s],
                     r.log_si[s], r.log_sy[s]);
        sik_put(fp, "%f\n", r.log_p0[s]);
        for (int row = 0; row < 2; ++row)
            sik_put(fp, "%f %f %f %f %f\n", r.tbl_p[s][row], r.tbl_m[s][row], r.tbl_l[s][row],
                         r.tbl_y[s][row], r.tbl_i[s][row]);
        sik_put(fp, "%f %f %f %f\n", r.log_m0[s], r.log_l0[s], r.log_y0[s], r.log_i0[s]);
        sik_put(fp, "%f %f %f %f\n", r.log_m[s], r.log_l[s], r.log_y[s], r.log_i[s]);
        sik_put(fp, "%f %f %f %f\n", r.mmax[s], r.lm[s], r.y0[s], r.i0[s]);
        // Then the free length's equivalent I_e (each part with its own
        // E I) that y3 takes.
        sik_put(fp, "%f %f %f %f %.10f\n", r.y1[s], r.y3[s], r.y2[s], r.y[s], r.i_free[s]);
        sik_put(fp, "%f %f\n", r.mmax_c[s], r.neire[s]);
        // The depth of the first zero of the moment, which the embedment
        // above is measured from: its table rows, logarithms and value.
        sik_put(fp, "%f %f %f %f %f\n", r.tbl_l1[s][0], r.tbl_l1[s][1], r.log_l10[s], r.log_l1[s],
                     r.lm1[s]);
    }
}
