#include <cmath>

#include "chn.h"
#include "cwdk.h"

double chn_mmax(double beta, double h, double hs) {
    const double u = 1.0 + 2.0 * beta * h;
    return rnd_keta(hs / (2.0 * beta) * std::sqrt(u * u + 1.0) * std::exp(-std::atan(1.0 / u)), 3);
}

double chn_lm(double beta, double h) { return rnd_keta(std::atan(1.0 / (1.0 + 2.0 * beta * h)) / beta, 3); }

double chn_force(double H, double M) {
    // Mc = -round3(H) h, negated when it has the sign of M: the maximum
    // -Mc ... then has the sign of M.
    double hs = rnd_keta(H, 3);
    if (M != 0.0 && hs * M < 0.0) hs = -hs;
    return hs;
}
