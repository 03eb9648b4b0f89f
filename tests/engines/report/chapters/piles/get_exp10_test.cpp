// The power of ten of the "mantissa x 10^n" texts of the frame list and the
// embedment pages.
#include <gtest/gtest.h>

#include <limits>

#include "report.h"

namespace {

TEST(GetExp10, BringsAPositiveValueIntoOneToTen) {
    struct Case {
        double v;
        int n;
    };
    const Case cases[] = {
        {1.0, 0},
        {9.9999, 0},   // still below 10: no power
        {10.0, 1},
        {99.99, 1},
        {2.0e8, 8},    // steel E, kN/m2: 2.0 x 10^8
        {1.234e-3, -3},
        {0.5, -1},
        {0.1, -1},
        {5.0e19, 19},  // the last step that lands in [1, 10)
        {1.0e25, 20},  // beyond the 19 steps
        {1.0e-25, -20},
        // No power for a value of 0 or less: it prints plainly.
        {0.0, 0},
        {-5.0, 0},
        {-2.0e8, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(get_exp10(c.v), c.n) << c.v;
}

}  // namespace
