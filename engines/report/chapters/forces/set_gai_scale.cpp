#include "gai_figure.h"

void set_gai_scale(Report& rp, int) {
    const int room = hat_sheet_x(rp, rp.kozo.jbu_y[0]) - 400;
    const Tagai& t = rp.tagai;
    const int n = t.n < SIK_GAI_MAX ? t.n : SIK_GAI_MAX;
    double pmax = 0.0;
    int count = 0;  // +1 per new largest horizontal force, +10 per vertical force
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 2; ++k) {
            if (t.h[i][k] > pmax) {
                pmax = t.h[i][k];
                ++count;
            }
            if (t.v[i][k] > pmax) pmax = t.v[i][k];
            if (t.v[i][k] != 0.0) count += 10;
        }
    rp.hat_pmax = pmax;
    // No force greater than 0: no arrow is drawn and the unit scale keeps
    // every value finite.
    if (!(pmax > 0.0))
        rp.hat_pscale = 1.0;
    else
        rp.hat_pscale = count >= 10 ? room / pmax : rp.zm_col_w[2] / pmax;
}
