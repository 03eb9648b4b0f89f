// Interpolation through four points, for the curves of the depth diagrams.
#include "pile_fig.h"

void lagrange4(const double xs[4], const double ys[4], double x, double& out) { lagrange_n(4, xs, ys, x, out); }
