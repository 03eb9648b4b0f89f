/*
 * Computes the crack width from the steel stress under md[2] and returns 1 when it reaches the
 * limit wa or is not finite. The steel ratio p must already be set, as cw_mu does.
 */
#include <cmath>

#include "cw_genkai.h"
#include "cwdk.h"

int cw_hibi(const gaibu& g, cw_kg& r) {
    r.ec = cw_ec(r.fck);
    r.k1 = 1.0;
    r.k2 = r.k3 = 0.0;
    if (g.hibi_sw == 2) {
        r.k2 = rnd_keta(15.0 / (r.fcd[1] + 20.0) + 0.7, 6);
        const double ns = 1.0;  // one layer of tension bars
        // With ns = 1 this is 5 x 3 / 15 = 1, so k3 leaves the width unchanged.
        r.k3 = 5.0 * (ns + 2.0) / (7.0 * ns + 8.0);
    }
    r.es = 200.0;
    r.n = r.es / r.ec;
    const double np = r.n * r.p;
    r.k = rnd_keta(std::sqrt(np * np + 2.0 * np) - np, 6);
    r.j = rnd_keta(1.0 - r.k / 3.0, 6);
    r.sig_se = rnd_keta(r.md[2] / r.as / r.j / r.d * 1000.0, 3);
    r.eps_csd = CW_EPS_CSD;
    const double cs = r.pitch / 10.0;
    const double phi = r.dia / 10.0;
    const double strain = r.sig_se / r.es / 1000.0 + r.eps_csd;
    const double base = strain * (4.0 * r.c + 0.7 * (cs - phi)) * r.k1;
    r.w = g.hibi_sw == 1 ? rnd_keta(base, 6) : rnd_keta(base * 1.1 * r.k2 * r.k3, 6);
    r.w_coef = 0.0035;
    r.wa = r.w_coef * r.c;
    // A width equal to the limit also fails.
    return (r.wa <= r.w || !std::isfinite(r.w)) ? 1 : 0;
}
