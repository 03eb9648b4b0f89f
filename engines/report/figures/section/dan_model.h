// The cross-section drawing model shared by every drawing of the structure
// (report figures and the plot file), and the plane geometry it is built with.
#pragma once

// Capacity of the model's point and segment lists: the outline's 50 points
// and two pile rows need at most 87 points and 77 segments.
constexpr int DAN_MAX = 128;

// Line kinds of a segment.
constexpr int DAN_KIND_EDGE = 0;    // visible edge
constexpr int DAN_KIND_HIDDEN = 1;  // pile inside the superstructure or the curtain plate
constexpr int DAN_KIND_AXIS = 3;    // pile axis

// Visibility of a segment: which drawings show it.
constexpr int DAN_VIS_ALL = 0;    // every drawing
constexpr int DAN_VIS_TIP = 1;    // only drawings with the piles to their tips
constexpr int DAN_VIS_CUT = 2;    // only drawings with the piles cut below the ground
constexpr int DAN_VIS_JOINT = 3;  // joint mark: never counted in the extent

struct DanModel {
    double dan_x[DAN_MAX] = {}, dan_y[DAN_MAX] = {};  // points, m (y is the elevation)
    int dan_pn = 0;
    int dan_st[DAN_MAX] = {}, dan_ed[DAN_MAX] = {};  // start and end point of each segment
    int dan_kind[DAN_MAX] = {}, dan_vis[DAN_MAX] = {};
    int dan_sn = 0;
    int dan_tip[2] = {};  // tip point of each pile row
    // Extent of the segments a drawing shows (m) and its scale: set by
    // get_dan_range and each drawing's scale function before it draws.
    double dan_xmin = 0, dan_xmax = 0, dan_ymin = 0, dan_ymax = 0;
    double dan_scale = 0;
};

// Extent of the model's segments into dan_xmin .. dan_ymax: mode 0 for a
// drawing with the piles to their tips, 1 for one with the piles cut.
void get_dan_range(DanModel& dm, int mode);

// ---- plane geometry --------------------------------------------------------

// (B - A) x (D - C).
double vec_cross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy);
// Intersection of the lines P1P2 and P3P4: -1 when parallel (outputs left
// alone); otherwise 0, plus 1 when the point lies outside P1P2, plus 2 when
// it lies outside P3P4.
int get_cross_pt(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4, double& x,
                 double& y);
// The point at distance e from P2 perpendicular to P1P2, on the side of the
// direction P1->P2 turned counterclockwise (a negative e the other side);
// -1 when P1 = P2 (outputs left alone).
int get_perp_pt(double x1, double y1, double x2, double y2, double e, double& x, double& y);
// The point turned about (bx, by) by the angle of cosine c and sine s,
// scaled by k and moved to (ox, oy); always 0.
int trans_pt(double x, double y, double bx, double by, double c, double s, double k, double ox, double oy,
             double& out_x, double& out_y);
