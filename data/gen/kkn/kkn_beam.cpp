// The standard pile solved in its natural scales. With the length
//   l = (P EI / k^2)^(1 / (5 + 2a))   and the deflection   Y = P l^3 / EI
// the beam equation EI y'''' = -k x^a y^0.5 becomes eta'''' = -xi^a eta^0.5
// with unit shear and the moment lambda = h / l at the ground, so one solver
// serves loads over many decades.
//
// The pile below the ground is a chain of cubic beam elements (exact for the
// beam) with the soil reaction lumped at the nodes by the trapezoidal rule.
// The nonlinear springs are solved by secant-stiffness iteration, which
// converges from any start because the reaction grows more slowly than the
// deflection.
#include "kkn_beam.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace kkn {
namespace {

// Mesh: elements grow by kGrowth from a first element of kFirst times the
// pile length up to kLongest times it, then stay uniform. The fine elements
// at the head resolve the short shear zone under a large moment.
constexpr double kFirst = 1e-5;
constexpr double kLongest = 1.0 / 1500;
constexpr double kGrowth = 1.02;
constexpr int kHalfBand = 3;  // two degrees of freedom per node
// The pile for the first zero of the moment, in lengths of the pile for the
// head values.
constexpr double kDeeper = 4.0;

// Symmetric band matrix, lower part: row i keeps columns i - 3 .. i.
struct Band {
    int n;
    std::vector<double> v;
    explicit Band(int n_) : n(n_), v(static_cast<std::size_t>(n_) * (kHalfBand + 1), 0.0) {}
    double& at(int i, int j) { return v[static_cast<std::size_t>(i) * (kHalfBand + 1) + (i - j)]; }
};

// Solves A x = b in place by band Cholesky; A is positive definite here
// (a free beam on springs that are positive at every node but the head).
void solve_spd(Band& a, std::vector<double>& b) {
    const int n = a.n;
    for (int i = 0; i < n; ++i) {
        for (int j = std::max(0, i - kHalfBand); j <= i; ++j) {
            double s = a.at(i, j);
            for (int k = std::max(0, i - kHalfBand); k < j; ++k) s -= a.at(i, k) * a.at(j, k);
            if (i == j) {
                if (!(s > 0.0)) {
                    std::fprintf(stderr, "kkn_gen: stiffness matrix not positive definite\n");
                    std::exit(1);
                }
                a.at(i, i) = std::sqrt(s);
            } else {
                a.at(i, j) = s / a.at(j, j);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        double s = b[i];
        for (int k = std::max(0, i - kHalfBand); k < i; ++k) s -= a.at(i, k) * b[k];
        b[i] = s / a.at(i, i);
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int k = i + 1; k <= std::min(n - 1, i + kHalfBand); ++k) s -= a.at(k, i) * b[k];
        b[i] = s / a.at(i, i);
    }
}

struct Model {
    int a;                  // depth power of the reaction law
    double lambda;          // moment at the ground over shear times l
    std::vector<double> x;  // node depths
    Band k0;                // beam stiffness (EI = 1)
    std::vector<double> w;  // trapezoidal weight times xi^a per node

    static std::vector<double> mesh(double length) {
        std::vector<double> x{0.0};
        double dx = kFirst * length;
        while (x.back() < length * (1 - 1e-12)) {
            x.push_back(std::min(length, x.back() + dx));
            dx = std::min(dx * kGrowth, kLongest * length);
        }
        return x;
    }

    Model(int a_, double lambda_, double length)
        : a(a_), lambda(lambda_), x(mesh(length)), k0(2 * static_cast<int>(x.size())) {
        const int nodes = static_cast<int>(x.size());
        for (int e = 0; e + 1 < nodes; ++e) {
            const double l = x[e + 1] - x[e], l2 = l * l, l3 = l2 * l;
            const double ke[4][4] = {{12 / l3, 6 / l2, -12 / l3, 6 / l2},
                                     {6 / l2, 4 / l, -6 / l2, 2 / l},
                                     {-12 / l3, -6 / l2, 12 / l3, -6 / l2},
                                     {6 / l2, 2 / l, -6 / l2, 4 / l}};
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c <= r; ++c) k0.at(2 * e + r, 2 * e + c) += ke[r][c];
        }
        w.assign(nodes, 0.0);
        for (int e = 0; e + 1 < nodes; ++e) {
            w[e] += 0.5 * (x[e + 1] - x[e]);
            w[e + 1] += 0.5 * (x[e + 1] - x[e]);
        }
        if (a == 1)
            for (int i = 0; i < nodes; ++i) w[i] *= x[i];
    }
    int nodes() const { return static_cast<int>(x.size()); }

    // Load vector: unit force and, by the rigid arm up to the load, the
    // moment -lambda on the slope at the head.
    std::vector<double> load() const {
        std::vector<double> f(2 * x.size(), 0.0);
        f[0] = 1.0;
        f[1] = -lambda;
        return f;
    }
};

double signed_sqrt(double y) { return y < 0 ? -std::sqrt(-y) : std::sqrt(y); }

// Deflections (even entries) and slopes (odd entries) at the nodes. Each step
// solves the beam on linear springs of the secant stiffness p / y of the last
// deflections; the step shrinks the error at least by half.
std::vector<double> solve_nonlinear(const Model& m) {
    const int nodes = m.nodes();
    std::vector<double> u(2 * nodes, 0.0);
    for (int i = 0; i < nodes; ++i) u[2 * i] = 1.0;
    for (int it = 0; it < 200; ++it) {
        double big = 0.0;
        for (int i = 0; i < nodes; ++i) big = std::max(big, std::fabs(u[2 * i]));
        // A node passing through zero gets a finite stiffness from a floor
        // far below the head deflection.
        const double floor = 1e-24 * big;
        Band a = m.k0;
        for (int i = 0; i < nodes; ++i) a.at(2 * i, 2 * i) += m.w[i] / std::sqrt(std::max(std::fabs(u[2 * i]), floor));
        std::vector<double> next = m.load();
        solve_spd(a, next);
        double change = 0.0;
        for (int i = 0; i < nodes; ++i) change = std::max(change, std::fabs(next[2 * i] - u[2 * i]));
        u.swap(next);
        if (change < 1e-9 * big) return u;
    }
    std::fprintf(stderr, "kkn_gen: the deflections do not converge\n");
    std::exit(1);
}

struct Dimless {
    double m, l, y, th;
    double l1;  // 0 when the moment does not fall through zero on the pile
};

// Largest moment and its first zero from the equilibrium of the head loads
// and the soil reaction: the shear V = 1 - integral of the reaction falls to
// zero at the depth of the maximum, where the moment lambda + integral of V
// peaks; below it the shear works against the load and the moment falls
// through zero, the depth that the required embedment is measured from.
Dimless response(const Model& m, const std::vector<double>& u) {
    const int nodes = m.nodes();
    std::vector<double> r(nodes);
    for (int i = 0; i < nodes; ++i) r[i] = (m.a == 1 ? m.x[i] : 1.0) * signed_sqrt(u[2 * i]);
    double v = 1.0, mom = m.lambda;
    bool past_max = false;
    Dimless d{0, 0, u[0], std::fabs(u[1]), 0};
    for (int i = 0; i + 1 < nodes; ++i) {
        const double dx = m.x[i + 1] - m.x[i];
        const double v_next = v - 0.5 * dx * (r[i] + r[i + 1]);
        if (!past_max && v_next <= 0.0) {
            const double t = v / (v - v_next);
            d.m = mom + 0.5 * v * t * dx;
            d.l = m.x[i] + t * dx;
            past_max = true;
        }
        const double mom_next = mom + 0.5 * dx * (v + v_next);
        if (past_max && mom_next <= 0.0) {
            d.l1 = m.x[i] + mom / (mom - mom_next) * dx;
            return d;
        }
        mom = mom_next;
        v = v_next;
    }
    if (past_max) return d;
    std::fprintf(stderr, "kkn_gen: the shear does not vanish along the pile\n");
    std::exit(1);
}

}  // namespace

Response standard_pile(int a, double p, double ei, double k, double h) {
    const double l = std::pow(p * ei / (k * k), 1.0 / (5 + 2 * a));
    const double y = p * l * l * l / ei;
    const double lambda = h / l;
    // Under a large moment the pile bends over the moment's own length
    // l (lambda)^(1 / (6 + 2a)). The deflection dies away slowly in this
    // ground (the waves shorten as they fade), so the tip still moves the head
    // values by about 0.1 % at 24 such lengths; longer piles change nothing
    // that matters.
    const double length = 24.0 * std::max(1.0, std::pow(lambda, 1.0 / (6 + 2 * a)));
    const Model m(a, lambda, length);
    const Dimless d = response(m, solve_nonlinear(m));
    // The first zero of the moment lies several times deeper than the
    // maximum, where the tip of that pile still pulls it by up to 2 %; on a
    // pile four times as long it has settled to about 0.1 %. The head values
    // stay those of the shorter pile.
    const Model deep(a, lambda, kDeeper * length);
    const double l1 = response(deep, solve_nonlinear(deep)).l1;
    if (!(l1 > 0.0)) {
        std::fprintf(stderr, "kkn_gen: the moment does not vanish along the pile\n");
        std::exit(1);
    }
    return {d.m * p * l, d.l * l, d.y * y, d.th * y / l, l1 * l};
}

}  // namespace kkn
