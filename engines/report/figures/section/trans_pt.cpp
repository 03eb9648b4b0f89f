/*
 * Shifts the base point to the origin, rotates by the angle whose cosine and sine are c and s
 * (clockwise with y up), then scales by k and moves by (ox, oy).
 */
#include "dan_model.h"

int trans_pt(double x, double y, double bx, double by, double c, double s, double k, double ox, double oy,
             double& out_x, double& out_y) {
    const double dx = x - bx;
    const double dy = y - by;
    const double u = dx * c + dy * s;
    const double v = dy * c - dx * s;
    out_x = u * k + ox;
    out_y = v * k + oy;
    return 0;
}
