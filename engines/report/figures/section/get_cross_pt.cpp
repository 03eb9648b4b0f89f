#include "Plane_geometry.h"
#include "dan_model.h"

// The figures cut their lines by the rule the front end's drawings take.
double vec_cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    return plane::cross(ax, ay, bx, by, cx, cy, dx, dy);
}

int get_cross_pt(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x,
                 double& y) {
    return plane::segment_cross(x1, y1, x2, y2, x3, y3, x4, y4, x, y);
}
