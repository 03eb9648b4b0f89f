// Rounding by mode. Expected values are hand calculations of the rounding
// steps in IEEE double arithmetic (checked independently with Python floats).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rep_kernel.h"

namespace {

struct RoundCase {
    double x, unit;
    int mode;
    double expected;
};

TEST(RndTani, TableOfModes) {
    const RoundCase cases[] = {
        // mode 0: nearest; a remainder inside 0.4999..0.5001 is a tie and
        // goes away from zero, as every number of the report is printed
        {2.5, 1, 0, 3.0}, {3.5, 1, 0, 4.0}, {2.50004, 1, 0, 3.0}, {2.49995, 1, 0, 3.0}, {2.50011, 1, 0, 3.0},
        {2.4998, 1, 0, 2.0}, {-7.5, 1, 0, -8.0}, {-6.5, 1, 0, -7.0},
        // 2.345 / 0.01 is 234.50000000000003: a tie
        {2.345, 0.01, 0, 2.35}, {2.355, 0.01, 0, 2.36}, {-2.345, 0.01, 0, -2.35}, {12.3456, 0.01, 0, 12.35},
        {0.0015, 0.001, 0, 0.002}, {0.0025, 0.001, 0, 0.003}, {0.0005, 0.001, 0, 0.001}, {0.0, 0.001, 0, 0.0},
        // a Goda moment whose tie the engine rounds the same way (97.7115 -> 97.712)
        {97.7115, 0.001, 0, 97.712},
        // mode 1: toward zero with 0.001 tolerance
        {0.12345, 0.001, 1, 0.123}, {0.1299995, 0.001, 1, 0.13}, {-0.12345, 0.001, 1, -0.123}, {1.999, 1, 1, 2.0},
        {1.0015, 1, 1, 1.0},
        // mode 2: away from zero with 0.001 tolerance
        {1.2301, 0.01, 2, 1.24}, {1.23, 0.01, 2, 1.23}, {2.0005, 1, 2, 2.0}, {2.0015, 1, 2, 3.0},
        // mode 3: by the first decimal, a lone 5 away from zero; half up
        // when more decimals follow
        {2.41, 1, 3, 2.0}, {2.45, 1, 3, 2.0}, {2.51, 1, 3, 3.0}, {2.4995, 1, 3, 3.0}, {2.6, 1, 3, 3.0},
        {2.4, 1, 3, 2.0}, {3.5, 1, 3, 4.0}, {4.5, 1, 3, 5.0}, {2.5, 1, 3, 3.0}, {12.5, 1, 3, 13.0},
        {13.5, 1, 3, 14.0}, {-4.5, 1, 3, -5.0},
        // another mode: the first decimal only, 5 away from zero
        {2.59, 1, 4, 3.0}, {3.59, 1, 4, 4.0}, {2.69, 1, 4, 3.0}, {2.49, 1, 4, 2.0}, {4.5, 1, 4, 5.0},
        // mode 9: unchanged
        {1.23456, 0.01, 9, 1.23456},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(rnd_tani(c.x, c.unit, c.mode), c.expected) << c.x << " unit " << c.unit << " mode " << c.mode;
    }
}

TEST(RndTani, NonFiniteValuesPassThrough) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(rnd_tani(inf, 0.001, 0), inf);
    EXPECT_TRUE(std::isnan(rnd_tani(std::nan(""), 0.001, 0)));
}

}  // namespace
