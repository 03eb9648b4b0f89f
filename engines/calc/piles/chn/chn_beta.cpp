#include <cmath>
#include <cstdio>

#include "chn.h"
#include "cwdk.h"

namespace {

double beta_of(double kh, double b, double e, double i) { return std::pow(kh * b / 4.0 / (e * i), 0.25); }

// The depth 1/beta, taken with the section of the element it falls in,
// never settles when the pile's section changes within it.
[[noreturn]] void no_beta(double inv_b, double top, double btm, double ii) {
    // The message is longer than a line of the files: sized to its text.
    char msg[1024];
    std::snprintf(msg, sizeof msg,
                  "（杭寸法）杭の断面が地盤面から 1/β（約 %.3f m）の深さの中で変わるため、チャンの方法の 1/β が定まりません"
                  "（地盤面から %.3f m～%.3f m の区間、断面二次モーメント %.1f cm4）。杭厚変化位置（杭寸法）や"
                  "腐食速度の範囲（基本条件－条件その２）を 1/β より深くして下さい",
                  inv_b, top, btm, ii * 1e8);
    err_stop(msg);
}

}  // namespace

int chn_beta(const chn_elm_view& m, double& kh, double& beta, double& beta_inv, double* e_used,
             double* i_used) {
    const std::size_t n = m.hh.size();
    double len = 0.0, sum = 0.0;  // embedded length so far and the sum of K l
    for (std::size_t j = 0; j < n; ++j) {
        if (m.kk[j] == 0.0 || m.bt[j] == 0.0) continue;  // above the ground
        const double len1 = len + m.hh[j];
        const double sum1 = sum + m.kk[j] * m.hh[j];
        const double b1 = beta_of(sum1 / len1, m.haba, m.e[j], m.ii[j]);
        if (!(1.0 / b1 < len1)) {
            len = len1;
            sum = sum1;
            continue;
        }
        // 1/beta lies in element j: halve the interval until the depth and
        // 1/beta of the mean K over it agree. E I of element j is used
        // throughout, so a change of section inside 1/beta never settles.
        double lo = len, hi = len1, s_lo = sum;
        for (int it = 0;; ++it) {
            const double mid = lo + (hi - lo) / 2.0;
            const double s_mid = (hi - lo) / 2.0 * m.kk[j] + s_lo;
            const double b = beta_of(s_mid / mid, m.haba, m.e[j], m.ii[j]);
            kh = rnd_keta(s_mid / mid, 1);
            beta = rnd_keta(b, 3);
            beta_inv = rnd_keta(1.0 / beta, 3);
            if (e_used != nullptr) *e_used = m.e[j];
            if (i_used != nullptr) *i_used = m.ii[j];
            if (std::fabs(mid - 1.0 / b) < 0.0001) return 0;
            if (it + 1 >= 100) no_beta(1.0 / b, len, len1, m.ii[j]);
            if (mid > 1.0 / b) {
                hi = mid;
            } else {
                lo = mid;
                s_lo = s_mid;
            }
        }
    }
    return 1;
}
