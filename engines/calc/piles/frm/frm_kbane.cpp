#include "frm.h"

// The product of the pieces' field matrices, from the ground down to the tip;
// with the tip free (M = S = 0 there) the head moment and shear follow from
// the head deflection and slope.
void frm_kbane(int count, std::vector<frm_seg>& pieces, double g[3]) {
    kui_mat4 P{};
    for (int i = 0; i < 4; ++i) P[i * 4 + i] = 1.0;
    for (int p = 0; p < count; ++p) {
        frm_tmat(pieces[p]);
        const kui_mat4& F = pieces[p].fmat;
        kui_mat4 R{};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                double s = 0.0;
                for (int k = 0; k < 4; ++k) s += F[i * 4 + k] * P[k * 4 + j];
                R[i * 4 + j] = s;
            }
        P = R;
    }
    const double A2[4] = {P[8], P[9], P[12], P[13]};
    double B2[4] = {P[10], P[11], P[14], P[15]};
    inv2(B2);
    const double C[4] = {B2[0] * A2[0] + B2[1] * A2[2], B2[0] * A2[1] + B2[1] * A2[3],
                         B2[2] * A2[0] + B2[3] * A2[2], B2[2] * A2[1] + B2[3] * A2[3]};
    g[0] = C[2];
    g[1] = -C[3];
    g[2] = C[1];
}
