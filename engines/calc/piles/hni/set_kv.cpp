#include <algorithm>
#include <cstdio>

#include "kui_elm.h"

namespace {

// Coefficient a of the axial spring by the installation method, the spring
// rule and, for driven piles, the construction method.
double kv_coef(const gaibu& g, double ld) {
    if (g.kv_sw != 0 && g.kv_sw != 1) {
        if (g.dasetu_sw >= 1 && g.dasetu_sw <= 3) return 1.0;
    }
    switch (g.dasetu_sw) {
    case 1:
        if (g.uckm_sw != 0) return 0.017 * ld - 0.014;
        return g.kv_sw == 0 ? 0.014 * ld + 0.78 : 0.014 * ld + 0.72;
    case 2:
    case 3: return g.kv_sw == 0 ? 0.009 * ld + 0.39 : 0.010 * ld + 0.36;
    default: {
        char msg[LINE_LEN];
        std::snprintf(msg, sizeof msg, "杭打設工法の入力値が不正  sw=%d", g.dasetu_sw);
        err_stop(msg);
    }
    }
}

}  // namespace

void set_kv(const gaibu& g, kui_kiso& k) {
    for (int i = 0; i < k.hich->n; ++i) {
        kui_elm& r = k.elm[i];
        double le = 0.0, al = 0.0, dmin = 1e38, f = 0.0;
        for (int e = 0; e < r.n; ++e) {
            if (r.kk[e] != 0.0) {
                le += r.hh[e];
                al += r.a[e] * r.hh[e];
                dmin = std::min(dmin, r.d[e]);
            } else {
                f += r.hh[e] / r.a[e];
            }
        }
        f /= g.young;
        // A pile with no embedded element has no axial support at all; the
        // mean area and the spring would be 0 / 0.
        if (!(le > 0.0)) err_stop("杭の根入れ部がないため軸方向ばねが計算できません");
        const double amean = al / le;
        r.min_d = dmin;
        r.kui_a = rnd_keta(amean, 3);
        const double ld = std::max(le / dmin, 10.0);
        const double a = kv_coef(g, ld);
        k.kv_e[i] = a * amean * g.young / le;
        k.kv[i] = rnd_keta(1.0 / (1.0 / k.kv_e[i] + f), 3);
    }
}
