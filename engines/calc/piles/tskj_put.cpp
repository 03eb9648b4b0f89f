#include <cmath>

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

void tskj_seg(tskj_ctx& x, double z1, double z2, double p1, double p2, int& cnt, bool to_pile) {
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
