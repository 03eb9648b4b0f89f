// The curtain-wall section figure on pic_gm13 (10635 x 5775 twips, 709 x
// 385 pixels), checked on its recorded commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Curtain_draw.h"
#include "figures_fixture.h"

using namespace figures_test;
using figures::Curtain_input;
using tqr::forms::QBColor;

namespace {

struct Curtain : ::testing::Test, Picture_fixture {
    tqr::forms::Picture_box& pic = picture("pic_gm13", 10635, 5775);
    static constexpr int16_t Font_pix = 12;

    // Black, as the screen sets it (which also takes the picture's size).
    Curtain() { pic.setBackColor(QColor(0, 0, 0)); }
    bool draw(const Curtain_input& in) { return figures::Curtain_draw(pic, in, Font_pix); }
    std::vector<Draw_command> outline() const { return of(pic.commands(), Op::line, QBColor(15)); }
    std::vector<Draw_command> green() const { return of(pic.commands(), Op::line, QBColor(10)); }
    std::vector<Draw_command> circles() const { return of(pic.commands(), Op::circle, QBColor(15)); }
    std::vector<std::string> labels() const {
        std::vector<std::string> r;
        for (const Draw_command& d : of(pic.commands(), Op::print, QBColor(15))) r.push_back(d.text);
        return r;
    }
    const Draw_command& label(const std::string& text) const {
        for (const Draw_command& d : pic.commands())
            if (d.op == Op::print && d.text == text) return d;
        throw std::runtime_error("no label " + text);
    }
    static bool has_line(const std::vector<Draw_command>& v, double x1, double y1, double x2, double y2) {
        for (const Draw_command& d : v)
            if (d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2) return true;
        return false;
    }
};

Curtain_input slab_1_by_2() {
    Curtain_input in;
    in.type = 3;
    in.a = 1, in.b = 0.5, in.c = 2, in.p = 0.4;
    in.D = 1000, in.T = 20;
    return in;
}

TEST_F(Curtain, SlabTwoByOneWithItsTwoDimensionsAndThePile) {
    ASSERT_TRUE(draw(slab_1_by_2()));
    // hand: sx = 2 / (709 - 150) = 1 / 279.5, sy = 1 / (385 - 100) = 1 / 285;
    //   sx is larger: k = 279.5 pixels per metre.
    //   y0 = 0.5 - (285 / 279.5 - 1) / 2 = 0.490161.
    //   PX 100 and 100 + 2 x 279.5 = 659; PY0 = 335 - Int(279.5 x 1.009839) = 335 - 282 = 53,
    //   PY2 = 335 - Int(279.5 x 0.009839) = 335 - 2 = 333.
    const auto o = outline();
    ASSERT_EQ(o.size(), 4u);
    EXPECT_TRUE(has_line(o, 100, 53, 659, 53));
    EXPECT_TRUE(has_line(o, 659, 53, 659, 333));
    EXPECT_TRUE(has_line(o, 659, 333, 100, 333));
    EXPECT_TRUE(has_line(o, 100, 333, 100, 53));
    // Nothing but c above and a on the left.
    EXPECT_EQ(labels(), (std::vector<std::string>{"2.000", "1.000"}));
    const auto g = green();
    // c: extension lines up from both corners, the dimension line 20 above.
    EXPECT_TRUE(has_line(g, 100, 49, 100, 29));
    EXPECT_TRUE(has_line(g, 659, 49, 659, 29));
    EXPECT_TRUE(has_line(g, 100, 33, 659, 33));
    // a: the dimension line 20 left of the front face.
    EXPECT_TRUE(has_line(g, 80, 53, 80, 333));
    // hand: "2.000" is 5 bytes: W = 5 x 12 / 2 = 30; x = (100 + 659) / 2 - 15 = 364.5, y = 53 - 32.
    EXPECT_DOUBLE_EQ(label("2.000").x1, 364.5);
    EXPECT_DOUBLE_EQ(label("2.000").y1, 21);
    // hand: x = 100 - 20 - 30 - 2 = 48, y = (53 + 333) / 2 - 3 = 190.
    EXPECT_DOUBLE_EQ(label("1.000").x1, 48);
    EXPECT_DOUBLE_EQ(label("1.000").y1, 190);
    // The pile: centre x 1 m, y 1.5 - 0.4 = 1.1 m: 100 + 279 = 379, 335 - Int(279.5 x 0.609839) = 165;
    //   radii Int(279.5 x 0.5) = 139 and Int(279.5 x 0.49) = 136.
    const auto c = circles();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_DOUBLE_EQ(c[0].x1, 379);
    EXPECT_DOUBLE_EQ(c[0].y1, 165);
    EXPECT_DOUBLE_EQ(c[0].x2, 139);
    EXPECT_DOUBLE_EQ(c[1].x2, 136);
    // Cleared first, solid lines one pixel wide.
    EXPECT_EQ(pic.commands().front().op, Op::cls);
    for (const Draw_command& d : g) {
        EXPECT_EQ(d.style, 0);
        EXPECT_EQ(d.width, 1);
    }
}

TEST_F(Curtain, DimensionLineArrowheads) {
    // hand: 7 pixels along the line, 3 to each side, pointing outwards.
    figures::Dim_line(pic, 50, 10, 50, 90, 1);
    const auto v = green();
    ASSERT_EQ(v.size(), 5u);
    EXPECT_TRUE(has_line(v, 50, 10, 50, 90));
    EXPECT_TRUE(has_line(v, 47, 17, 50, 10));
    EXPECT_TRUE(has_line(v, 50, 10, 53, 17));
    EXPECT_TRUE(has_line(v, 47, 83, 50, 90));
    EXPECT_TRUE(has_line(v, 50, 90, 53, 83));
    pic.Cls();
    figures::Dim_line(pic, 10, 40, 90, 40, 1);
    const auto h = green();
    EXPECT_TRUE(has_line(h, 17, 37, 10, 40));
    EXPECT_TRUE(has_line(h, 10, 40, 17, 43));
    EXPECT_TRUE(has_line(h, 83, 37, 90, 40));
    EXPECT_TRUE(has_line(h, 90, 40, 83, 43));
    pic.Cls();
    figures::Dim_line(pic, 10, 40, 90, 40, 0);
    EXPECT_EQ(green().size(), 1u);
}

TEST_F(Curtain, OutlinesOfTheFiveTypes) {
    struct Case {
        const char* what;
        Curtain_input in;
        std::vector<double> X, Y;
    };
    auto shape = [](int16_t t, double a, double b, double c, double d, double e, double nf, double g) {
        Curtain_input in;
        in.type = t, in.a = a, in.b = b, in.c = c, in.d = d, in.e = e, in.nf = nf, in.g = g;
        return in;
    };
    const Case cases[] = {
        // hand: Slope_round(2, 3, 10) gives d 4.6, e 0.3; X3 = 8 - (8 - 4.6 - 0.6) / 2 = 6.6.
        {"type 1", shape(1, 2, 3, 8, 9, 9, 10, 0), {0, 8, 8, 6.6, 6.3, 1.7, 1.4, 0}, {5, 5, 3, 3, 0, 0, 3, 3}},
        // hand: X3 = 4 - (4 - 1 - 1) / 2 = 3, then 2.5, 1.5, 1.
        {"type 2", shape(2, 1, 2, 4, 1, 0.5, 0, 0), {0, 4, 4, 3, 2.5, 1.5, 1, 0}, {3, 3, 2, 2, 0, 0, 2, 2}},
        {"type 3", shape(3, 1, 0.5, 2, 0, 0, 0, 0), {0, 2, 2, 0}, {1.5, 1.5, 0.5, 0.5}},
        // hand: X3 = 4 - (4 - 1 - 1 - 1) / 2 = 3.5; haunch to 3 at 3 - 0.5; chamfer 0.5 to 2.5 at 0.
        {"type 4", shape(4, 1, 3, 4, 1, 0.5, 0.5, 0),
         {0, 4, 4, 3.5, 3, 3, 2.5, 1.5, 1, 1, 0.5, 0},
         {4, 4, 3, 3, 2.5, 0.5, 0, 0, 0.5, 2.5, 3, 3}},
        // hand: X3 = 4 - (4 - 1 - 1) / 2 = 3, stem 1.5 .. 2.5, footing 0.5 .. 3.5 (e + 2f = 3).
        {"type 5", shape(5, 1, 2, 1, 4, 1, 1, 0.5),
         {0, 4, 4, 3, 2.5, 2.5, 3, 3.5, 3.5, 0.5, 0.5, 1, 1.5, 1.5, 1, 0},
         {4, 4, 3, 3, 2.5, 1.5, 1, 1, 0, 0, 1, 1, 1.5, 2.5, 3, 3}},
    };
    for (const Case& c : cases) {
        const figures::Curtain_outline o = figures::curtain_outline(c.in);
        ASSERT_EQ(o.n, static_cast<int>(c.X.size())) << c.what;
        for (int i = 0; i < o.n; ++i) {
            EXPECT_NEAR(o.X[i], c.X[i], 1e-12) << c.what << " point " << i;
            EXPECT_NEAR(o.Y[i], c.Y[i], 1e-12) << c.what << " point " << i;
        }
    }
}

TEST_F(Curtain, BottomChainsLeaveOutWidthsOfNoPixels) {
    struct Case {
        const char* what;
        Curtain_input in;
        std::vector<std::string> labels;  // c, a, b, then the bottom chain
        size_t bottom_extensions;
    };
    auto tapered = [](int16_t t, double d, double e, double n) {
        Curtain_input in;
        in.type = t, in.a = t == 1 ? 2 : 1, in.b = t == 1 ? 3 : 2, in.c = t == 1 ? 8 : 4, in.d = d, in.e = e, in.nf = n;
        in.pile_kind = 1;
        return in;
    };
    const Case cases[] = {
        // hand: (4 - 1) / 2 = 1.5, d = 1, 1.5; points 3 and 6 give no extension line.
        {"type 2, e = 0", tapered(2, 1, 0, 0), {"4.000", "1.000", "2.000", "1.500", "1.000", "1.500"}, 4},
        // hand: (4 - 1 - 1) / 2 = 1, e 0.5, d 1, e 0.5, 1.
        {"type 2", tapered(2, 1, 0.5, 0), {"4.000", "1.000", "2.000", "1.000", "0.500", "1.000", "0.500", "1.000"}, 6},
        // The chain shows the derived d 4.6 and e 0.3 (hand: Slope_round(2, 3, 10)), not the boxes.
        {"type 1", tapered(1, 9, 9, 10), {"8.000", "2.000", "3.000", "1.400", "0.300", "4.600", "0.300", "1.400"}, 6},
    };
    for (const Case& c : cases) {
        pic.Cls();
        ASSERT_TRUE(draw(c.in)) << c.what;
        EXPECT_EQ(labels(), c.labels) << c.what;
        // Extension lines reaching down to 24 below the bottom.
        size_t down = 0;
        const double bottom = outline()[3].y2;
        for (const Draw_command& d : green())
            if (d.x1 == d.x2 && d.y2 == bottom + 24) ++down;
        EXPECT_EQ(down, c.bottom_extensions) << c.what;
        EXPECT_TRUE(circles().empty()) << c.what;  // H-section piles
    }
}

TEST_F(Curtain, TypeFiveWithoutFootingOverhang) {
    Curtain_input in;
    in.type = 5, in.a = 1, in.b = 2, in.c = 1, in.d = 4, in.e = 1, in.nf = 0, in.g = 0.5;
    ASSERT_TRUE(draw(in));
    EXPECT_EQ(labels(), (std::vector<std::string>{"4.000", "1.000", "2.000", "1.000", "0.000", "1.000", "0.000",
                                                  "0.500", "0.500", "0.500", "0.500"}));
    // The f dimension has both ends on one point: taken as vertical, its four
    // arrowhead strokes 3 pixels to each side and 7 up and down.
    const auto o = outline();
    const double x9 = o[8].x2, y = o[8].y2 + 20;  // point 9, 20 below the bottom
    const auto g = green();
    EXPECT_TRUE(has_line(g, x9 - 3, y + 7, x9, y));
    EXPECT_TRUE(has_line(g, x9, y, x9 + 3, y + 7));
    EXPECT_TRUE(has_line(g, x9 - 3, y - 7, x9, y));
    EXPECT_TRUE(has_line(g, x9, y, x9 + 3, y - 7));
}

TEST_F(Curtain, TypesFourAndFiveNeedOnlyAAndD) {
    for (int16_t t : {4, 5}) {
        Curtain_input in;
        in.type = t, in.a = 1, in.d = 2;
        pic.Cls();
        ASSERT_TRUE(draw(in)) << t;
        EXPECT_EQ(outline().size(), t == 4 ? 12u : 16u);
        EXPECT_TRUE(circles().empty());  // no pile diameter: radii 0
    }
}

TEST_F(Curtain, RequiredDimensionMissingLeavesThePreviousFigure) {
    ASSERT_TRUE(draw(slab_1_by_2()));
    const auto before = pic.commands();
    const QImage image = pic.image();
    struct Case {
        const char* what;
        Curtain_input in;
    };
    Curtain_input no_a = slab_1_by_2();
    no_a.a = 0;
    Curtain_input tiny_c = slab_1_by_2();
    tiny_c.c = -0.00005;
    Curtain_input type1_no_n = slab_1_by_2();
    type1_no_n.type = 1, type1_no_n.b = 1;
    Curtain_input type2_no_d = type1_no_n;
    type2_no_d.type = 2, type2_no_d.nf = 5;
    Curtain_input type5_no_d = slab_1_by_2();
    type5_no_d.type = 5;
    for (const Case& c : {Case{"a 0", no_a}, Case{"c below 0.0001", tiny_c}, Case{"type 1 n 0", type1_no_n},
                          Case{"type 2 d 0", type2_no_d}, Case{"type 5 d 0", type5_no_d}}) {
        EXPECT_FALSE(draw(c.in)) << c.what;
        EXPECT_EQ(pic.commands().size(), before.size()) << c.what;
        EXPECT_TRUE(pic.image() == image) << c.what;
    }
}

TEST_F(Curtain, PileCirclesOfNoSizeAreLeftOut) {
    struct Case {
        double D, T;
        size_t circles;
    };
    // hand: k = 279.5; D 1000, T 1200: inner radius Int(279.5 x -0.1) < 0;
    //   D 3 mm: Int(279.5 x 0.0015) = 0.
    for (Case c : {Case{1000, 1200, 1}, Case{3, 1, 0}, Case{0, 0, 0}}) {
        Curtain_input in = slab_1_by_2();
        in.D = c.D, in.T = c.T;
        pic.Cls();
        ASSERT_TRUE(draw(in));
        EXPECT_EQ(circles().size(), c.circles) << c.D << " " << c.T;
        for (const Draw_command& d : circles()) EXPECT_GT(d.x2, 0);
    }
}

TEST_F(Curtain, HugeAndNegativeInputsEndWithoutFailing) {
    const QSize size = pic.image().size();
    std::vector<Curtain_input> bad;
    for (int16_t t = 1; t <= 5; ++t) {
        Curtain_input in;
        in.type = t, in.a = 1e300, in.b = -1e300, in.c = 1e-3, in.d = 1e308, in.e = -5, in.nf = 1e-4, in.g = 1e300;
        in.p = 1e9, in.D = 1e12, in.T = -1e12;
        bad.push_back(in);
        in.a = -2, in.b = -3, in.c = -4, in.d = -1, in.e = -1, in.nf = -2, in.g = -1, in.p = -1e6, in.D = 800;
        bad.push_back(in);
    }
    for (const Curtain_input& in : bad) {
        draw(in);
        EXPECT_EQ(pic.image().size(), size);
    }
    // Negative values are drawn as computed, their labels with the sign.
    Curtain_input neg = slab_1_by_2();
    neg.c = -2;
    ASSERT_TRUE(draw(neg));
    EXPECT_EQ(labels().front(), "-2.000");
}

}  // namespace
