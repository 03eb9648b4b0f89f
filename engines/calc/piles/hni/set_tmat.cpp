/*
 * Gives the matrix that carries y, theta, M and S down a length l of beam on an elastic
 * foundation.
 */
#include <cmath>

#include "kui_elm.h"

namespace {

void free_beam(double l, double EI, kui_mat4& m) {
    m = {1.0, -l, -l * l / (2.0 * EI), -l * l * l / (6.0 * EI),
         0.0, 1.0, l / EI, l * l / (2.0 * EI),
         0.0, 0.0, 1.0, l,
         0.0, 0.0, 0.0, 1.0};
}

}  // namespace

void set_tmat(double beta, double l, double EI, kui_mat4& m) {
    // The general terms divide by beta, so zero takes the polynomial beam instead.
    if (beta == 0.0) {
        free_beam(l, EI, m);
        return;
    }
    const double x = beta * l;
    const double ch = std::cosh(x), sh = std::sinh(x), c = std::cos(x), s = std::sin(x);
    // For small x, A to D tend to 1, x, x^2/2 and x^3/6, which turns m into the matrix of
    // free_beam.
    const double A = ch * c;
    const double B = (sh * c + ch * s) / 2.0;
    const double C = sh * s / 2.0;
    const double D = (ch * s - sh * c) / 4.0;
    const double b2 = beta * beta, b3 = b2 * beta;
    m = {A, -B / beta, -C / (EI * b2), -D / (EI * b3),
         4.0 * beta * D, A, B / (EI * beta), C / (EI * b2),
         4.0 * EI * b2 * C, -4.0 * EI * beta * D, A, B / beta,
         4.0 * EI * b3 * B, -4.0 * EI * b2 * C, -4.0 * beta * D, A};
}
