/*
 * Inverts a row-major 2 x 2 matrix in place; its determinant must not be zero.
 */
#include "frm.h"

void inv2(double m[4]) {
    const double a = m[0], b = m[1], c = m[2], d = m[3];
    const double det = a * d - b * c;
    m[0] = d / det;
    m[1] = -b / det;
    m[2] = -c / det;
    m[3] = a / det;
}
