#include <cmath>

#include "cw_genkai.h"
#include "cwdk.h"

double erf_n(double x) {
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
