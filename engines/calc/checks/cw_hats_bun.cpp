#include "cw_genkai.h"
#include "cwdk.h"

int cw_hats_bun(double (*el)[2], double (*pr)[2], int& n, double e) {
    for (int k = 0; k < n; ++k) {
        const double top = el[k][0];
        const double btm = el[k][1];
        if (e == top || e == btm) return 0;
        if (!(btm < e && e < top)) continue;
        // A full list cannot take the cut; it never holds more than the
        // three segments and two cuts of the plate routines.
        if (n >= CW_SEG_MAX) return 0;
        for (int m = n; m > k + 1; --m) {
            el[m][0] = el[m - 1][0];
            el[m][1] = el[m - 1][1];
            pr[m][0] = pr[m - 1][0];
            pr[m][1] = pr[m - 1][1];
        }
        const double p = rnd_keta(pr[k][0] + (pr[k][1] - pr[k][0]) * (e - top) / (btm - top), 3);
        el[k + 1][0] = e;
        el[k + 1][1] = btm;
        pr[k + 1][0] = p;
        pr[k + 1][1] = pr[k][1];
        el[k][1] = e;
        pr[k][1] = p;
        ++n;
        return 0;
    }
    return 0;
}
