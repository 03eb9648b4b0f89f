// The load diagram on pic_gm3 (4005 x 5610 twips), in twips, checked on its
// recorded commands. Expected places are computed here from the figure's
// rules: margin 400, h = 5610 - 800 = 4810, xc = 4005 / 2 = 2002.5.
#include <gtest/gtest.h>

#include <cmath>

#include "Dan_draw.h"
#include "figures_fixture.h"

using namespace figures_test;
using tqr::forms::QBColor;

namespace {

struct Loads : ::testing::Test, Picture_fixture {
    tqr::forms::Picture_box& pic = picture("pic_gm3", 4005, 5610);
    figures::Load_diagram in;
    static constexpr double xc = 2002.5;
    static constexpr double h = 4810;

    Loads() {
        in.case_name = "CASE-1";
        in.level = {5, 2, -3, -6, -10};
        in.struct_type = 0;
    }
    // y of an elevation, by the figure's rule with sc in single precision.
    double y(double e) const {
        const float sc = static_cast<float>(h / (in.level[0] - in.level[4]));
        const double t = (in.level[0] + in.level[4]) / 2 + (h / sc) / 2;
        return std::floor((t - e) * sc) + 400;
    }
    std::vector<Draw_command> cyan() const { return of(pic.commands(), Op::line, QBColor(11)); }
    std::vector<Draw_command> white_lines() const { return of(pic.commands(), Op::line, QBColor(15)); }
    std::vector<Draw_command> boxes() const { return of(pic.commands(), Op::box, QBColor(15)); }
};

TEST_F(Loads, NameAtOneHundredInTwelvePoint) {
    figures::GPow_draw(pic, in);
    const auto& c = pic.commands();
    ASSERT_GE(c.size(), 2u);
    EXPECT_EQ(c[1].op, Op::print);
    EXPECT_EQ(c[1].text, "CASE-1");
    EXPECT_DOUBLE_EQ(c[1].x1, 100);
    EXPECT_DOUBLE_EQ(c[1].y1, 100);
    EXPECT_DOUBLE_EQ(c[1].font_size, 12);
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 4005);
}

TEST_F(Loads, WithoutLevelsOnlyTheName) {
    for (double top : {0.0, 3.0}) {
        in.level = {top, 0, 0, 0, top};
        figures::GPow_draw(pic, in);
        ASSERT_EQ(pic.commands().size(), 2u) << top;  // the clearing and the name
    }
}

TEST_F(Loads, CurtainTypeAndFreeStandingStructure) {
    figures::GPow_draw(pic, in);
    const auto w = white_lines();
    ASSERT_EQ(w.size(), 6u);
    const double y0 = y(5), y1 = y(2), y2 = y(-3), y4 = y(-10);
    EXPECT_DOUBLE_EQ(y0, 400);  // the top at the margin
    // The step line at a third of y0 + y1, not between them.
    EXPECT_DOUBLE_EQ(w[3].y1, (y0 + y1) / 3);
    EXPECT_DOUBLE_EQ(w[5].y1, y4);
    auto b = boxes();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_DOUBLE_EQ(b[0].x1, xc + 400);
    EXPECT_DOUBLE_EQ(b[0].y1, y1);
    EXPECT_DOUBLE_EQ(b[0].y2, y2);
    EXPECT_DOUBLE_EQ(b[1].y1, y4);
    EXPECT_DOUBLE_EQ(b[1].y2, y2);
    in.struct_type = 1;
    figures::GPow_draw(pic, in);
    b = boxes();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_DOUBLE_EQ(b[0].x1, xc + 600);
    EXPECT_DOUBLE_EQ(b[0].y1, y4);
    EXPECT_DOUBLE_EQ(b[0].y2, y1);
}

TEST_F(Loads, LoadScaleBelowAndFromOneHundred) {
    struct Case {
        const char* q;
        double length;  // hand: 50 x 36 = 1800; 200 x 3600 / 200 = 3600
    };
    for (Case c : {Case{"50", 1800}, Case{"200", 3600}}) {
        in.rows = {{"5", c.q, "0", "10"}};
        figures::GPow_draw(pic, in);
        const auto l = cyan();
        ASSERT_FALSE(l.empty());
        EXPECT_DOUBLE_EQ(l[0].x2 - l[0].x1, c.length) << c.q;
        EXPECT_DOUBLE_EQ(l[0].y1, y(5));
        EXPECT_DOUBLE_EQ(l[1].y1, y(0));
    }
}

TEST_F(Loads, TrapezoidOfMPlusOneLinesOneTwipApart) {
    in.rows = {{"5", "20", "0", "10"}};
    figures::GPow_draw(pic, in);
    const auto l = cyan();
    const float sc = static_cast<float>(h / 15);
    const double m = std::nearbyint(5 * double(sc));  // hand: 5 x 320.67 = 1603.3 -> 1603
    ASSERT_EQ(m, 1603);
    ASSERT_EQ(l.size(), 2 + 1604u);
    // Its left side runs from xa towards xb: slope (20 - 10) x 36 / d per twip.
    const double d = 5 * double(sc);
    EXPECT_DOUBLE_EQ(l[2].x1, xc - 720);
    EXPECT_NEAR(l.back().x1, xc - 720 + 360 / d * m, 1e-9);
    EXPECT_DOUBLE_EQ(l.back().y1, y(5) + m);
}

TEST_F(Loads, ARowWithAnEmptyCellEndsTheTable) {
    in.rows = {{"5", "20", "4", "20"}, {"3", "", "2", "5"}, {"1", "20", "0", "20"}};
    EXPECT_EQ(figures::complete_rows(in.rows), 1);
    figures::GPow_draw(pic, in);
    for (const auto& c : cyan()) EXPECT_LE(c.y1, y(4) + 1);
}

TEST_F(Loads, HugeLoadsAndLevelsEndWithoutFailing) {
    in.rows = {{"5", "1e30", "0", "-1e30"}};
    figures::GPow_draw(pic, in);
    EXPECT_DOUBLE_EQ(cyan()[0].x2 - cyan()[0].x1, 3600);
    // A range of 1e12 m would be 1e12 lines; only those in the picture are drawn.
    in.level = {1e12, 0, 0, 0, -1e12};
    in.rows = {{"1e12", "10", "-1e12", "10"}};
    figures::GPow_draw(pic, in);
    EXPECT_LT(cyan().size(), 6000u);
}

}  // namespace
