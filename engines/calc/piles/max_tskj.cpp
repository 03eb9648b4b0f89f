#include <cmath>

#include "set_tskj.h"

int max_tskj(gaibu& g, int c, const tskj& plate) {
    if (g.hats_max[c] != 0.0) return 1;
    double m = 0.0;
    for (int i = 0; i < plate.n; ++i) {
        for (double v : plate.q[i]) {
            if (std::fabs(v) >= m) m = std::fabs(v);
        }
    }
    g.hats_max[c] = m;
    return 0;
}
