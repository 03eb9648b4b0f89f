#include <cmath>

#include "jijyu.h"

namespace {

// A vertex whose two edges run in one direction (slopes within 0.0005) is
// no corner: it does not change the shape and is left out of the division.
bool is_corner(const zhy& xy, const poi& ring, int i) {
    const int n = ring.n;
    const int v = ring.p_int[i];
    const int s = ring.p_int[(i + 1) % n];
    const int p = ring.p_int[(i + n - 1) % n];
    const double dx1 = xy.x[s] - xy.x[v];
    const double dy1 = xy.y[s] - xy.y[v];
    const double dx0 = xy.x[v] - xy.x[p];
    const double dy0 = xy.y[v] - xy.y[p];
    constexpr double slope = 0.0005;
    if ((dx1 == 0.0 && dx0 == 0.0) || (dy1 == 0.0 && dy0 == 0.0)) return false;
    if (dx1 != 0.0 && dx0 != 0.0) return !(std::fabs(dy1 / dx1 - dy0 / dx0) < slope);
    if (dy1 != 0.0 && dy0 != 0.0) return !(std::fabs(dx1 / dy1 - dx0 / dy0) < slope);
    return true;
}

}  // namespace

int get_pi(const zhy& xy, const poi& ring, poi& reduced) {
    const int n = ring.n;
    reduced.p_int.resize(n > 0 ? n : 1);
    reduced.n = 0;
    int first = -1;
    for (int i = 0; i < n && first < 0; ++i) {
        if (is_corner(xy, ring, i)) first = i;
    }
    if (first < 0) return 0;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (is_corner(xy, ring, i)) reduced.p_int[reduced.n++] = ring.p_int[i];
    }

    // Top vertex: the highest; among heights within 0.0001 the leftmost, and
    // of equal x the later one in ring order.
    constexpr double tie = 0.0001;
    double high = -1e38;
    double left = 1e38;
    int top = 0;
    for (int k = 0; k < reduced.n; ++k) {
        const double x = xy.x[reduced.p_int[k]];
        const double y = xy.y[reduced.p_int[k]];
        if (!(y > high - tie)) continue;
        if (std::fabs(y - high) >= tie) {
            top = k;
            high = y;
            left = x;
        } else if (x < left + tie) {
            top = k;
            left = x;
        }
    }
    return top;
}
