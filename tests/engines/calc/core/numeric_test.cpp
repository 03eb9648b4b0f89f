// Rounding by digits, integer powers and linear interpolation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cwdk.h"
#include "fatal_text.h"

namespace {

struct RoundCase {
    double x;
    int n;
    double expected;
};

TEST(RndKeta, TiesGoAwayFromZeroWithinTheGuardedWindow) {
    // Expected values worked by hand, as a value is rounded to be printed: a
    // remainder strictly inside (0.4999, 0.5001) of the last kept digit is a
    // tie and goes away from zero (2.5 -> 3, -2.5 -> -3); outside the window
    // the nearer neighbour.
    const RoundCase cases[] = {
        {2.5, 0, 3.0},        {3.5, 0, 4.0},       {-2.5, 0, -3.0},   {-3.5, 0, -4.0},
        {2.50009, 0, 3.0},    // 0.50009 is inside the window: tie
        {2.5002, 0, 3.0},     // 0.5002 is outside: half up
        {2.49995, 0, 3.0},    // 0.49995 is inside the window: a tie, not the lower 2
        {2.4998, 0, 2.0},     // outside the window, below the half
        {0.285, 2, 0.29},     // stored just below 28.5: the guard makes it a tie
        {-0.285, 2, -0.29},   // the same by magnitude
        {2.675, 2, 2.68},     // tie, 267.5 -> 268
        {1.0005, 3, 1.001},   // tie, 1000.5 -> 1001
        {5.5125, 3, 5.513},   // 1.500 x 24.500 x 0.150, a tie at 0.001
        {16.0725, 3, 16.073}, // 1.5 x 10.715, a tie at 0.001
        {1235.0, -1, 1240.0}, {1225.0, -1, 1230.0}, {123.4, -1, 120.0},
        {1.2344, 3, 1.234},   {1.2346, 3, 1.235},  {-1.2346, 3, -1.235},
        {0.6, 0, 1.0},        {0.4, 0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(rnd_keta(c.x, c.n), c.expected) << c.x << " to " << c.n << " decimals";
    }
}

TEST(RndKeta, ZeroAndValuesAlreadyRoundedStay) {
    for (int n = -3; n <= 6; ++n) EXPECT_EQ(rnd_keta(0.0, n), 0.0) << n;
    for (double v : {1.234, -7.001, 0.5, 1234.567, 0.001}) {
        EXPECT_EQ(rnd_keta(v, 3), v) << v;
    }
}

TEST(RndKeta, ExtremeValuesGiveNoUndefinedResult) {
    EXPECT_EQ(rnd_keta(1e-300, -5), 0.0);
    EXPECT_EQ(rnd_keta(1e300, 20), 1e300);
    EXPECT_TRUE(std::isinf(rnd_keta(INFINITY, 3)));
}

TEST(PowI, IntegerPowers) {
    EXPECT_DOUBLE_EQ(pow_i(10.0, -3), 0.001);
    EXPECT_EQ(pow_i(2.0, 10), 1024.0);
    EXPECT_EQ(pow_i(-3.0, 3), -27.0);
    EXPECT_EQ(pow_i(2.0, -2), 0.25);
    for (double x : {0.0, -5.0, 3.7}) EXPECT_EQ(pow_i(x, 0), 1.0) << x;
    EXPECT_EQ(pow_i(10.0, 15), 1e15);
}

TEST(Hokan1, InterpolatesAndExtrapolates) {
    double y = -1;
    EXPECT_EQ(hokan1(1.0, 10.0, 3.0, 20.0, 2.0, y), 0);
    EXPECT_DOUBLE_EQ(y, 15.0);
    hokan1(1.0, 10.0, 3.0, 20.0, 5.0, y);  // beyond x2
    EXPECT_DOUBLE_EQ(y, 30.0);
    hokan1(1.0, 10.0, 3.0, 20.0, -1.0, y);  // before x1
    EXPECT_DOUBLE_EQ(y, 0.0);
}

TEST(Hokan1DeathTest, EqualAbscissaeStop) {
    double y = 0;
    EXPECT_EXIT(hokan1(2.0, 1.0, 2.0, 5.0, 2.0, y), testing::ExitedWithCode(1),
                fatal(u8"一次補間の計算エラー"));
}

}  // namespace
