/*
 * Sets one element's ground coefficient and beta and returns its lower end; e, ii and hh must be
 * filled first.
 */
#include <cmath>
#include <cstdio>

#include "kui_elm.h"

double set_k_bet(kui_env& env, int i, int j, double theta, double s, kui_elm& r,
                 const dosit& soil) {
    const double K = set_kh(theta, cnvnek2(env, i, j, r, soil));
    r.kk[i] = K;
    const double D = soil_width(env.g, r, i), E = r.e[i], I = r.ii[i];
    // A negative quotient has no real fourth root, so the run stops before pow.
    if (K * D / E / I / 4.0 < 0.0) {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "(set_k_bet) [%d]  K=%f  d=%f  e=%f  I=%f", i, K, D, E, I);
        err_stop(msg);
    }
    const double B = env.g.kozo_sw == 0 ? D : env.g.kui_kan;
    r.bt[i] = std::pow(K * B / E / I / 4.0, 0.25);
    return s + r.hh[i];
}
