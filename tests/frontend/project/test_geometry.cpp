// Plane-geometry helpers and the rounding helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "CalTool.h"
#include "Marume.h"
#include "recording_hooks.h"

using namespace CalTool;

TEST(Geometry, Intersect) {
    double x = 99, y = 99;
    EXPECT_EQ(funIntersect(0, 0, 2, 0, 1, -1, 1, 1, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 0);
    x = 99, y = 99;
    EXPECT_EQ(funIntersect(0, 1, 1, 1, 0, 0, 1, 0, x, y), -1);
    EXPECT_EQ(x, 99);  // parallel: untouched
    EXPECT_EQ(funIntersect(0, 0, 1, 0, 2, -1, 2, 1, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 0);
    EXPECT_EQ(funIntersect(0, 0, 1, 0, 2, 1, 2, 3, x, y), 3);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 0);
}

TEST(Geometry, Offset) {
    double x = 0, y = 0;
    EXPECT_EQ(funOffset(0, 0, 10, 0, 2, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_EQ(funOffset(0, 0, 10, 0, -2, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, -2);
    EXPECT_EQ(funOffset(3, 4, 3, 4, 1, x, y), -1);
    // Hand calculation: (0,0)-(0,5) turned left by 1 gives (-1, 5).
    EXPECT_EQ(funOffset(0, 0, 0, 5, 1, x, y), 0);
    EXPECT_DOUBLE_EQ(x, -1);
    EXPECT_DOUBLE_EQ(y, 5);
}

TEST(Geometry, Clip) {
    struct Case {
        double a[4];
        int result;
        double b[4];
    };
    const Case cases[] = {
        {{-1, 0.5, 0.5, 0.5}, 0, {0, 0.5, 0.5, 0.5}},
        {{0.5, 0.5, -1, 0.5}, 0, {0.5, 0.5, 0, 0.5}},  // B outside
        {{-2, -2, -1, -1}, 1, {-2, -2, -1, -1}},
        {{0.2, 0.2, 0.8, 0.8}, 0, {0.2, 0.2, 0.8, 0.8}},
        {{-1, 0.5, 2, 0.5}, 0, {0, 0.5, 1, 0.5}},
        {{-1, -1, 2, 2}, 0, {-1, -1, 2, 2}},  // through two corners
    };
    for (const Case& c : cases) {
        double xa = c.a[0], ya = c.a[1], xb = c.a[2], yb = c.a[3];
        EXPECT_EQ(funClip(xa, ya, xb, yb, 0, 0, 1, 1), c.result);
        EXPECT_NEAR(xa, c.b[0], 1e-12);
        EXPECT_NEAR(ya, c.b[1], 1e-12);
        EXPECT_NEAR(xb, c.b[2], 1e-12);
        EXPECT_NEAR(yb, c.b[3], 1e-12);
    }
}

TEST(Geometry, Atn2) {
    const double pi = 3.14159265358979;
    Recording_hooks ui;
    EXPECT_NEAR(funAtn2(1, 1, ui), pi / 4, 1e-14);
    EXPECT_NEAR(funAtn2(-1, 0, ui), pi, 1e-14);
    EXPECT_NEAR(funAtn2(0, -1, ui), -pi / 2, 1e-14);
    EXPECT_NEAR(funAtn2(-1, -1, ui), -3 * pi / 4, 1e-14);
    EXPECT_EQ(funAtn2(0.002, 0, ui), 0);
    EXPECT_TRUE(ui.boxes.empty());
    EXPECT_EQ(funAtn2(0.0005, 0.0009, ui), -100);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "in Function funAtn2 データが不正か座標が近すぎます");
    EXPECT_EQ(ui.boxes[0].icon, Frontend_hooks::Icon::exclamation);
}

namespace {
double marume(double v, double unit, int16_t mode) { return Marume::funMarume(v, unit, mode); }
}  // namespace

TEST(Marume, ModeZeroNearestWithTiesAwayFromZero) {
    // A fraction inside 0.4999 .. 0.5001 is a tie and goes away from zero,
    // the rule of the engine and of the printed report.
    const double ties[][3] = {
        {2.5, 1, 3},         {3.5, 1, 4},    {-2.5, 1, -3}, {-3.5, 1, -4},
        {2.50009, 1, 3},     // inside the window
        {0.49995, 1, 1},     // inside the window, below the half
        {2.6, 1, 3},         {2.4998, 1, 2}, // outside the window
        {0.15, 0.1, 0.2},    // 1.4999999999999998 lies in the window
        {1.25, 0.1, 1.3},    // 12.5 -> 13, then 13 x 0.1
        {2.0005, 0.001, 2.001},
        {1.23456, 0.001, 1.235},
        {0, 1, 0},
        {3000000000.5, 1, 3000000001},  // no parity test, so no 32-bit limit
    };
    for (const auto& c : ties) EXPECT_DOUBLE_EQ(marume(c[0], c[1], 0), c[2]) << c[0] << " unit " << c[1];
}

TEST(Marume, ModesOneToFour) {
    EXPECT_EQ(marume(2.9995, 1, 1), 3);
    EXPECT_EQ(marume(2.998, 1, 1), 2);
    EXPECT_EQ(marume(3.0005, 1, 2), 3);
    EXPECT_EQ(marume(3.002, 1, 2), 4);
    EXPECT_EQ(marume(0, 1, 2), 0);
    // Mode 3: by the first decimal, a lone 5 away from zero; 25.001 and
    // 65.001 lie above their doubles' decimal, so 2.5 and 6.5 take the
    // half-up branch, to the same result.
    const double mode3[][2] = {{2.75, 3}, {2.45, 2}, {2.6, 3}, {2.4, 2}, {1.5, 2},
                               {3.5, 4},  {4.5, 5},  {2.5, 3}, {6.5, 7}, {-4.5, -5}};
    for (const auto& c : mode3) EXPECT_EQ(marume(c[0], 1, 3), c[1]) << c[0];
    const double mode4[][2] = {{2.56, 3}, {3.56, 4}, {2.68, 3}, {2.44, 2}};
    for (const auto& c : mode4) EXPECT_EQ(marume(c[0], 1, 4), c[1]) << c[0];
}

TEST(Marume, OtherModesAndHelpers) {
    EXPECT_EQ(marume(7.3, 0.01, 9), 7.3);
    EXPECT_EQ(marume(7.3, 1, 5), 0);
    EXPECT_EQ(Marume::funLog10(0), 0);
    EXPECT_NEAR(Marume::funLog10(1000), 3, 1e-15);
    EXPECT_EQ(Marume::funMod(7, 2), 1);
    EXPECT_EQ(Marume::funMod(-1, 3), 2);
    EXPECT_THROW(Marume::funMod(100000, 1), std::overflow_error);
    EXPECT_THROW(marume(5000, 1, 3), std::overflow_error);
}
