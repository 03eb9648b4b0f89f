#include <cmath>

#include "frm.h"

void frm_rot(double kakudo, double deg_rad, frm_mat6& T, frm_mat6& Tt) {
    const double th = (90.0 - kakudo) * deg_rad;
    const double s = std::sin(th);
    // A vertical pile gets an exact zero, not the rounding residue of cos(pi/2).
    const double c = kakudo == 0.0 ? 0.0 : -std::cos(th);
    T.fill(0.0);
    for (int b = 0; b < 2; ++b) {
        const int o = 3 * b;
        T[(o + 0) * 6 + o + 0] = c;
        T[(o + 0) * 6 + o + 1] = s;
        T[(o + 1) * 6 + o + 0] = -s;
        T[(o + 1) * 6 + o + 1] = c;
        T[(o + 2) * 6 + o + 2] = 1.0;
    }
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) Tt[i * 6 + j] = T[j * 6 + i];
}
