#include <cmath>
#include <cstdio>

#include "kui_elm.h"

namespace {

// Sum of alpha E0 times thickness over the layers from the ground down to
// depth L, the layer that reaches L counting only its part above L.
double alpha_e0_over(const dosit& soil, double L) {
    double sum = 0.0, acc = 0.0;
    for (int j = 0; j < soil.n; ++j) {
        const double ae = soil.K_sw[j] == 4 ? 4.0 * soil.kh[j] : 2800.0 * soil.n_val[j];
        if (acc + soil.atu[j] >= L) {
            sum += ae * (L - acc);
            break;
        }
        sum += ae * soil.atu[j];
        acc += soil.atu[j];
    }
    return sum;
}

// Road-bridge estimate: beta from the mean alpha E0 over the depth 1/beta,
// iterated until beta settles; then K from the element's own layer.
double road_bridge(kui_env& env, int i, int j, const kui_elm& r, const dosit& soil) {
    const double D = soil_width(env.g, r, i), E = r.e[i], I = r.ii[i];
    const double B = env.g.kozo_sw == 0 ? D : r.haba;
    double beta = 0.2;
    for (int pass = 0; pass < 20; ++pass) {
        const double prev = beta;
        const double mean = alpha_e0_over(soil, 1.0 / beta) * beta;
        const double bh = std::sqrt(D / beta);
        const double K = mean / 0.3 * std::pow(bh / 0.3, -0.75);
        beta = std::pow(K * B / 4.0 / E / I, 0.25);
        if (std::fabs(beta - prev) < 5e-6) break;
    }
    const bool by_n = soil.K_sw[j] == 3;
    const double alpha = by_n ? 1.0 : 4.0;
    const double e0 = by_n ? 2800.0 * soil.n_val[j] : soil.kh[j];
    double K = alpha / 0.3 * e0 * std::pow(std::sqrt(D / beta) / 0.3, -0.75);
    if (env.jisin_sw == 1) K *= 2.0;
    return K;
}

}  // namespace

double k_yokoyama(double N) {
    // Straight line on log-log scales through N 1 -> 2000 and N 50 -> 100000.
    return std::pow(10.0, std::log10(2000.0) + (std::log10(N) - std::log10(1.0)) *
                                                    (std::log10(100000.0) - std::log10(2000.0)) /
                                                    (std::log10(50.0) - std::log10(1.0)));
}

void k_sw_err(int k_sw) {
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, "(cnvnek) K_swの値がおかしい   K_sw=%d", k_sw);
    err_stop(msg);
}

double cnvnek2(kui_env& env, int i, int j, const kui_elm& r, const dosit& soil) {
    const int k_sw = soil.K_sw[j];
    switch (k_sw) {
    case 0: return soil.kh[j];
    case 1:
    case 5: return 1.5 * soil.n_val[j] * 1000.0;
    case 2: return k_yokoyama(soil.n_val[j]);
    case 3:
    case 4: return road_bridge(env, i, j, r, soil);
    default: k_sw_err(k_sw);
    }
}
