// A direct nonlinear solve of a long pile with a free head in ground of the
// reaction p = k x^a y^0.5, for checking the standard curves and the
// similarity law against a pile that is not the standard one.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace kkn_test {

// A long pile with a free head, loaded by h at the height above the ground
// in ground with the reaction p = k x^a y^0.5 per metre of pile, solved
// directly: central differences on a uniform grid (ghost nodes carry the
// head shear and moment and the free tip) with the springs linearised at
// their secant stiffness until the deflections settle.
struct Direct {
    double mmax, lm, y0_cm, slope;
    double lm1;  // depth of the first zero of the moment below its maximum (0: none on the pile)
};

// Band solve with partial pivoting (lower bandwidth 2, upper 4 after pivoting).
inline std::vector<double> band_solve(int n, std::vector<std::vector<double>> a, std::vector<double> b) {
    // a[i] holds columns i-2 .. i+4 at offsets 0 .. 6.
    const auto at = [&a](int i, int j) -> double& { return a[i][j - i + 2]; };
    for (int k = 0; k < n; ++k) {
        int piv = k;
        for (int i = k + 1; i <= std::min(n - 1, k + 2); ++i)
            if (std::fabs(at(i, k)) > std::fabs(at(piv, k))) piv = i;
        if (piv != k) {
            for (int j = k; j <= std::min(n - 1, k + 4); ++j) std::swap(at(k, j), at(piv, j));
            std::swap(b[k], b[piv]);
        }
        for (int i = k + 1; i <= std::min(n - 1, k + 2); ++i) {
            const double f = at(i, k) / at(k, k);
            if (f == 0.0) continue;
            for (int j = k; j <= std::min(n - 1, k + 4); ++j) at(i, j) -= f * at(k, j);
            b[i] -= f * b[k];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int j = i + 1; j <= std::min(n - 1, i + 4); ++j) s -= at(i, j) * b[j];
        b[i] = s / at(i, i);
    }
    return b;
}

// The pile is `lengths` natural lengths l = (H EI / k^2)^(1 / (5 + 2a)) long
// (more under a large moment) on N intervals. The head values settle at 24
// lengths; the first zero of the moment, deeper down, needs a longer pile.
inline Direct direct_solve(int a, double H, double h, double EI, double k, double lengths = 24.0,
                           int N = 3000) {
    const double l = std::pow(H * EI / (k * k), 1.0 / (5 + 2 * a));
    const double L = lengths * l * std::max(1.0, std::pow(h / l, 1.0 / (6 + 2 * a)));
    const double d = L / N, d4 = std::pow(d, 4);
    const double M0 = H * h;
    std::vector<double> y(N + 1, 1e-3);
    const auto x = [d](int i) { return i * d; };
    for (int it = 0; it < 300; ++it) {
        // Rows: EI/d^4 (y[i-2] - 4 y[i-1] + 6 y[i] - 4 y[i+1] + y[i+2]) + s_i y_i = 0,
        // with the ghosts y[-1] = 2 y0 - y1 + M0 d^2 / EI,
        // y[-2] = y2 - 2 y1 + 2 y[-1] - 2 H d^3 / EI, y[N+1] = 2 yN - y[N-1],
        // y[N+2] = y[N-2] - 2 y[N-1] + 2 y[N+1].
        std::vector<std::vector<double>> A(N + 1, std::vector<double>(7, 0.0));
        std::vector<double> b(N + 1, 0.0);
        const auto add = [&](int i, int j, double v) { A[i][j - i + 2] += v; };
        const double c = EI / d4;
        for (int i = 0; i <= N; ++i) {
            double coef[5] = {1, -4, 6, -4, 1};  // for y[i-2] .. y[i+2]
            double rhs = 0;
            for (int o = -2; o <= 2; ++o) {
                const int j = i + o;
                const double w = c * coef[o + 2];
                if (j >= 0 && j <= N) {
                    add(i, j, w);
                } else if (j == -1) {
                    add(i, 0, 2 * w);
                    add(i, 1, -w);
                    rhs -= w * M0 * d * d / EI;
                } else if (j == -2) {
                    // y[-2] = y2 - 2 y1 + 2 (2 y0 - y1 + M0 d^2/EI) - 2 H d^3/EI
                    add(i, 2, w);
                    add(i, 1, -4 * w);
                    add(i, 0, 4 * w);
                    rhs -= w * (2 * M0 * d * d / EI - 2 * H * d * d * d / EI);
                } else if (j == N + 1) {
                    add(i, N, 2 * w);
                    add(i, N - 1, -w);
                } else if (j == N + 2) {
                    // y[N+2] = y[N-2] - 2 y[N-1] + 2 (2 yN - y[N-1])
                    add(i, N - 2, w);
                    add(i, N - 1, -4 * w);
                    add(i, N, 4 * w);
                }
            }
            const double ya = std::max(std::fabs(y[i]), 1e-30);
            add(i, i, k * std::pow(x(i), a) / std::sqrt(ya));
            b[i] = rhs;
        }
        std::vector<double> next = band_solve(N + 1, A, b);
        double change = 0, big = 0;
        for (int i = 0; i <= N; ++i) {
            change = std::max(change, std::fabs(next[i] - y[i]));
            big = std::max(big, std::fabs(next[i]));
        }
        y = next;
        if (change < 1e-10 * big) break;
    }
    const double ym1 = 2 * y[0] - y[1] + M0 * d * d / EI;
    // Moments at the nodes; the largest, refined by a parabola through its
    // neighbours.
    int im = 0;
    std::vector<double> M(N, 0.0);
    for (int i = 1; i < N; ++i) {
        M[i] = EI * (y[i - 1] - 2 * y[i] + y[i + 1]) / (d * d);
        if (M[i] > M[im]) im = i;
    }
    M[0] = M0;
    double lm = x(im), mmax = M[im];
    if (im > 0 && im + 1 < N) {
        const double m1 = M[im - 1], m2 = M[im], m3 = M[im + 1];
        const double t = 0.5 * (m1 - m3) / (m1 - 2 * m2 + m3);
        lm = x(im) + t * d;
        mmax = m2 - 0.25 * (m1 - m3) * t;
    }
    // First zero of the moment below the maximum, linear between the nodes.
    double lm1 = 0.0;
    for (int i = im + 1; i < N; ++i) {
        if (M[i] <= 0.0) {
            lm1 = x(i - 1) + M[i - 1] / (M[i - 1] - M[i]) * d;
            break;
        }
    }
    return {mmax, lm, y[0] * 100.0, std::fabs(y[1] - ym1) / (2 * d), lm1};
}

}  // namespace kkn_test
