/*
 * Computes Goda wave pressures for one load case. goda_aid fills the record with depths,
 * coefficients and pressures, and returns the few values from which goda_upper and goda_lower form
 * the pressure above and below the still water. Levels grow downward, so a depth is the lower
 * level minus the tide level.
 */
#include <cmath>
#include <cstdio>

#include "goda_a2.h"
#include "hats_kit.h"

goda_c goda_aid(gaibu& g, int c, aid& a) {
    const int t = g.case_choi[c];
    const double s = g.choi[t];
    a.kind = 1;
    a.L = g.hacho[t];
    a.H = g.nami_h[t];
    a.beta = g.nyusha[t];

    a.h = r3(g.hats_kabu - s);
    a.hb = r3(r3(g.hb_jiban[t]) - s);
    a.hd = r3(g.mound - s);
    a.d = a.hd;
    if (g.saiha_sw[t] == 1) {
        // The given height is already the design maximum of a breaking wave.
        g.case_kind[c] = 3;
        a.Hmax = r3(a.H);
    } else {
        a.Hmax = r3(1.8 * a.H);
    }
    // Every one of these divides a formula below; none is zero in water.
    hats_need(g, c, "波長 L", a.L);
    hats_need(g, c, "水深 h", a.h);
    hats_need(g, c, "砕波水深 hb", a.hb);
    hats_need(g, c, "マウンド上の水深 d", a.d);
    hats_need(g, c, "最高波高 Hmax", a.Hmax);
    char wave[96];
    std::snprintf(wave, sizeof wave, "潮位 %.*s の設計波", CHOI_NM_LEN, g.choi_nm[t]);
    goda_a2_check(wave, a.hb, a.d);

    // k holds pi h / L, so 4k and 2k below are the 4 pi h / L and 2 pi h / L of the formulas.
    const double k = r3(g.pai * a.h / a.L);
    const double x = 4.0 * k;
    a.a1 = r3(0.6 + 0.5 * pow_i(x / std::sinh(x), 2));
    a.a2a = r3(((a.hb - a.d) / 3.0 / a.hb) * pow_i(a.Hmax / a.d, 2));
    a.a2b = r3(2.0 * a.d / a.Hmax);
    a.a2 = a.a2a < a.a2b ? a.a2a : a.a2b;
    a.a3 = r3(1.0 - (a.hd / a.h) * (1.0 - 1.0 / std::cosh(2.0 * k)));

    const double b = a.beta * g.deg_rad;
    const double cb = std::cos(b);
    a.eta = r3((cb + 1.0) * 0.75 * a.Hmax * g.lambda1);
    hats_need(g, c, "η*", a.eta);
    a.p1 = r3((cb * cb * a.a2 * g.lambda2 + a.a1 * g.lambda1) * (cb + 1.0) * standards::GODA_SEA_WATER_DENSITY *
              standards::GRAVITY * a.Hmax / 2.0);
    a.p2 = r3(a.p1 / std::cosh(2.0 * k));
    a.p3 = r3(a.a3 * a.p1);
    return {s, a.Hmax, a.eta, a.p1, a.p2};
}

hats_seg goda_upper(const gaibu& g, const goda_c& v) {
    if (v.s - v.eta > g.jbu_ten) return {r3(v.eta - v.s), 0.0, 0.0, 0.0};
    // The pressure is cut off at the wall top: with s = 0, eta = 3 and jbu_ten = -2, it is (3 - 2
    // - 0) p1 / 3 there, a third of p1.
    return {-g.jbu_ten, 0.0, r3((v.eta + g.jbu_ten - v.s) * v.p1 / v.eta), 0.0};
}

double goda_lower(const gaibu& g, const goda_c& v, double x) {
    return hats_line(v.s, v.p1, g.hats_kabu, v.p2, x);
}
