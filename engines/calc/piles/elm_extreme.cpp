// The moment extreme inside one element of a solved pile: where the shear
// passes zero between its ends. Between two profile points the moment of a
// loaded pile can peak above both, and a check at the points alone would
// miss it.
#include <algorithm>
#include <cmath>

#include "kui_elm.h"

namespace {

// Sub-interval length of the search: the zeros of the shear of a pile on
// elastic foundation lie about pi / beta apart (metres for any pile in
// soil), and a loaded free length bends in one curve between its loads.
constexpr double STEP = 0.1;
// Halvings of a bracket: 2^-40 of 0.1 m is far below any printed length.
constexpr int HALVINGS = 40;

double shear_at(const pile_ms_at& at, double x) {
    double m = 0.0, s = 0.0;
    at(x, m, s);
    return s;
}

// The zero of the shear in [a, b], whose ends have opposite signs.
double zero_of(const pile_ms_at& at, double a, double b, double sa) {
    for (int i = 0; i < HALVINGS; ++i) {
        const double c = 0.5 * (a + b);
        const double sc = shear_at(at, c);
        if (sc == 0.0) return c;
        if ((sa < 0.0) == (sc < 0.0)) {
            a = c;
            sa = sc;
        } else {
            b = c;
        }
    }
    return 0.5 * (a + b);
}

}  // namespace

bool elm_extreme(double a, double b, const pile_ms_at& at, double& x, double& m) {
    if (!(b > a)) return false;
    const int steps = std::max(4, static_cast<int>(std::ceil((b - a) / STEP)));
    bool found = false;
    double x0 = a, s0 = shear_at(at, a);
    for (int k = 1; k <= steps; ++k) {
        const double x1 = k == steps ? b : a + (b - a) * k / steps;
        const double s1 = shear_at(at, x1);
        if ((s0 < 0.0 && s1 > 0.0) || (s0 > 0.0 && s1 < 0.0)) {
            const double xz = zero_of(at, x0, x1, s0);
            double mz = 0.0, sz = 0.0;
            at(xz, mz, sz);
            // A state that is not a number gives no extreme.
            if (std::isfinite(mz) && (!found || std::fabs(mz) > m)) {
                x = xz;
                m = std::fabs(mz);
                found = true;
            }
        }
        x0 = x1;
        s0 = s1;
    }
    return found;
}

void elm_extreme_into(kui_pt_rec& p, double a, double b, const pile_ms_at& at) {
    double x = 0.0, m = 0.0;
    if (elm_extreme(a, b, at, x, m)) {
        p.m_in = m;
        p.x_in = x;
    } else {
        p.m_in = 0.0;
        p.x_in = -1.0;
    }
}
