#include "Slope_round.h"

#include <cmath>
#include <cstdint>

#include "Marume.h"

namespace figures {

double Slope_even_tenth(double r) {
    // r comes from a rounding to 0.1 halved; 10 r lies on whole or half
    // numbers, and a hair of tolerance keeps 10 x 0.6 from falling below 6.
    const double t = std::floor(10 * r + 1e-9);
    if (std::fmod(t, 2) != 0) return (t + 1) / 10;
    return r;
}

void Slope_round(double a, double b, double n, double& d, double& e) {
    const double w = 2 * ((a + b) / 2) * std::tan(std::atan(n) / 2);
    const double unit = 0.1;
    const int16_t mode = 0;
    const double r = Marume::funMarume(2 * w, unit, mode) / 2;
    d = Slope_even_tenth(r);
    e = b / n;
}

}  // namespace figures
