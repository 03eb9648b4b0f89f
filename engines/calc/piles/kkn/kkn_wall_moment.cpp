// The moment of the free-standing wall above the ground from the loads
// above the section: the part of the wall above the ground is a cantilever
// from the ground, and its moment at a height needs no soil model.
#include <algorithm>

#include "kajyu_set.h"
#include "kkn.h"

namespace {

// Moment about height y of a pressure varying linearly from p_lo at y_lo
// to p_hi at y_hi (per pile), over the part above y. The integrand
// p(eta) (eta - y) is quadratic, so Simpson's rule is exact.
double segment_moment(double y_lo, double p_lo, double y_hi, double p_hi, double y) {
    const double a = std::max(y_lo, y);
    if (!(y_hi > a)) return 0.0;
    auto p = [&](double eta) {
        return y_hi == y_lo ? p_hi : p_lo + (p_hi - p_lo) * (eta - y_lo) / (y_hi - y_lo);
    };
    const double m = (a + y_hi) / 2.0;
    return (y_hi - a) / 6.0 * (p(a) * (a - y) + 4.0 * p(m) * (m - y) + p(y_hi) * (y_hi - y));
}

}  // namespace

double kkn_wall_moment(const trai_t2& t, double y, double kui_kan, double dosit_ten) {
    double M = 0.0;
    bool segments = false;
    for (int s = 0; s < t.nseg && s < TRAI_SEG_MAX; ++s) {
        if (t.segkind[s] != SEG_LIST) continue;
        segments = true;
        // lev holds the (upper, lower) heights above the reference level,
        // prs the pressures there per pile.
        M += segment_moment(t.lev[s][1] + dosit_ten, t.prs[s][1], t.lev[s][0] + dosit_ten, t.prs[s][0], y);
    }
    // The other loads of the table are forces at a height above the ground
    // (per metre of wall); the pressure entries are the segments'
    // resultants, taken above when the segments are at hand.
    for (int i = 0; i < t.ld_n && i < TRAI_LOAD_MAX; ++i) {
        if (segments && t.ld_kind[i] == ROW_PRESSURE) continue;
        if (t.ld_y[i] > y) M += kui_kan * t.ld_P[i] * (t.ld_y[i] - y);
    }
    return M;
}
