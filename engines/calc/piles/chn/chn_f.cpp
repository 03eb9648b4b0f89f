/*
 * Evaluates Chang's closed forms for moment and shear below the ground; at x = 0 they give -p_tot
 * * h_p and -p_tot.
 */
#include <cmath>

#include "chn.h"

chn_sec chn_f(double beta, double p_tot, double h_p, double n0, double x) {
    const double bx = beta * x;
    const double ex = std::exp(-bx);
    chn_sec f;
    f.mom = -(p_tot / beta) * ex * (beta * h_p * std::cos(bx) + (1.0 + beta * h_p) * std::sin(bx));
    f.sen = -p_tot * ex * (std::cos(bx) - (1.0 + 2.0 * beta * h_p) * std::sin(bx));
    f.jik = n0;
    return f;
}
