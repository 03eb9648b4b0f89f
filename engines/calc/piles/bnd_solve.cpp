#include "get_s0m0.h"

namespace {
constexpr int HALF_BAND = 5;  // three degrees per node: a neighbour lies at most 5 away
constexpr int SOLVE_TOL = 14; // pivot exponent after row scaling
}  // namespace

void bnd_solve(int ne, const std::vector<stf6>& k, std::vector<double>& band,
               std::vector<double>& sol) {
    const int neq = 3 * ne;
    for (int e = 0; e < ne; ++e) {
        for (int i = 0; i < 6; ++i) {
            const int gi = 3 * e + i;
            if (gi >= neq) continue;  // the clamped ground node
            for (int j = 0; j < 6; ++j) {
                const int gj = 3 * e + j;
                int idx = 0;
                if (gj >= neq || bnd_idx(neq, HALF_BAND, HALF_BAND, gi, gj, idx) != 0) continue;
                band[idx] += k[e][i * 6 + j];
            }
        }
    }
    // A chain clamped at one end is never singular; a failed pivot means
    // degenerate sections, and a solution from it would be garbage.
    if (dlneq5(neq, 3, band.data(), sol.data(), HALF_BAND, HALF_BAND, SOLVE_TOL) != 0) {
        err_stop("突出部の剛性方程式が解けません");
    }
}
