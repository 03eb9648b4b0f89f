#include <cmath>

#include "cwdk.h"
#include "set_tskj.h"

void tskj_put(tskj& t, int i, int sw, double x1, double x2, double q1, double q2) {
    if (i >= static_cast<int>(t.sw.size())) {
        // Room for this load and the five spare entries of the list.
        const int keep = t.n;
        tskj grown;
        mal_tskj(grown, i + 1);
        for (std::size_t k = 0; k < t.sw.size(); ++k) {
            grown.sw[k] = t.sw[k];
            grown.x[k] = t.x[k];
            grown.q[k] = t.q[k];
        }
        t = std::move(grown);
        t.n = keep;
    }
    t.sw[i] = sw;
    t.x[i] = {x1, x2};
    t.q[i] = {q1, q2};
}

namespace {

// Cuts a profile segment to the plate, depth 0 down to the plate bottom D,
// with the value of its own straight line at a cut. A segment wholly off the
// plate loads nothing, and so does one whose ends are out of order: a break
// of the profile below D put it so, and the segment before it already
// reaches D. False when nothing of the segment is left.
bool on_plate(double D, double& z1, double& z2, double& p1, double& p2) {
    if (z1 > z2) return false;
    const double c1 = z1 < 0.0 ? 0.0 : z1, c2 = z2 > D ? D : z2;
    if (c1 > c2 || (c1 == c2 && z1 != z2)) return false;
    auto at = [&](double z) { return rnd_keta(p1 + (z - z1) * (p2 - p1) / (z2 - z1), 3); };
    const double q1 = c1 != z1 ? at(c1) : p1, q2 = c2 != z2 ? at(c2) : p2;
    z1 = c1;
    z2 = c2;
    p1 = q1;
    p2 = q2;
    return true;
}

}  // namespace

void tskj_seg(tskj_ctx& x, double z1, double z2, double p1, double p2, int& cnt, bool to_pile) {
    // What the pile takes of a formula's profile lies on the plate; the one
    // entry that continues a rise below the plate is listed as the builder
    // gives it.
    if (to_pile && !on_plate(x.g.cw_kabu, z1, z2, p1, p2)) return;
    tskj_given(x, z1, z2, p1, p2, cnt, to_pile);
}

void tskj_given(tskj_ctx& x, double z1, double z2, double p1, double p2, int& cnt, bool to_pile) {
    tskj_put(x.plate, x.plate.n, 2, z1, z2, p1, p2);
    ++x.plate.n;
    if (!to_pile) return;
    const double r = x.theta * x.g.deg_rad;
    const double cs = std::cos(r), sn = std::sin(r), b = x.g.kui_kan;
    tskj_put(x.pile, cnt++, 2, z1 / cs, z2 / cs, b * p1 * cs * cs, b * p2 * cs * cs);
    if (std::fabs(sn) > 1e-5) tskj_put(x.pile, cnt++, 1, z1 / cs, z2 / cs, b * p1 * sn * cs, b * p2 * sn * cs);
}

void tskj_after(tskj_ctx& x, double z1, double z2, double p1, double p2) {
    tskj_put(x.plate, x.plate.n, 2, z1, z2, p1, p2);
}

void tskj_begin(tskj_ctx& x, int segs) {
    mal_tskj(x.plate, segs);
    mal_tskj(x.pile, 2 * segs);
    x.plate.n = 0;
}
