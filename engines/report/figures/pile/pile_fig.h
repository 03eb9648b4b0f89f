// Pile depth diagrams and the interpolation helpers they share with the frame
// moment figures.
#pragma once

#include <cstdio>
#include <vector>

#include "report.h"

// Value at x of the cubic through the four points (xs[i], ys[i]).
void lagrange4(const double xs[4], const double ys[4], double x, double& out);
// Value at x of the polynomial through the n points (xs[i], ys[i]).
void lagrange_n(int n, const double* xs, const double* ys, double x, double& out);

// Depth diagram of a sheet pile by Chang's method (moment only, drawn by the
// row's segment list).
void make_zm_mt_ws(Report& rp, FILE* fp, int kcase, int row);

// Axis of one value kind of a depth diagram: the unit h, a units on each side
// of zero and the scale s (sheet units per unit of value).
struct MtAxis {
    double h = 0.1;
    int a = 3;
    double s = 0.0;
};
// The axis for values whose largest magnitude is peak.
MtAxis mt_axis(double peak);
// Depth range (m) for a last depth, a multiple of 10 above it.
double mt_depth_range(double depth);

// Drawing state of one depth diagram: the value axes of the displacement
// (kind 0) and the moment (kind 1), the depth range and scale.
struct MtFig {
    MtAxis ax[2];
    double dmax = 10.0;  // depth range D (m)
    double v = 470.0;    // sheet units per m of depth
};
constexpr int MT_X0 = 250, MT_Y0 = 1250;  // left end of the value axes, sheet y of depth 0
constexpr int MT_CS = 60;                 // character size of the labels
constexpr int MT_ZERO_X = 2050;           // the common zero line, also the depth axis
constexpr int MT_TOP_AXIS_Y = 850;        // the moment axis, where the zero line starts
constexpr int MT_GAP = 15;                // a label's clearance from the line it stands beside
constexpr int MT_FRAME_LEFT = 100, MT_FRAME_RIGHT = 4000;  // the sheet frame's sides
// Sheet x of a value of kind k and sheet y of a depth (m).
int mt_x(const MtFig& f, int kind, double x);
int mt_y(const MtFig& f, double d);
// Name line, size, frame and the title of row r in case c.
FILE* mt_open(const Report& rp, const char* name, int kcase, int r);
// The lines of a curve, gathered before they are written so that the
// labels written before them can keep clear of them.
struct MtSeg {
    int x1, y1, x2, y2, pen;
};
using MtLines = std::vector<MtSeg>;
// Writes the lines as "L x1 y1 x2 y2 0 pen", in their order.
void mt_write(FILE* fp, const MtLines& lines);
// Whether no line runs through the text box from x1 to x2, y1 to y2
// (widened by MT_GAP).
bool mt_clear(const MtLines& lines, int x1, int y1, int x2, int y2);
// Where the ground mark stands on the ground line at depth `ground`: its
// usual place at the right end unless one of the curves runs there.
int mt_ground_mark_x(const MtFig& f, double ground, const MtLines& curves);
// What a label must keep clear of besides the curves: the common zero
// line and the ground line with its mark at depth `ground`.
MtLines mt_fixed_lines(const MtFig& f, double ground, int mark_x);

// Ticks and labels of the value axis of kind k (on sheet y y0).
void mt_value_labels(FILE* fp, const MtFig& f, int kind, int y0);
// The depth labels beside the depth axis, on the side where no line runs
// (`lines`: the curves and the fixed lines).
void mt_depth_labels(FILE* fp, const MtFig& f, const MtLines& lines);
// The box of a legend entry: left, the sample's divider, right.
void mt_legend_box(FILE* fp, int x1, int xm, int x2, int y1, int y2);
// A maximum moment m at depth d (m).
struct MtMax {
    double m = 0.0, d = 0.0;
    const char* what = "";  // the part an extreme that is no maximum lies in ("突出部"), or that is an extreme only ("極値"); empty for a maximum
};
// The leaders and labels of the maxima, in their order: each leader runs
// from its curve point away from the curve, each label stands on its
// leader, or near it where a line of `lines`, another leader or a text
// already on the figure or placed before it would run through it there;
// the leader then runs from the curve point to the label, so that each
// label is led to its own curve.
void mt_max_labels(FILE* fp, const MtFig& f, const std::vector<MtMax>& maxima, const MtLines& lines);
// The ground line at depth d with its mark.
void mt_ground(FILE* fp, const MtFig& f, double d, int mark_x);
