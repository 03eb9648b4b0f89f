// The schematic's drawing window: extents with margins, the fit to the
// picture, the conversions, zoom bands and pans. Windows are chosen so that
// the hand figures are round (10 pixels per metre where possible).
#include <gtest/gtest.h>

#include "Section_view.h"

using namespace figures;

namespace {

// A model of one segment from (x1, y1) to (x2, y2).
Section_model segment(double x1, double y1, double x2, double y2, int16_t kind = 0) {
    Section_model m;
    m.Sec_np = 2, m.Sec_n = 1;
    m.Sec_x[0] = x1, m.Sec_y[0] = y1, m.Sec_x[1] = x2, m.Sec_y[1] = y2;
    m.Sec_p1[0] = 0, m.Sec_p2[0] = 1, m.Sec_kind[0] = kind;
    return m;
}

// A fitted window 0 .. size m on a square picture at 10 pixels per metre.
struct Fitted : ::testing::Test {
    Section_view v;
    int repaints = 0;
    void fit(double size) {
        v.Pic_width = v.Pic_height = static_cast<int16_t>(size * 10);
        v.View_xmin = v.View_ymin = 0, v.View_xmax = v.View_ymax = size;
        SectionScale(v);
        v.repaint = [this] { ++repaints; };
    }
};

TEST(SectionExtentsTest, EmptyOrLabelOnlyModelsGiveMinusOneToEleven) {
    for (const Section_model& m : {Section_model{}, segment(3, 3, 50, 50, Kind_label_only)}) {
        Section_view v;
        SectionExtents(v, m);
        EXPECT_DOUBLE_EQ(v.View_xmin, -1);
        EXPECT_DOUBLE_EQ(v.View_xmax, 11);
        EXPECT_DOUBLE_EQ(v.View_ymin, -1);
        EXPECT_DOUBLE_EQ(v.View_ymax, 11);
    }
}

TEST(SectionExtentsTest, MarginsOneMetreBelowTenATenthFromThere) {
    struct Case {
        double width, lo, hi;  // hand: 5 m -> 1 m each side; 40 m -> 4 m
    };
    for (Case c : {Case{5, -1, 6}, Case{40, -4, 44}}) {
        Section_view v;
        SectionExtents(v, segment(0, 0, c.width, 0, 2));  // kind 2 counts
        EXPECT_DOUBLE_EQ(v.View_xmin, c.lo);
        EXPECT_DOUBLE_EQ(v.View_xmax, c.hi);
        EXPECT_DOUBLE_EQ(v.View_ymin, -1);  // no height: 1 m each side
        EXPECT_DOUBLE_EQ(v.View_ymax, 1);
    }
}

TEST(SectionScaleTest, FitsTheWindowAboutItsCentre) {
    Section_view v;
    v.Pic_width = 469, v.Pic_height = 381;
    v.View_xmin = v.View_ymin = -1, v.View_xmax = v.View_ymax = 11;
    SectionScale(v);
    // hand: 469 / 12 = 39.08, 381 / 12 = 31.75 -> 31.75; 469 / 31.75 / 2 = 7.3858.
    EXPECT_DOUBLE_EQ(v.View_scale, 31.75);
    EXPECT_NEAR(v.View_xmin, 5 - 7.3858, 1e-4);
    EXPECT_NEAR(v.View_xmax, 5 + 7.3858, 1e-4);
    EXPECT_DOUBLE_EQ(v.View_ymin, -1);
    EXPECT_DOUBLE_EQ(v.View_ymax, 11);
}

TEST_F(Fitted, ConversionsRoundDown) {
    fit(50);
    double px, py, x, y;
    WorldToScreen(v, -0.05, 50.05, px, py);  // half a pixel left and above
    EXPECT_EQ(px, -1);
    EXPECT_EQ(py, -1);
    ScreenToWorld(v, 100, 100, x, y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 40);
    WorldToScreen(v, 1e300, -1e300, px, py);  // far off: no failure
    EXPECT_GT(px, 1e6);
}

TEST_F(Fitted, ZoomInBands) {
    fit(50);
    ZoomSectionIn(v, 100, 100, 102, 300);  // 0.2 m wide: only a repaint
    EXPECT_EQ(repaints, 1);
    EXPECT_DOUBLE_EQ(v.View_xmin, 0);
    EXPECT_DOUBLE_EQ(v.View_scale, 10);

    ZoomSectionIn(v, 150, 150, 100, 100);  // 5 m square: 0.1 m each side
    EXPECT_EQ(repaints, 2);
    EXPECT_NEAR(v.View_xmin, 9.9, 1e-9);
    EXPECT_NEAR(v.View_xmax, 15.1, 1e-9);
    EXPECT_NEAR(v.View_ymin, 34.9, 1e-9);
    EXPECT_NEAR(v.View_scale, 500 / 5.2, 1e-9);

    fit(50);
    ZoomSectionIn(v, 100, 100, 300, 300);  // 20 m: 0.01 x 20 = 0.2 m each side
    EXPECT_NEAR(v.View_xmin, 9.8, 1e-9);
    EXPECT_NEAR(v.View_xmax, 30.2, 1e-9);
}

TEST_F(Fitted, ZoomOutByTheSmallerRatio) {
    fit(60);
    // A band a third as wide (20 of 60 m) and half as high (30 of 60 m),
    // centred: the window grows by 3 about its centre 30 -> -60 .. 120.
    ZoomSectionOut(v, 200, 150, 400, 450);
    EXPECT_NEAR(v.View_xmin, -60, 1e-9);
    EXPECT_NEAR(v.View_xmax, 120, 1e-9);
    EXPECT_NEAR(v.View_ymin, -60, 1e-9);
    EXPECT_NEAR(v.View_ymax, 120, 1e-9);
    EXPECT_EQ(repaints, 1);
    ZoomSectionOut(v, 10, 10, 10, 300);  // no width: the band is only wiped
    EXPECT_EQ(repaints, 2);
    EXPECT_NEAR(v.View_xmin, -60, 1e-9);
}

TEST_F(Fitted, OppositePansRestoreTheWindow) {
    fit(50);
    const Section_view before = v;
    for (auto [a, b] : {std::pair<int16_t, int16_t>{0, 1}, {2, 3}}) {
        PanSection(v, a);
        EXPECT_NE(v.View_xmin + v.View_ymin, before.View_xmin + before.View_ymin);
        PanSection(v, b);
        EXPECT_NEAR(v.View_xmin, before.View_xmin, 1e-12);
        EXPECT_NEAR(v.View_ymax, before.View_ymax, 1e-12);
    }
    // hand: 10 pixels at 10 pixels per metre = 1 m.
    PanSection(v, 2);
    EXPECT_DOUBLE_EQ(v.View_xmin, 1);
    EXPECT_EQ(repaints, 5);
}

TEST(SectionUnfitted, ZoomAndPanDoNothing) {
    Section_view v;
    int repaints = 0;
    v.repaint = [&] { ++repaints; };
    ZoomSectionIn(v, 0, 0, 100, 100);
    ZoomSectionOut(v, 0, 0, 100, 100);
    PanSection(v, 1);
    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(v.View_xmax, 0);
}

}  // namespace
