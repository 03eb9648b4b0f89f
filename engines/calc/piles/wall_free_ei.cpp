/*
 * Reduces a stepped free length to one equivalent cantilever stiffness. The first function turns
 * elements listed downward into height intervals above the ground; the second integrates the point
 * loads' top deflection over them. Both need the same wall_h, or the intervals miss part of the
 * height.
 */
#include "wall_free_ei.h"

#include <algorithm>
#include <cmath>

std::vector<wall_free_part> wall_free_parts(const kui_elm& m, double wall_h) {
    std::vector<wall_free_part> out;
    if (m.n <= 0 || !(wall_h > 0.0)) return out;
    // The superstructure above the pile head carries the head's section.
    if (wall_h > m.tosyutu) out.push_back({std::max(m.tosyutu, 0.0), wall_h, m.e[0], m.ii[0]});
    double s = 0.0;  // length from the head to the element's top
    for (int u = 0; u < m.n && s < m.tosyutu; ++u) {
        // With tosyutu 5, wall_h 6 and elements of 2 and 4 m, the parts are 3 to 5 and 0 to 3, the
        // second cut at the ground.
        const double hi = std::min(m.tosyutu - s, wall_h);
        s += m.hh[u];
        const double lo = std::max(m.tosyutu - s, 0.0);
        if (hi > lo) out.push_back({lo, hi, m.e[u], m.ii[u]});
    }
    return out;
}

namespace {

// int_lo^hi (a - z)(H - z) dz.
double lever_integral(double a, double H, double lo, double hi) {
    auto F = [&](double z) { return a * H * z - (a + H) * z * z / 2.0 + z * z * z / 3.0; };
    return F(hi) - F(lo);
}

}  // namespace

double wall_free_ei(const trai_t2& t, const std::vector<wall_free_part>& parts, double wall_h) {
    if (parts.empty()) return 0.0;
    double weakest = parts.front().e * parts.front().i;
    for (const wall_free_part& p : parts) weakest = std::min(weakest, p.e * p.i);
    double uniform = 0.0, zoned = 0.0, size = 0.0;
    for (int k = 0; k < t.ld_n && k < TRAI_LOAD_MAX; ++k) {
        // A load above the wall top counts as acting at the top.
        const double P = t.ld_P[k], a = std::min(t.ld_y[k], wall_h);
        if (P == 0.0 || !(a > 0.0)) continue;
        uniform += P * lever_integral(a, wall_h, 0.0, a);
        for (const wall_free_part& p : parts) {
            const double hi = std::min(p.hi, a);
            if (hi > p.lo) zoned += P * lever_integral(a, wall_h, p.lo, hi) / (p.e * p.i);
        }
        size += std::fabs(P) * lever_integral(a, wall_h, 0.0, a);
    }
    // Deflections of opposite loads that cancel, or no load at all.
    constexpr double CANCEL = 1e-9;
    // size sums magnitudes, so the test is relative to the loads; the sign test also keeps zoned
    // from being zero.
    if (!(std::fabs(uniform) > CANCEL * size) || !(uniform * zoned > 0.0)) return weakest;
    return uniform / zoned;
}
