#include <cmath>

#include "cw_genkai.h"
#include "cwdk.h"

// Beyond this argument erf is 1 to the last bit of a double (erfc(6) is
// 2e-17), so the integral is not walked further: an argument of a cover over
// a zero diffusion (service life 0) is infinite, and the step count of its
// walk would not fit an int.
constexpr double ERF_ONE_FROM = 6.0;

double erf_n(double x) {
    if (!(x > 0.0)) return 0.0;  // also the 0 / 0 of a zero cover over a zero diffusion
    if (x >= ERF_ONE_FROM) return 1.0;
    int n = static_cast<int>(rnd_keta(100.0 * x, 0));
    if (n == 0) return 0.0;
    if (n % 2 != 0) ++n;
    const double h = x / n;
    auto f = [](double t) { return std::exp(-t * t); };
    double sum = 0.0;
    for (int i = 0; i < n / 2; ++i) {
        const double t = 2.0 * i * h;
        sum += (f(t) + 4.0 * f(t + h) + f(t + 2.0 * h)) * h / 3.0;
    }
    return 2.0 * sum / std::sqrt(std::acos(-1.0));
}
