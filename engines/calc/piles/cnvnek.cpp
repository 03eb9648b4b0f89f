/*
 * Gives the ground reaction coefficient by the rule that k_sw picks. Rules 3 and 4 iterate,
 * because K depends on the width sqrt(B / beta) and beta in turn on K.
 */
#include <cmath>

#include "kui_elm.h"


double cnvnek(kui_env& env, int k_sw, double B, double N, double given, double I, double E) {
    switch (k_sw) {
    case 0: return given;
    case 1:
    case 5: return 1.5 * N * 1000.0;
    case 2: return k_yokoyama(N);
    case 3:
    case 4: break;
    default: k_sw_err(k_sw);
    }
    const bool by_n = k_sw == 3;
    const double set = by_n ? env.g.alpha_n : env.g.alpha_e;
    // An alpha of 0 means unset: 1 then applies to rule 3 and 4 to rule 4.
    const bool deflt = set == 0.0;
    const double alpha = deflt ? (by_n ? 1.0 : 4.0) : set;
    const double e0 = by_n ? 2800.0 * N : given;
    double K = by_n ? 560.0 * N * std::pow(B, -0.75) : 0.8 * e0 * std::pow(B, -0.75);
    // If 20 passes do not settle K, the last value is used.
    for (int pass = 0; pass < 20; ++pass) {
        const double beta = std::pow(K * B / 4.0 / E / I, 0.25);
        const double next = alpha / 0.3 * e0 * std::pow(std::sqrt(B / beta) / 0.3, -0.75);
        const bool settled = std::fabs(next - K) < 0.0005;
        K = next;
        if (settled) break;
    }
    // A user-given alpha already belongs to the situation; the default one is
    // the normal-time value and is doubled in earthquake.
    if (env.jisin_sw == 1 && deflt) K *= 2.0;
    return K;
}
