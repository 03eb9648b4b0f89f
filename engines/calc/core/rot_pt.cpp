/*
 * Turns (x, y) by t radians about the origin, then shifts it by (x0, y0).
 */
#include <cmath>

#include "cwdk.h"

void rot_pt(double x0, double y0, double x, double y, double t, double& X, double& Y) {
    X = x * std::cos(t) - y * std::sin(t) + x0;
    Y = x * std::sin(t) + y * std::cos(t) + y0;
}
