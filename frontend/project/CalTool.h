// Plane-geometry helpers of the front end on points given as x, y pairs
// (y pointing up). Outputs are written only where named.
#pragma once

#include <cstdint>

#include "Frontend_hooks.h"

namespace CalTool {

// The cross product of the directions A to B and C to D.
double funCross(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd);

// Intersection of the lines through P1 P2 and P3 P4 into (xo, yo): -1 when
// they are parallel (xo, yo untouched), else bit 0 set when the point lies
// outside P1 P2 and bit 1 when outside P3 P4.
int16_t funIntersect(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                     double& xo, double& yo);

// P2 moved by d at right angles to P1 P2, to the left of the direction P1 to
// P2 (negative d to the right): -1 when the segment is shorter than 1e-10.
int16_t funOffset(double x1, double y1, double x2, double y2, double d, double& xo, double& yo);

// Clips the segment A B to the rectangle; 1 when it lies wholly outside.
int16_t funClip(double& xa, double& ya, double& xb, double& yb, double xmin, double ymin, double xmax,
                double ymax);

// The angle of (x, y) in radians, -pi < angle <= pi; -100 with a message
// when both components are 0.001 or less in magnitude.
double funAtn2(double x, double y, Frontend_hooks& ui);

}  // namespace CalTool
