// The superstructure outline figure on pic_gm6 (6360 x 5910 twips, 424 x
// 394 pixels), checked on its recorded commands.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Dan_draw.h"
#include "figures_fixture.h"

using namespace figures_test;
using tqr::forms::QBColor;

namespace {

struct Outline : ::testing::Test, Picture_fixture {
    tqr::forms::Picture_box& pic = picture("pic_gm6", 6360, 5910);
    static constexpr int16_t Font_pix = 12;

    int draw(std::vector<double> x, std::vector<double> y) {
        return figures::Jobuko_draw(pic, static_cast<int16_t>(x.size()), x, y, 9, Font_pix);
    }
    std::vector<Draw_command> grid() const { return of(pic.commands(), Op::line, QBColor(9)); }
    std::vector<Draw_command> outline() const { return of(pic.commands(), Op::line, QBColor(11)); }
    std::vector<Draw_command> labels() const { return of(pic.commands(), Op::print, QBColor(14)); }
};

TEST_F(Outline, TwentyByFiveMetresAtSeventeenPixelsPerMetre) {
    // hand: sx = 25 / 420 = 0.0595, sy = 10 / 390 = 0.0256; 1 / sx = 16.8 -> k = 17.
    const int k = draw({0, 20, 20, 0}, {0, 0, -5, -5});
    ASSERT_EQ(k, 17);
    const auto o = outline();
    ASSERT_EQ(o.size(), 4u);
    // hand: x0 = 0 + 17 = 17, x1 = 17 + 20 x 17 = 357: 340 pixels across.
    EXPECT_DOUBLE_EQ(o[0].x1, 17);
    EXPECT_DOUBLE_EQ(o[0].x2, 357);
    // hand: ymin = -5, point 0 at y = 394 - 17 - 5 x 17 = 292, point 2 at 377.
    EXPECT_DOUBLE_EQ(o[0].y1, 292);
    EXPECT_DOUBLE_EQ(o[1].y2, 377);
    // The last point joins point 0.
    EXPECT_DOUBLE_EQ(o[3].x2, o[0].x1);
    EXPECT_DOUBLE_EQ(o[3].y2, o[0].y1);
}

TEST_F(Outline, GridEveryKPixelsEveryFifthSolid) {
    draw({0, 20, 20, 0}, {0, 0, -5, -5});
    const auto g = grid();
    // hand: verticals x = 17, 34, ... 408 (24 lines, 408 <= 424 < 425);
    // horizontals y = 377, 360, ... 3 (23 lines).
    ASSERT_EQ(g.size(), 24u + 23u);
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_DOUBLE_EQ(g[i].x1, 17.0 * (i + 1));
        EXPECT_DOUBLE_EQ(g[i].y1, 1);
        EXPECT_DOUBLE_EQ(g[i].y2, 393);
        EXPECT_EQ(g[i].style, i % 5 == 0 ? 0 : 2) << i;
    }
    for (size_t i = 0; i < 23; ++i) {
        EXPECT_DOUBLE_EQ(g[24 + i].y1, 377.0 - 17.0 * i);
        EXPECT_EQ(g[24 + i].style, i % 5 == 0 ? 0 : 2) << i;
    }
}

TEST_F(Outline, PointLabelsInYellowCentredOnTheirPoints) {
    std::vector<double> x, y;
    for (int i = 0; i < 12; ++i) x.push_back(i), y.push_back(-(i % 2));
    draw(x, y);
    const auto l = labels();
    ASSERT_EQ(l.size(), 12u);
    EXPECT_EQ(l[0].text, " 1");
    EXPECT_EQ(l[11].text, " 12");
    const auto o = outline();
    // hand: " 1" is 2 bytes, 2 x 12 / 2 = 12 pixels left; 12 / 2 = 6 up.
    EXPECT_DOUBLE_EQ(l[0].x1, o[0].x1 - 12);
    EXPECT_DOUBLE_EQ(l[0].y1, o[0].y1 - 6);
    // hand: " 12" is 3 bytes: 3 x 12 / 2 = 18.
    EXPECT_DOUBLE_EQ(l[11].x1, o[11].x1 - 18);
}

TEST_F(Outline, NoPointsDrawOnlyTheGridAtSeventyEight) {
    // hand: extents 0, s = 5 / 390, 1 / s = 78.
    EXPECT_EQ(draw({}, {}), 78);
    EXPECT_FALSE(grid().empty());
    EXPECT_TRUE(outline().empty());
    EXPECT_TRUE(labels().empty());
}

TEST_F(Outline, OnePointIsALineOfNoLengthAndItsNumber) {
    EXPECT_EQ(draw({3}, {4}), 78);
    const auto o = outline();
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].x1, o[0].x2);
    EXPECT_EQ(o[0].y1, o[0].y2);
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0].text, " 1");
}

TEST_F(Outline, HugeOrUndefinedOutlinesEndAtOnePixelPerMetre) {
    // hand: 1005 / 420 = 2.39 m per pixel -> 1 / s = 0.42, rounds to 0: at least 1.
    EXPECT_EQ(draw({0, 1000, 1000, 0}, {0, 0, -2, -2}), 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(draw({0, nan, 1e300}, {0, 1e308, -1e308}), 1);
    EXPECT_EQ(labels().size(), 3u);
}

}  // namespace
