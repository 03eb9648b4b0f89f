#include <cstdio>

#include "get_s0m0.h"

void ktmytht(int ne, const std::vector<stf6>& k, const std::vector<frc6>& f,
             std::vector<double>& sol, double res[6]) {
    const int neq = 3 * ne;
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, "trai_matのエリアが取れない n=%d", neq);
    std::vector<double> band;
    mal_array(band, 11LL * neq, msg);
    mal_array(sol, 3LL * neq, msg);
    // Right-hand side 1: the member loads as nodal forces (minus the fixed-end
    // forces); those at the ground node go to the clamp.
    for (int e = 0; e < ne; ++e) {
        for (int i = 0; i < 6; ++i) {
            const int gi = 3 * e + i;
            if (gi < neq) sol[gi] -= f[e][i];
        }
    }
    sol[neq + 1] = -1.0;      // unit transverse force at the head
    sol[2 * neq + 2] = 1.0;   // unit moment at the head
    bnd_solve(ne, k, band, sol);
    bnd_asm(ne, k, sol, f, res);
}
