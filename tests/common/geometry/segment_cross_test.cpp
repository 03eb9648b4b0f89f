// Where two lines cross and on which of their segments the point lies, as
// the report's figures and the front end's drawings both take it. Every
// expected point is worked by hand from the lines' equations.
#include <gtest/gtest.h>

#include <cmath>

#include "Plane_geometry.h"

namespace {

// Slopes that binary doubles hold exactly, either side of the parallel bound
// 1e-10 of the directions' cross product: 2^-34 = 5.8e-11, 2^-30 = 9.3e-10.
const double BELOW_BOUND = std::ldexp(1.0, -34);
const double ABOVE_BOUND = std::ldexp(1.0, -30);

TEST(PlaneGeometry, CrossProductOfTwoDirections) {
    // (2, 0) x (0, 3) = 2 x 3 - 0 x 0; the other order turns the sign.
    EXPECT_DOUBLE_EQ(plane::cross(0, 0, 2, 0, 5, 5, 5, 8), 6.0);
    EXPECT_DOUBLE_EQ(plane::cross(5, 5, 5, 8, 0, 0, 2, 0), -6.0);
}

TEST(PlaneGeometry, SegmentCrossPointAndWhereItLies) {
    using plane::BEYOND_FIRST;
    using plane::BEYOND_SECOND;
    struct Case {
        const char* what;
        double p[8];  // P1, P2, P3, P4
        int code;
        double x, y;
    };
    const Case cases[] = {
        // y = x / 2 and y = 2 - x / 2 meet at x = 2.
        {"interiors cross", {0, 0, 4, 2, 0, 2, 4, 0}, 0, 2, 1},
        {"at the second end of the first", {0, 0, 2, 0, 2, -1, 2, 1}, 0, 2, 0},
        {"at the first end of the second", {0, 0, 4, 0, 1, 0, 1, 5}, 0, 1, 0},
        {"beyond the first's second end", {0, 0, 1, 0, 3, -1, 3, 1}, BEYOND_FIRST, 3, 0},
        {"before the first's first end", {2, 0, 4, 0, 0, -1, 0, 1}, BEYOND_FIRST, 0, 0},
        {"before the second's first end", {0, 0, 4, 0, 1, 1, 1, 2}, BEYOND_SECOND, 1, 0},
        {"beyond both", {0, 0, 1, 0, 3, 1, 3, 2}, BEYOND_FIRST + BEYOND_SECOND, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double x = -7, y = -7;
        EXPECT_EQ(plane::segment_cross(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y), c.code);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(PlaneGeometry, ParallelLinesHaveNoPointAndLeaveTheOutputs) {
    struct Case {
        const char* what;
        double p[8];
    };
    const Case cases[] = {
        {"parallel", {0, 0, 1, 1, 0, 1, 1, 2}},
        {"on one line, apart", {0, 0, 1, 0, 2, 0, 3, 0}},
        {"on one line, overlapping", {0, 0, 2, 0, 1, 0, 3, 0}},
        // The directions' cross product 1 x 2^-34 is below the bound.
        {"nearly parallel", {0, 0, 1, 0, 0, 1, 1, 1 + BELOW_BOUND}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double x = -7, y = -8;
        EXPECT_EQ(plane::segment_cross(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y),
                  plane::PARALLEL);
        EXPECT_EQ(x, -7);
        EXPECT_EQ(y, -8);
    }
}

TEST(PlaneGeometry, ASmallAngleAboveTheBoundCrossesFarAway) {
    // y = 1 + 2^-30 x reaches y = 0 at x = -2^30: before the first end of
    // both unit segments (cross product 2^-30, above the bound).
    double x = 0, y = 0;
    EXPECT_EQ(plane::segment_cross(0, 0, 1, 0, 0, 1, 1, 1 + ABOVE_BOUND, x, y),
              plane::BEYOND_FIRST + plane::BEYOND_SECOND);
    EXPECT_DOUBLE_EQ(x, -std::ldexp(1.0, 30));
    EXPECT_EQ(y, 0.0);
}

}  // namespace
