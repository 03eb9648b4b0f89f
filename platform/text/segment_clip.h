// Whether a straight segment runs through the inside of an axis-aligned
// rectangle, both given in the rectangle's own frame (along s, across h).
// Shared by the figure writers that place labels clear of lines and by the
// viewer's legibility check, so both judge a crossing alike.
#pragma once

#include <algorithm>
#include <cmath>

namespace tqr::geom {

// Liang-Barsky: the part of the segment (p0s, p0h)-(p1s, p1h) inside the
// open rectangle s0 < s < s1, h0 < h < h1 is longer than a point.
inline bool segment_enters_box(double p0s, double p0h, double p1s, double p1h, double s0, double s1, double h0,
                               double h1) {
    double t0 = 0, t1 = 1;
    const double ds = p1s - p0s, dh = p1h - p0h;
    const double p[4] = {-ds, ds, -dh, dh};
    const double q[4] = {p0s - s0, s1 - p0s, p0h - h0, h1 - p0h};
    for (int k = 0; k < 4; ++k) {
        if (std::fabs(p[k]) < 1e-12) {
            if (q[k] <= 0) return false;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 >= t1) return false;
    }
    return t1 - t0 > 1e-9;
}

}  // namespace tqr::geom
