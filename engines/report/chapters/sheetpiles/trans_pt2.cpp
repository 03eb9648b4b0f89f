/*
 * Takes the offset from (a0, b0), combines it through c and s, then scales and shifts each axis.
 */
#include "kokn.h"

void trans_pt2(double a, double b, double a0, double b0, double c, double s, double gx, double gy, double ox,
               double oy, double& X, double& Y) {
    X = ((a - a0) * c + (b - b0) * s) * gx + ox;
    Y = ((b - b0) * c - (a - a0) * s) * gy + oy;
}
