/*
 * Computes the length and direction from point 1 to point 2; nearly coincident points give 0 for
 * both.
 */
#include <cmath>

#include "cwdk.h"

void get_len_ang(double x1, double y1, double x2, double y2, double& len, double& ang) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dx) + std::fabs(dy) < 0.00004) {
        len = 0.0;
        ang = 0.0;
        return;
    }
    len = std::sqrt(dx * dx + dy * dy);
    ang = std::atan2(dy, dx);
    // Brings the angle into 0 to 2 pi: -pi/2 becomes 3 pi/2.
    if (ang < 0.0) ang += 6.283185307179586;
}
