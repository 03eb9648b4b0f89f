#include <cmath>

#include "frm.h"

namespace {

// Moment of the transfer state at depth t; a trial above the ground uses
// the first embedded element over a negative length.
double moment_at(const kui_elm& C, const std::vector<frm_seg>& seg, double t) {
    double s = C.tosyutu;
    int k = 0;
    while (k < C.n - 1 && C.hh[k] < t - s && std::fabs(s - t) >= 1e-5) s += C.hh[k++];
    for (; k < C.n; ++k) {
        for (const frm_seg& p : seg) {
            if (p.seg != k) continue;
            kui_state z;
            tmat_x_v3(C.bt[k], t - s, C.e[k] * C.ii[k], p.z0, z);
            return z[2];
        }
        s += C.hh[k];
    }
    return 0.0;
}

}  // namespace

double frm_mhalf(int /*row*/, const kui_elm& C, const std::vector<frm_seg>& seg, const kui_ms& ms,
                 double Mh) {
    const double tos = C.tosyutu, at = std::fabs(Mh);
    const int n = ms.n;
    // Start at the first zero shear in the ground, or else at the last point
    // above it.
    int start = 1, above = 0;
    bool found = false;
    for (int k = 1; k < n; ++k) {
        if (ms.x[k] < tos) above = k;
        if (ms.x[k] > tos && ms.sen[k - 1] * ms.sen[k] < 0.0) {
            start = k;
            found = true;
            break;
        }
    }
    if (!found) start = above > 0 ? above : 1;
    for (int k = start; k < n; ++k) {
        const double f0 = std::fabs(ms.mom[k - 1]) - at, f1 = std::fabs(ms.mom[k]) - at;
        if (!(f0 * f1 < 0.0)) continue;
        double a = ms.x[k - 1], b = ms.x[k], fa = f0, c = a;
        for (int it = 0; it < 20; ++it) {
            c = (a + b) / 2.0;
            const double v = std::fabs(moment_at(C, seg, c)) - at;
            if (std::fabs(v) < 0.0005) break;
            if (fa * v >= 0.0) {
                a = c;
                fa = v;
            } else {
                b = c;
            }
        }
        return c;
    }
    return 0.0;
}
