/*
 * Area and second moment of a ring section, as outer circle minus inner circle.
 */
#include "cwdk.h"

void set_I(double d, double t, double& A, double& I) {
    const double di = d - 2.0 * t;  // inner diameter
    A = PAI / 4.0 * (pow_i(d, 2) - pow_i(di, 2));
    I = PAI / 64.0 * (pow_i(d, 4) - pow_i(di, 4));
}
