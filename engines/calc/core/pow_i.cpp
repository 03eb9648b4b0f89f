#include "cwdk.h"

double pow_i(double x, int n) {
    // Square and multiply: the same products in the same order on every call,
    // so that rounding boundaries built on powers of ten are reproducible.
    unsigned int m = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
    double r = 1.0;
    while (m != 0) {
        if (m & 1u) r *= x;
        m /= 2;
        if (m != 0) x *= x;
    }
    return n < 0 ? 1.0 / r : r;
}
