/*
 * Sums the axial force, shear and moment that the loads above depth x put on a section of the free
 * length. Point loads act through their lever arm, while distributed rows are cut at x and
 * gathered in an accumulator, linear ones in closed form and square-root ones by quadrature. The
 * head forces join last, and moment and shear change sign.
 */
#include <cmath>

#include "chn.h"
#include "cwdk.h"

namespace {

// Six-point Gauss-Legendre rule on [-1, 1].
constexpr double kXi[6] = {-0.9324695142, -0.6612093865, -0.2386191861,
                           0.2386191861,  0.6612093865,  0.9324695142};
constexpr double kW[6] = {0.1713244924, 0.3607615730, 0.4679139346,
                          0.4679139346, 0.3607615730, 0.1713244924};

struct Acc {
    double n = 0, s = 0, m = 0;
};

// A linear row from depth a to b (below the top), cut at x.
void linear_row(int kind, double a, double b, double pa, double pb, double x, Acc& acc) {
    if (!(a <= x)) return;
    double b1 = b, pb1 = pb;
    if (!(b <= x)) {
        b1 = x;
        hokan1(a, pa, b, pb, x, pb1);
    }
    const double f = (pa + pb1) * (b1 - a) / 2.0;
    if (kind == 1) acc.n += f;
    if (kind == 2) {
        acc.s += f;
        // Simpson's rule, exact here because pressure times lever is quadratic: a uniform 3 from 0
        // to 2 cut at x = 2 gives 2 / 6 * (6 + 12 + 0) = 6.
        acc.m += (b1 - a) / 6.0 * ((x - a) * pa + (2 * x - a - b1) * (pa + pb1) + (x - b1) * pb1);
    }
    if (kind == 3) acc.m += f;
}

// A square-root row: depths below the reference level; e, when not 0, is the
// integration length of the load record.
void root_row(int kind, double a, double b, double c, double e, double xx, Acc& acc) {
    if (!(xx >= 0.0 && a <= xx)) return;
    double len = b <= xx ? b - a : xx - a;
    if (e != 0.0) len = e <= xx ? e : xx - a;
    double f = 0.0, m = 0.0;
    for (int k = 0; k < 6; ++k) {
        const double z = a + len / 2.0 + kXi[k] * len / 2.0;
        const double p = c * std::sqrt(std::fmax(z - a, 0.0));
        f += kW[k] * p;
        m += kW[k] * (xx - z) * p;
    }
    f *= len / 2.0;
    m *= len / 2.0;
    if (kind == 4) acc.n += f;
    if (kind == 5) {
        acc.s += f;
        acc.m += m;
    }
}

}  // namespace

chn_sec chn_gauss(const chn_loads& q, double n0, double h0, double m0, double x, double lg,
                  double jbu_ten) {
    double sp = 0.0, mp = 0.0;
    const auto points = [&](const std::vector<double>& p, const std::vector<double>& h) {
        for (std::size_t k = 0; k < p.size() && k < h.size(); ++k) {
            // h is a height above the ground, so with lg = 5 and h = 3 the load lies 2 below the
            // top and has lever 1 at x = 3.
            const double lever = rnd_keta(h[k] - lg + x, 3);
            if (lever >= 0.0) {
                sp += p[k];
                mp += p[k] * lever;
            }
        }
    };
    points(q.shu1_p, q.shu1_h);
    points(q.shu2_p, q.shu2_h);

    chn_sec f;
    f.jik = n0;
    // At the head h0 alone makes the shear, and rows are not integrated.
    if ((q.shu1_p.empty() && q.shu2_p.empty() && q.sw.empty()) || x == 0.0) {
        f.mom = -(h0 * x + m0 + mp);
        f.sen = -h0;
        return f;
    }
    Acc acc;
    for (std::size_t r = 0; r < q.sw.size(); ++r) {
        const int k = q.sw[r];
        if (k >= 1 && k <= 3) linear_row(k, q.y_top[r], q.y_bot[r], q.p_top[r], q.p_bot[r], x, acc);
        // Square-root rows count depth from the reference level, hence the shift by jbu_ten.
        if (k == 4 || k == 5) root_row(k, q.y_top[r], q.y_bot[r], q.p_top[r], q.p_bot[r], x + jbu_ten, acc);
    }
    f.mom = -(h0 * x + acc.m + m0 + mp);
    f.sen = -(acc.s + sp + h0);
    f.jik = n0 + acc.n;
    return f;
}
