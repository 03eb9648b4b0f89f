// Plane geometry on points given as x, y pairs (y pointing up), shared by
// the report's figures and the front end's drawings so that a line is cut
// at the same point in both. Outputs are written only where named.
#pragma once

namespace plane {

// The cross product of the directions A to B and C to D.
double cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);

// What segment_cross returns: PARALLEL, or a sum of the bits below (0: the
// point lies on both segments, their ends included).
constexpr int PARALLEL = -1;
constexpr int BEYOND_FIRST = 1;   // the point lies outside P1 P2
constexpr int BEYOND_SECOND = 2;  // the point lies outside P3 P4

// The intersection of the lines through P1 P2 and P3 P4 into (x, y).
// Lines whose directions' cross product is below 1e-10 in magnitude count
// as parallel and leave (x, y) untouched.
int segment_cross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                  double& x, double& y);

}  // namespace plane
