// Slope_round: the Type-1 bottom width and taper.
#include <gtest/gtest.h>

#include "Slope_round.h"

using namespace figures;

namespace {

TEST(SlopeRound, WorkedExamples) {
    struct Case {
        double a, b, n, d, e;
    };
    // hand: a 2, b 3, n 10: w = 5 x tan(atan(10) / 2) = 5 x 0.90499 = 4.525;
    //   2w = 9.05 -> 9.0, r = 4.5, t = 45 odd -> 4.6; e = 3 / 10 = 0.3.
    // hand: a 1, b 2, n 5: w = 3 x tan(atan(5) / 2) = 3 x 0.81980 = 2.459;
    //   2w = 4.92 -> 4.9, r = 2.45, t = 24 even -> kept; e = 2 / 5 = 0.4.
    for (Case c : {Case{2, 3, 10, 4.6, 0.3}, Case{1, 2, 5, 2.45, 0.4}}) {
        double d = 0, e = 0;
        Slope_round(c.a, c.b, c.n, d, e);
        EXPECT_NEAR(d, c.d, 1e-12) << c.a << " " << c.b;
        EXPECT_NEAR(e, c.e, 1e-12);
    }
}

TEST(SlopeRound, OddTenthsGoUpEvenOnesStay) {
    struct Case {
        double r, want;
    };
    for (Case c : {Case{0.30, 0.4}, Case{0.35, 0.4}, Case{0.40, 0.4}, Case{0.45, 0.45}, Case{0.05, 0.05},
                   Case{0.10, 0.2}, Case{0.15, 0.2}, Case{0.60, 0.6}, Case{0.70, 0.8}}) {
        EXPECT_NEAR(Slope_even_tenth(c.r), c.want, 1e-12) << c.r;
    }
}

}  // namespace
