/*
 * Interpolates linearly in a ten-point table over fck, holding the end values outside it.
 */
#include "frm.h"

double frm_ec(double fck) {
    static const double f[] = {18, 21, 24, 27, 30, 40, 50, 60, 70, 80};
    static const double ec[] = {2.20e7, 2.35e7, 2.50e7, 2.65e7, 2.80e7,
                                3.10e7, 3.30e7, 3.50e7, 3.70e7, 3.80e7};
    constexpr int n = sizeof f / sizeof f[0];
    if (fck < f[0]) return ec[0];
    // For example, fck 35 lies between 30 and 40 and gives 2.95e7.
    for (int i = 0; i + 1 < n; ++i)
        if (fck >= f[i] && fck < f[i + 1])
            return ec[i] + (fck - f[i]) * (ec[i + 1] - ec[i]) / (f[i + 1] - f[i]);
    // Also serves fck exactly 80, which the half-open intervals leave out.
    return ec[n - 1];
}
