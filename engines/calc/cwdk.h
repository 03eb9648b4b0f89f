// Common helpers of the calculation engine: rounding, powers, interpolation,
// the dense and banded solvers, the member stiffness matrix, plane geometry,
// the allocation helpers and the section and soil helpers.
//
// Every routine is a free function on doubles and plain arrays and keeps no
// state between calls. Scalar results are returned through references.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <vector>

#include "eng_shell.h"

// ---------------------------------------------------------------------------
// Rounding and powers

// The integer part of x, truncated toward zero.
int to_int(double x);

// x rounded to n decimals (negative n rounds to tens, hundreds, ...). A value
// within 0.0001 of a half, in units of the last kept digit, is a tie and goes
// to the even neighbour; a guard of one unit in the fifteenth significant digit
// lets a value stored just below a decimal half (2.675) count as that half.
double rnd_keta(double x, int n);

// x to the integer power n (n may be negative or zero; x^0 is 1).
double pow_i(double x, int n);

// y on the straight line through (x1, y1) and (x2, y2) at abscissa x (also
// outside the interval). Coinciding abscissae stop the run. Returns 0.
int hokan1(double x1, double y1, double x2, double y2, double x, double& y);

// ---------------------------------------------------------------------------
// Solvers and the member stiffness matrix

// Inverts the n x n matrix a (row by row, element (i, j) at i*n + j) in place
// by Gauss-Jordan elimination with row scaling and complete pivoting; w (n
// doubles), ir and ic (n ints each) are work vectors. Returns 0, or 1 when a
// pivot falls below 10^-k or a row is all zero (a is then partly transformed).
int dlinv(int n, double* a, double* w, int* ir, int* ic, int k);

// Solves the band system of order n (lower bandwidth ml, upper mu; row i holds
// ml + mu + 1 slots, element (i, j) at i*(ml + mu + 1) + (j - i + ml)) for m
// right-hand sides stored one after another in b, by Gaussian elimination
// after row scaling, without pivoting. a is destroyed; b receives the
// solutions. Returns 0, or -1 when a pivot falls below 10^-k or a row is all
// zero.
int dlneq5(int n, int m, double* a, double* b, int ml, int mu, int k);

// 0 and the storage position of element (i, j) when it lies inside the band;
// 1 (idx untouched) when outside. n is not used.
int bnd_idx(int n, int ml, int mu, int i, int j, int& idx);

// Zeroes the n*(ml + mu + 1) band slots of a and the n*m values of b.
void bnd_clr(int n, int m, int ml, int mu, double* a, double* b);

// Local stiffness of a plane frame member (36 doubles row by row, degrees of
// freedom: axial, transverse, rotation at the first end, then at the second).
// A negative or zero length stops the run.
void bstfnmat(double E, double A, double I, double l, double* k);

// Zeroes n bytes from p (nothing for n <= 0); n above 65000 stops the run.
void clr_mem(void* p, int n);

// ---------------------------------------------------------------------------
// Plane geometry (angles in radians)

// Length and direction angle (0 <= ang < 2 pi) of the segment from point 1 to
// point 2; both 0 for a segment with |dx| + |dy| < 0.00004.
void get_len_ang(double x1, double y1, double x2, double y2, double& len, double& ang);

// Crossing point of the line through (x1, y1) at angle t1 and the line through
// (x2, y2) at angle t2. Parallel lines stop the run. Returns 0.
int crs_line(double x1, double y1, double t1, double x2, double y2, double t2, double& x,
             double& y);

// The point (x, y) turned by t about the origin, then moved by (x0, y0).
void rot_pt(double x0, double y0, double x, double y, double t, double& X, double& Y);

// Coordinates of the point (x, y) in a frame with origin (x0, y0) turned by t.
void inv_rot_pt(double x0, double y0, double t, double x, double y, double& X, double& Y);
