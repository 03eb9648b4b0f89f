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
