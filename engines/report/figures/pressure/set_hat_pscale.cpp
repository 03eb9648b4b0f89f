#include <cmath>

#include "hat_layout.h"

namespace {

void widen(double& pmax, const Hp& list) {
    for (int j = 0; j < list.n && j < SIK_SEG_MAX; ++j)
        for (int e = 0; e < 2; ++e) {
            const double p = std::fabs(list.p[2 * j + e]);
            if (p > pmax) pmax = p;
        }
}

}  // namespace

void set_hat_pscale(Report& rp, int side, int kind) {
    double pmax = 0.0;
    if (kind == 0 || kind == 1) {
        // One scale over all wave cases of the run.
        for (const Hp& h : rp.hp) widen(pmax, h);
    } else {
        if (side >= 0 && side < static_cast<int>(rp.dsa.size())) {
            const Dsa& s = rp.dsa[side];
            const double h = s.r[5], a = s.r[9];
            if (h > 0.0) pmax = std::fabs(2.0 * a * std::sqrt(h));
        }
        if (side >= 0 && side < static_cast<int>(rp.dp.size()))
            for (const Hp& list : rp.dp[side].list) widen(pmax, list);
    }
    rp.hat_pmax = pmax;
    const int band = side == 0 ? rp.zm_col_w[2] : rp.zm_col_w[6];
    // No pressure at all: the drawing is skipped and any scale serves; the
    // unit scale keeps every value finite.
    rp.hat_pscale = pmax > 0.0 ? band / pmax : 1.0;
}
