/*
 * Takes a point relative to (x0, y0), then turns it by -t.
 */
#include "cwdk.h"

void inv_rot_pt(double x0, double y0, double t, double x, double y, double& X, double& Y) {
    rot_pt(0.0, 0.0, x - x0, y - y0, -t, X, Y);
}
