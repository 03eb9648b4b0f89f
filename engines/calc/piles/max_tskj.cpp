#include <cmath>

#include "set_tskj.h"

namespace {

// Keeps v in m when it is larger in size.
void take(double& m, double v) {
    if (std::fabs(v) >= std::fabs(m)) m = v;
}

}  // namespace

int max_tskj(gaibu& g, int c, const tskj& plate) {
    // The largest value of the list on the plate, from the superstructure
    // bottom down to the plate bottom D, with its sign; an entry that goes
    // on below D (a rise listed past the plate) counts down to D only.
    const double D = g.cw_kabu;
    double m = 0.0;
    for (int i = 0; i < plate.n; ++i) {
        const double x1 = plate.x[i][0], x2 = plate.x[i][1];
        const double q1 = plate.q[i][0], q2 = plate.q[i][1];
        if (x1 <= D) take(m, q1);
        if (x2 <= D) {
            take(m, q2);
        } else if (x1 < D) {
            take(m, q1 + (D - x1) * (q2 - q1) / (x2 - x1));
        }
    }
    const double was = g.hats_max[c];
    if (std::fabs(m) <= std::fabs(was)) return was != 0.0 ? 1 : 0;
    // The plate carries the whole diagram that reaches it: a load step that
    // stopped at the superstructure bottom (a crest or trough that misses the
    // face) is raised to it. A value already there keeps its side; a new one
    // takes the side the diagram acts on (the list holds a crest negated).
    if (was > 0.0) {
        g.hats_max[c] = std::fabs(m);
    } else if (was < 0.0) {
        g.hats_max[c] = -std::fabs(m);
    } else {
        g.hats_max[c] = -m;
    }
    return was != 0.0 ? 1 : 0;
}
