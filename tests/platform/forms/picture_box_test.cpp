// The picture box: XOR drawing on the backing image, Refresh and Paint,
// line styles, text positions, scale units, mouse events and clipping.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Dialog_sink.h"
#include "Form_controls.h"
#include "Form_runtime.h"
#include "Picture_box.h"

using namespace tqr::forms;

namespace {

struct Pictures : ::testing::Test {
    Scripted_sink sink;
    Form_runtime rt{sink};
    QWidget host;
    Form_controls form{rt};
    Picture_box& pic = make();

    Picture_box& make() {
        auto& p = form.add<Picture_box>(nullptr, &host, "pic", 0);
        p.widget()->resize(120, 80);
        p.Cls();
        return p;
    }
    int lit_pixels() const {
        int n = 0;
        const QImage& im = pic.image();
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) & 0xffffff) != 0;
        return n;
    }
};

TEST_F(Pictures, XorRectangleDrawnTwiceLeavesTheImageAsItWas) {
    pic.Line(0, 40, 119, 40, QBColor(11));  // something under the band
    const QImage before = pic.image().copy();
    pic.setDrawMode(Mode_xor_pen);
    pic.Box(10, 10, 90, 60, QBColor(15));
    EXPECT_NE(pic.image(), before);
    pic.Box(10, 10, 90, 60, QBColor(15));
    EXPECT_EQ(pic.image(), before);
    // A band reaching past the edge too.
    pic.Box(-50, 5, 70, 500, QBColor(15));
    pic.Box(-50, 5, 70, 500, QBColor(15));
    EXPECT_EQ(pic.image(), before);
}

TEST_F(Pictures, ABoxNotYetDrawnOnShowsItsBackColourAndADrawingThenKeepsIt) {
    const QColor back(0, 0, 128);
    pic.setBackColor(back);
    host.show();
    // Shown before anything is drawn: the whole box in the back colour.
    const QImage shown = pic.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(120, 80));
    int other = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) other += shown.pixel(x, y) != back.rgb();
    EXPECT_EQ(other, 0);
    // Asked for, the image is the box's size in the back colour.
    EXPECT_EQ(pic.image().size(), QSize(120, 80));
    EXPECT_EQ(pic.image().pixel(60, 40), back.rgb());
    // A line drawn after a resize lands on the new size, and a later
    // resize keeps it.
    pic.widget()->resize(150, 90);
    pic.Line(0, 85, 149, 85, QBColor(15));
    EXPECT_EQ(pic.image().size(), QSize(150, 90));
    EXPECT_EQ(pic.image().pixel(140, 85), QBColor(15).rgb());
    pic.widget()->resize(160, 100);
    EXPECT_EQ(pic.image().pixel(140, 85), QBColor(15).rgb());
    EXPECT_EQ(pic.image().pixel(155, 95), back.rgb());
}

TEST_F(Pictures, RefreshClearsAndRaisesPaintOnceInsideTheCall) {
    int paints = 0;
    pic.Line(0, 0, 50, 50);
    pic.Paint = [&](int16_t index) {
        EXPECT_EQ(index, 0);
        EXPECT_EQ(pic.commands().size(), 1u);  // only the clearing so far
        ++paints;
    };
    pic.Refresh();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(lit_pixels(), 0);
}

TEST_F(Pictures, BrokenStylesAtWidthOneLeaveGaps) {
    struct Case {
        int style;
        bool gaps;
    };
    for (Case c : {Case{Style_solid, false}, Case{Style_dot, true}, Case{Style_dash_dot, true}}) {
        pic.Cls();
        pic.setDrawStyle(c.style);
        pic.Line(0, 10, 99, 10, QBColor(15));
        int lit = 0;
        for (int x = 0; x < 100; ++x) lit += (pic.image().pixel(x, 10) & 0xffffff) != 0;
        // A solid line lights every pixel but its end point, as the
        // platform's line does; the broken ones leave gaps.
        EXPECT_EQ(lit < 99, c.gaps) << "style " << c.style << " lit " << lit;
        EXPECT_GT(lit, 20) << "style " << c.style;
        EXPECT_EQ(pic.commands().back().style, c.style);
    }
}

TEST_F(Pictures, TextKeepsItsHalfPixelPositionAndIsDrawnAtTheRoundedOne) {
    pic.setCurrentX(20.5);
    pic.setCurrentY(10.5);
    pic.setForeColor(QBColor(14));
    pic.Print("8");
    const Draw_command& c = pic.commands().back();
    EXPECT_EQ(c.op, Draw_command::Op::print);
    EXPECT_DOUBLE_EQ(c.x1, 20.5);
    EXPECT_DOUBLE_EQ(c.y1, 10.5);
    EXPECT_EQ(c.color, QColor(255, 255, 0));
    // Halves go up: nothing of the glyph left of x 21 or above y 11.
    const QImage& im = pic.image();
    int left = 1000, top = 1000;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if ((im.pixel(x, y) & 0xffffff) != 0) left = std::min(left, x), top = std::min(top, y);
    EXPECT_GE(left, 21);
    EXPECT_GE(top, 11);
    EXPECT_LT(left, 26);
}

TEST_F(Pictures, TwipsScaleFollowsTheRuntime) {
    pic.setScaleMode(Scale_mode::twips);
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 120.0 * 15);
    EXPECT_DOUBLE_EQ(pic.ScaleHeight(), 80.0 * 15);
    double got_x = -1, got_y = -1;
    int16_t got_button = 0;
    pic.MouseDown = [&](int16_t, int16_t b, int16_t, double x, double y) { got_button = b, got_x = x, got_y = y; };
    pic.mouse_down(Button_right, 0, 10, 4);
    EXPECT_EQ(got_button, Button_right);
    EXPECT_DOUBLE_EQ(got_x, 150);
    EXPECT_DOUBLE_EQ(got_y, 60);
}

TEST_F(Pictures, HugeAndUndefinedCoordinatesDrawNothingOutside) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    pic.Line(nan, 0, 10, 10);
    pic.Line(1e300, 1e300, -1e300, -1e300 + 1);
    pic.Line(-1e9, 40, 1e9, 40);  // cut to the picture: a full row
    pic.Circle(1e30, 5, 3);
    pic.Circle(60, 40, 1e30);
    pic.Box(nan, 0, 5, 5);
    pic.setCurrentX(1e20);
    pic.Print("x");
    int row = 0;
    for (int x = 0; x < 120; ++x) row += (pic.image().pixel(x, 40) & 0xffffff) != 0;
    EXPECT_EQ(row, 120);
    EXPECT_EQ(pic.commands().size(), 8u);  // the clearing and all seven, as given
}

TEST(QBColorTable, TheFigureColours) {
    EXPECT_EQ(QBColor(9), QColor(0, 0, 255));
    EXPECT_EQ(QBColor(10), QColor(0, 255, 0));
    EXPECT_EQ(QBColor(11), QColor(0, 255, 255));
    EXPECT_EQ(QBColor(12), QColor(255, 0, 0));
    EXPECT_EQ(QBColor(14), QColor(255, 255, 0));
    EXPECT_EQ(QBColor(15), QColor(255, 255, 255));
}

}  // namespace
