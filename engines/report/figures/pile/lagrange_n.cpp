// Interpolation through n points by Lagrange's formula.
#include <cmath>

#include "pile_fig.h"

namespace {

// Two points at one abscissa leave the polynomial undefined: the value of the
// point nearest to x stands instead of a division by zero.
double nearest(int n, const double* xs, const double* ys, double x) {
    int best = 0;
    for (int i = 1; i < n; ++i) {
        if (std::fabs(xs[i] - x) < std::fabs(xs[best] - x)) best = i;
    }
    return ys[best];
}

}  // namespace

void lagrange_n(int n, const double* xs, const double* ys, double x, double& out) {
    out = 0.0;
    if (n <= 0) return;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        double num = 1.0, den = 1.0;
        for (int j = 0; j < n; ++j) {
            if (j == i) continue;
            num *= x - xs[j];
            den *= xs[i] - xs[j];
        }
        if (den == 0.0) {
            out = nearest(n, xs, ys, x);
            return;
        }
        sum += ys[i] * num / den;
    }
    out = sum;
}
