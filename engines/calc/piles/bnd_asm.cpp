/*
 * Turns the solved displacements back into element end forces, as stiffness times displacement
 * plus f.
 */
#include "get_s0m0.h"

void bnd_asm(int ne, const std::vector<stf6>& k, const std::vector<double>& sol,
             const std::vector<frc6>& f, double res[6]) {
    const int neq = 3 * ne;
    for (int e = 0; e < ne; ++e) {
        double u[6];
        for (int i = 0; i < 6; ++i) {
            const int gi = 3 * e + i;
            u[i] = gi < neq ? sol[gi] : 0.0;  // the ground node does not move
        }
        for (int i = 0; i < 6; ++i) {
            double v = f[e][i];
            for (int j = 0; j < 6; ++j) v += k[e][i * 6 + j] * u[j];
            // Each element overwrites res, so the values of the last, at the ground, remain.
            res[i] = v;
        }
    }
}
