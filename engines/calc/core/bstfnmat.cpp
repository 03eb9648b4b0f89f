/*
 * Fills k, row by row, with the 6 x 6 stiffness of a plane frame member: axial, transverse and
 * rotation at one end, then the same at the other. A bad length or a coefficient that is not
 * finite stops the run.
 */
#include <cmath>
#include <cstdio>

#include "cwdk.h"

void bstfnmat(double E, double A, double I, double l, double* k) {
    char msg[LINE_LEN];
    // The negated test also catches a NaN length.
    if (!(l >= 0.0)) {
        std::snprintf(msg, sizeof msg, "(bstfnmat)  部材長がマイナスです l=%f", l);
        err_stop(msg);
    }
    // A member of no length has no stiffness to divide out: stop instead of
    // handing infinite coefficients to the frame.
    if (!(l * l * l > 0.0)) {
        // The cube is tested because l = 1e-110 is positive while l * l * l underflows to 0.
        std::snprintf(msg, sizeof msg, "(bstfnmat)  部材長が0です l=%g", l);
        err_stop(msg);
    }

    const double ea = E * A / l;
    const double k12 = 12.0 * E * I / (l * l * l);
    const double k6 = 6.0 * E * I / (l * l);
    const double k4 = 4.0 * E * I / l;
    const double k2 = 2.0 * E * I / l;
    const double m[36] = {
        ea,  0.0,  0.0,  -ea, 0.0,  0.0,   //
        0.0, k12,  k6,   0.0, -k12, k6,    //
        0.0, k6,   k4,   0.0, -k6,  k2,    //
        -ea, 0.0,  0.0,  ea,  0.0,  0.0,   //
        0.0, -k12, -k6,  0.0, k12,  -k6,   //
        0.0, k6,   k2,   0.0, -k6,  k4,    //
    };
    for (int i = 0; i < 36; ++i) {
        if (!std::isfinite(m[i])) {
            std::snprintf(msg, sizeof msg, "(bstfnmat)  剛性が計算できません E=%g A=%g I=%g l=%g", E,
                          A, I, l);
            err_stop(msg);
        }
        k[i] = m[i];
    }
}
