/*
 * Finds the depth below the top where the absolute moment passes |t|. Profile points bracket the
 * crossing and bisection on chn_f narrows it; 0 means that no bracket was found.
 */
#include <cmath>

#include "chn.h"

double chn_step(const std::vector<double>& x, const std::vector<double>& mom,
                const std::vector<double>& sen, int n, double lg, double t, double beta,
                double p_tot, double h_p) {
    // Start at the last point above the ground (the head when there is none).
    int i0 = 1;
    for (int i = 1; i < n; ++i) {
        if (x[i] >= lg && sen[i - 1] * sen[i] < 0.0) break;
        if (x[i] < lg) i0 = i;
    }
    const double target = std::fabs(t);
    for (int i = i0; i < n; ++i) {
        double f_lo = std::fabs(mom[i - 1]) - target;
        if (!((std::fabs(mom[i]) - target) * f_lo < 0.0)) continue;
        double lo = x[i - 1], hi = x[i], mid = lo;
        for (int k = 0; k < 20; ++k) {
            mid = (lo + hi) / 2.0;
            // chn_f counts depth from the ground, hence the lg taken off.
            const double f = std::fabs(chn_f(beta, p_tot, h_p, 0.0, mid - lg).mom) - target;
            if (std::fabs(f) < 0.0005) break;
            // The same sign as at the upper end puts the crossing in the deeper half.
            if (f_lo * f >= 0.0) {
                lo = mid;
                f_lo = f;
            } else {
                hi = mid;
            }
        }
        return mid;
    }
    return 0.0;
}
