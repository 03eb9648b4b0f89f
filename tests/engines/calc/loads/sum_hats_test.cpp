// Integration of a segment list into triangle forces, lever arms and moments.
#include <gtest/gtest.h>

#include "kajyu.h"

namespace {

struct Seg {
    kj_pair lev[3] = {};
    kj_pair prs[3] = {};
    kj_pair frc[3] = {};
    kj_pair arm[3] = {};
    kj_pair mom[3] = {};
};

// Hand calculation: a 3.0 m high triangle from 0 at the top to 30 kN/m2 at
// the bottom carries 3.0 x 30 / 2 = 45 kN/m at a third of its height (1.0 m).
TEST(SumHats, TriangleAboutTheBottom) {
    Seg s;
    s.lev[0] = {3.0, 0.0};
    s.prs[0] = {0.0, 30.0};
    EXPECT_EQ(sum_hats(1, 1, s.lev, s.prs, s.frc, s.arm, s.mom, &s.mom[1][0], &s.frc[1][0]), 1);
    EXPECT_DOUBLE_EQ(s.frc[0][0], 0.0);
    EXPECT_DOUBLE_EQ(s.arm[0][0], 2.0);
    EXPECT_DOUBLE_EQ(s.frc[0][1], 45.0);
    EXPECT_DOUBLE_EQ(s.arm[0][1], 1.0);
    EXPECT_DOUBLE_EQ(s.mom[0][1], 45.0);
    EXPECT_DOUBLE_EQ(s.frc[1][0], 45.0);
    EXPECT_DOUBLE_EQ(s.mom[1][0], 45.0);
}

// The same triangle about a level 5.0 m lower: arms 7 and 6, moment 45 x 6.
TEST(SumHats, OffsetRaisesEveryArm) {
    Seg s;
    s.lev[0] = {3.0, 0.0};
    s.prs[0] = {0.0, 30.0};
    double m = -1, f = -1;
    sum_hats_o(1, 1, s.lev, s.prs, s.frc, s.arm, s.mom, 5.0, &m, &f);
    EXPECT_DOUBLE_EQ(s.arm[0][0], 7.0);
    EXPECT_DOUBLE_EQ(s.arm[0][1], 6.0);
    EXPECT_DOUBLE_EQ(m, 270.0);
    EXPECT_DOUBLE_EQ(f, 45.0);
}

// A uniform 10 kN/m2 over 2.0 m (from 3.0 to 1.0): two forces of 10 kN/m at
// 2.333.. and 1.666..; rounded to 2.333 and 1.667 with flag 1, exact with flag 0.
TEST(SumHats, UniformSegmentAndRounding) {
    Seg s;
    s.lev[0] = {3.0, 1.0};
    s.prs[0] = {10.0, 10.0};
    double m = 0, f = 0;
    sum_hats(1, 1, s.lev, s.prs, s.frc, s.arm, s.mom, &m, &f);
    EXPECT_DOUBLE_EQ(s.frc[0][0], s.frc[0][1]);
    EXPECT_DOUBLE_EQ(s.arm[0][0], 2.333);
    EXPECT_DOUBLE_EQ(s.arm[0][1], 1.667);
    EXPECT_DOUBLE_EQ(m, 23.33 + 16.67);
    sum_hats(0, 1, s.lev, s.prs, s.frc, s.arm, s.mom, &m, &f);
    EXPECT_NEAR(s.arm[0][0], 7.0 / 3.0, 1e-12);
    EXPECT_NEAR(m, 40.0, 1e-12);
}

TEST(SumHats, EmptyListAndReversedLevels) {
    Seg s;
    double m = 9, f = 9;
    EXPECT_EQ(sum_hats(1, 0, s.lev, s.prs, s.frc, s.arm, s.mom, &m, &f), 0);
    EXPECT_EQ(m, 0.0);
    EXPECT_EQ(f, 0.0);
    s.lev[0] = {0.0, 2.0};
    s.prs[0] = {5.0, 5.0};
    sum_hats(1, 1, s.lev, s.prs, s.frc, s.arm, s.mom, &m, &f);
    EXPECT_DOUBLE_EQ(f, -10.0);
}

}  // namespace

namespace {

TEST(Mlkajyu, ClearsTheHeadAndSizesTheArrays) {
    kajyu k;
    k.n = 5;
    k.sw = 3;
    k.sum[2] = 7.0;
    k.lev = {{1.0, 2.0}};
    mlkajyu(k, 2);
    EXPECT_EQ(k.n, 0);
    EXPECT_EQ(k.sw, 0);
    EXPECT_EQ(k.sum[2], 0.0);
    for (const auto* v : {&k.lev, &k.prs, &k.frc, &k.arm, &k.mom}) {
        ASSERT_EQ(v->size(), 2u);
        for (const kj_pair& p : *v) {
            EXPECT_EQ(p[0], 0.0);
            EXPECT_EQ(p[1], 0.0);
        }
    }
}

}  // namespace
