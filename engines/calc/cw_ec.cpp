#include "cw_genkai.h"

double cw_ec(double f) {
    // Band lower bounds, the modulus there and its rise over the band.
    struct band {
        double lo, hi, e0, rise;
    };
    static constexpr band bands[] = {
        {18, 21, 22.0, 1.5}, {21, 24, 23.5, 1.5}, {24, 27, 25.0, 1.5}, {27, 30, 26.5, 1.5},
        {30, 40, 28.0, 3.0}, {40, 50, 31.0, 2.0}, {50, 60, 33.0, 2.0}, {60, 70, 35.0, 2.0},
        {70, 80, 37.0, 1.0},
    };
    if (f < 18.0) return 22.0;
    for (const band& b : bands)
        if (f < b.hi) return b.e0 + b.rise * (f - b.lo) / (b.hi - b.lo);
    return 38.0;
}
