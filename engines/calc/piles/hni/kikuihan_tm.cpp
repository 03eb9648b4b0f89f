/*
 * Finds where the absolute moment of a finished profile crosses a target, which kikuihan stores as
 * the section-change position. The regular points give the interval, and the state vectors give
 * the moment inside it while it is halved.
 */
#include <cmath>

#include "hni.h"

namespace {

// Moment at x from the state vectors of the ground-part record; above the
// ground the first element is used over a negative length.
double moment_at(const kui_elm& G, const tmat& t, double x) {
    double start = G.tosyutu;
    int k = 0;
    while (k < G.n - 1 && x - start > G.hh[k]) start += G.hh[k++];
    kui_state st;
    tmat_x_v3(G.bt[k], x - start, G.e[k] * G.ii[k], t.vmat[k], st);
    return st[2];
}

}  // namespace

double kikuihan_tm(const kui_elm& G, const tmat& t, const kui_ms& ms, double Mt) {
    const double tos = G.tosyutu;
    const int n = ms.n;
    int start = -1;
    for (int m = 1; m < n; ++m) {
        if (ms.x[m] > tos && ms.sen[m - 1] * ms.sen[m] < 0.0) {
            start = m;
            break;
        }
    }
    // With no shear sign change below the ground, the search starts from the last point above it.
    if (start < 0) {
        start = 0;
        for (int m = 0; m < n; ++m) {
            if (ms.x[m] < tos) start = m;
        }
    }
    const double at = std::fabs(Mt);
    for (int m = start < 1 ? 1 : start; m < n; ++m) {
        const double d0 = std::fabs(ms.mom[m - 1]) - at, d1 = std::fabs(ms.mom[m]) - at;
        // With a target of 100, moments of 120 and 80 give 20 and -20, so the crossing lies
        // between these points.
        if (d0 * d1 >= 0.0) continue;
        double a = ms.x[m - 1], b = ms.x[m], fa = d0, c = a;
        // Twenty halvings narrow a one-metre interval to about a millionth of a metre.
        for (int it = 0; it < 20; ++it) {
            c = (a + b) / 2.0;
            const double v = std::fabs(moment_at(G, t, c)) - at;
            if (std::fabs(v) < 0.0005) break;
            if (fa * v <= 0.0) {
                b = c;
            } else {
                a = c;
                fa = v;
            }
        }
        return c;
    }
    // Zero means that no crossing was found.
    return 0.0;
}
