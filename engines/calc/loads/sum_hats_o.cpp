#include "cwdk.h"
#include "kajyu.h"

int sum_hats_o(int flag, int n, const kj_pair* lev, const kj_pair* prs, kj_pair* frc,
               kj_pair* arm, kj_pair* mom, double offset, double* tot_m, double* tot_f) {
    *tot_m = 0.0;
    *tot_f = 0.0;
    for (int i = 0; i < n; ++i) {
        const double y1 = lev[i][0], y2 = lev[i][1];
        const double h = y1 - y2;
        // Each trapezoid is two triangles: one carries the upper pressure with
        // its centroid a third down from the top, the other the lower pressure.
        double f1 = h * prs[i][0] / 2.0, a1 = y1 - h / 3.0;
        double f2 = h * prs[i][1] / 2.0, a2 = y2 + h / 3.0;
        double m1, m2;
        if (flag == 1) {
            // The report prints every force, arm and moment to 3 decimals; the
            // totals are the sums of the printed values. The arm is rounded as
            // a height above the superstructure bottom and then moved to the
            // new reference; the sum is not rounded again.
            f1 = rnd_keta(f1, 3);
            f2 = rnd_keta(f2, 3);
            a1 = rnd_keta(a1, 3) + offset;
            a2 = rnd_keta(a2, 3) + offset;
            m1 = rnd_keta(f1 * a1, 3);
            m2 = rnd_keta(f2 * a2, 3);
        } else {
            a1 += offset;
            a2 += offset;
            m1 = f1 * a1;
            m2 = f2 * a2;
        }
        frc[i] = {f1, f2};
        arm[i] = {a1, a2};
        mom[i] = {m1, m2};
        *tot_m += m1 + m2;
        *tot_f += f1 + f2;
    }
    return n;
}
