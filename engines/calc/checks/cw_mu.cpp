/*
 * Computes the bending strength and moment ratio of the plate for up to two load cases, and sets
 * the steel ratio p that cw_vc and cw_hibi read.
 */
#include "cw_genkai.h"
#include "cwdk.h"

int cw_mu(cw_kg& r) {
    r.p = rnd_keta(r.as / r.b / r.d, 6);
    int ng = 0;
    for (int j = 0; j < 2; ++j) {
        if (j == 1 && r.eq_sw != 1) continue;
        r.mud[j] = rnd_keta(
            (1.0 - r.p * r.fyd[0] / 1.7 / r.fcd[0]) * r.as * r.fyd[0] * r.d / r.gb_m[j] / 1000.0, 3);
        r.m_ratio[j] = r.gi[j] * r.md[j] / r.mud[j];
        // Negated so that a NaN ratio fails too.
        if (!(r.m_ratio[j] <= 1.0)) ng = 1;
    }
    return ng;
}
