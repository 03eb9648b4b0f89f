/*
 * Hands four points in unchanged order to plane::cross, which does the calculation.
 */
#include "CalTool.h"
#include "Plane_geometry.h"

namespace CalTool {

double funCross(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd) {
    return plane::cross(xa, ya, xb, yb, xc, yc, xd, yd);
}

}  // namespace CalTool
