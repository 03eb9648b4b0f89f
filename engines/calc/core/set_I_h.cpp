/*
 * Area and second moment of an H section; axis 0 bends about the axis parallel to the flanges,
 * where each flange adds its area times the squared distance (H - tf) / 2.
 */
#include <cmath>

#include "cwdk.h"

void set_I_h(double H, double B, double tw, double tf, int axis, double& A, double& I) {
    const double hw = H - 2.0 * tf;  // web height between the flanges
    A = hw * tw + 2.0 * B * tf;
    if (axis == 0) {
        I = tw * std::pow(hw, 3) / 12.0 +
            2.0 * (B * std::pow(tf, 3) / 12.0 + B * tf * std::pow((H - tf) / 2.0, 2));
    } else {
        I = (2.0 * tf * std::pow(B, 3) + hw * std::pow(tw, 3)) / 12.0;
    }
}
