// The schematic's painting on pic_gm12 (7095 x 5775 twips, 473 x 385
// pixels), checked on its recorded commands. The window is set by hand to
// x 0 .. 47.3 and y -20 .. 18.5 at 10 pixels per metre, so px = 10 x and
// py = 10 (18.5 - y), both rounded down; the font is 12 pixels high.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Cp932_text.h"
#include "Dan_draw.h"
#include "Project_input.h"
#include "figures_fixture.h"

using namespace figures_test;
using figures::Section_model;
using figures::Section_view;
using tqr::forms::QBColor;

namespace {

constexpr int16_t F = 12;
constexpr double W = 473;

struct Paint : ::testing::Test, Picture_fixture {
    tqr::forms::Picture_box& pic = picture("pic_gm12", 7095, 5775);
    Section_model m;
    Section_view v;
    Project_input d;

    Paint() {
        v.Pic_width = 473, v.Pic_height = 385;
        v.View_xmin = 0, v.View_xmax = 47.3, v.View_ymin = -20, v.View_ymax = 18.5, v.View_scale = 10;
        d.Pile_rows = 1;
        d.Level = {5, 2, -3, -8, -10, 0};
        d.Tide_case = {3, 3, 3, 3, 0};
        // One segment inside, so that the model is not empty.
        add_point(1, 1), add_point(2, 1);
        add_segment(0, 1, 0, 0);
    }
    int16_t add_point(double x, double y) {
        m.Sec_x[m.Sec_np] = x, m.Sec_y[m.Sec_np] = y;
        return m.Sec_np++;
    }
    void add_segment(int16_t a, int16_t b, int16_t style, int16_t kind) {
        m.Sec_p1[m.Sec_n] = a, m.Sec_p2[m.Sec_n] = b, m.Sec_style[m.Sec_n] = style, m.Sec_kind[m.Sec_n] = kind;
        ++m.Sec_n;
    }
    void paint() {
        pic.Cls();
        figures::PaintSection(pic, m, v, d, F);
    }
    std::vector<Draw_command> lines(QColor c) const { return of(pic.commands(), Op::line, c); }
    std::vector<Draw_command> texts(QColor c) const { return of(pic.commands(), Op::print, c); }
    const Draw_command* text(const std::string& t) const {
        for (const auto& c : pic.commands())
            if (c.op == Op::print && c.text == t) return &c;
        return nullptr;
    }
    // The horizontal lines at pixel row y.
    std::vector<Draw_command> at_row(QColor c, double y) const {
        std::vector<Draw_command> r;
        for (const auto& l : lines(c))
            if (l.y1 == y && l.y2 == y) r.push_back(l);
        return r;
    }
};

TEST_F(Paint, AnEmptyModelPaintsNothing) {
    m.Sec_n = 0;
    d.Doso_data[0].Doso_n = 2;
    d.Tide_case = {1, 1, 1, 1, 0};
    paint();
    ASSERT_EQ(pic.commands().size(), 1u);  // the clearing only
}

TEST_F(Paint, SegmentsClippedToTheWindowAndJointLabels) {
    const int16_t below = add_point(3, -15);  // kind 2, inside the window: never drawn
    const int16_t above = add_point(3, 1);
    add_segment(above, below, 0, figures::Kind_below_bed);
    // A joint at elevation 7.0, then its mark crossing the left edge.
    add_point(10, 7);
    const int16_t a = add_point(10, 5), b = add_point(-10, 5);
    add_segment(a, b, 3, figures::Kind_label_only);
    // Wholly outside: neither drawn nor labelled.
    add_point(0, 60);
    const int16_t c = add_point(60, 60), e = add_point(70, 60);
    add_segment(c, e, 0, figures::Kind_label_only);
    paint();
    const auto w = lines(QBColor(15));
    // hand: the outline segment (10, 175)-(20, 175), the mark (100, 135)-(0, 135).
    ASSERT_GE(w.size(), 2u);
    EXPECT_DOUBLE_EQ(w[0].x1, 10);
    EXPECT_DOUBLE_EQ(w[0].y1, 175);
    EXPECT_DOUBLE_EQ(w[1].x1, 100);
    EXPECT_DOUBLE_EQ(w[1].x2, 0);  // clipped at the left edge
    EXPECT_DOUBLE_EQ(w[1].y2, 135);
    EXPECT_EQ(w[1].style, 3);
    EXPECT_EQ(w.size(), 2u + 4u);  // with the four level marks; kind 2 not drawn
    // hand: label at the clipped end: 0 + 12 / 2 = 6, 135 - 6 = 129.
    const Draw_command* label = text("7.000");
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->x1, 6);
    EXPECT_DOUBLE_EQ(label->y1, 129);
    EXPECT_EQ(label->color, QBColor(15));
    EXPECT_EQ(text("60.000"), nullptr);
}

TEST_F(Paint, SoilLayersOfOnePileRow) {
    Doso_rec& s = d.Doso_data[0];
    s.Doso_n = 3;
    s.Doso_elev = {0, -5, -12};
    s.Doso_c0 = {0, 12.5, 12.5};
    s.Doso_k = {0, 1.2, 1.2};
    s.Doso_nval = {4, 4, 0};
    d.Drive_method = 3;
    paint();
    // hand: y = 10 x 18.5 = 185, 10 x 23.5 = 235, 10 x 30.5 = 305.
    const auto first = at_row(QBColor(15), 185);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_DOUBLE_EQ(first[0].x1, 8);
    EXPECT_DOUBLE_EQ(first[0].x2, W - 8);
    EXPECT_EQ(first[0].style, 0);
    for (double y : {235.0, 305.0}) {
        const auto next = at_row(QBColor(12), y);
        ASSERT_EQ(next.size(), 1u) << y;
        EXPECT_EQ(next[0].style, 2) << y;
    }
    struct Label {
        const char* text;
        double x, y;
    };
    // hand: elevations at 30 - 20 = 10, y - 12; texts at 30, midway to the
    // next boundary less 6: (185 + 235) / 2 - 6 = 204, (235 + 305) / 2 - 6 =
    // 264; the last 10 below its boundary: 305 + 10 - 6 = 309.
    const Label want[] = {{" +0.000", 10, 173}, {" -5.000", 10, 223}, {"-12.000", 10, 293},
                          {"N=4", 30, 204},     {"C=12.50+1.20Z , N=4", 30, 264}, {"C=12.50+1.20Z", 30, 309}};
    for (const Label& l : want) {
        const Draw_command* t = text(l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_DOUBLE_EQ(t->x1, l.x) << l.text;
        EXPECT_DOUBLE_EQ(t->y1, l.y) << l.text;
    }
    EXPECT_EQ(text("N=4")->color, QBColor(10));
    // Another installation method: no N value after a cohesion.
    d.Drive_method = 1;
    paint();
    EXPECT_NE(text("C=12.50+1.20Z"), nullptr);
    EXPECT_EQ(text("C=12.50+1.20Z , N=4"), nullptr);
}

TEST_F(Paint, SoilLayersOfTwoPileRowsSplitBetweenTheHeads) {
    d.Pile_rows = 2;
    d.Jbk_x[0] = 0, d.Kui_pos = {10, 6, 0};
    for (Doso_rec* s : {&d.Doso_data[0], &d.Doso_data[1]}) {
        s->Doso_n = 1;
        s->Doso_elev[0] = 0;
        s->Doso_nval[0] = 7;
    }
    paint();
    // hand: xs = 10 x (0 + 10 + 6 / 2) = 130.
    const auto l = at_row(QBColor(15), 185);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_DOUBLE_EQ(l[0].x1, 8);
    EXPECT_DOUBLE_EQ(l[0].x2, 130);
    EXPECT_DOUBLE_EQ(l[1].x1, 130);
    EXPECT_DOUBLE_EQ(l[1].x2, W - 8);
    // hand: the rear labels at 473 - 100 = 373 and 473 - 80 = 393.
    std::vector<double> xs;
    for (const auto& t : texts(QBColor(10))) xs.push_back(t.x1);
    EXPECT_EQ(xs, (std::vector<double>{30, 393}));
    std::vector<double> elev_x;
    for (const auto& t : pic.commands())
        if (t.op == Op::print && t.text == " +0.000" && t.y1 == 173) elev_x.push_back(t.x1);
    EXPECT_EQ(elev_x, (std::vector<double>{10, 373}));
}

TEST_F(Paint, TideLinesAndTheirLabels) {
    d.Tide_level = {2, 1.5, -0.5, 1, 0};
    d.Tide_case = {1, 3, 4, 2, 0};
    d.Tide_name = "ABC";
    paint();
    const auto l = lines(QBColor(11));
    // hand: pattern 3 has no line; x0 = 473 - 12 x 9 = 365 to 465.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_DOUBLE_EQ(l[0].x1, 365);
    EXPECT_DOUBLE_EQ(l[0].x2, W - 8);
    EXPECT_DOUBLE_EQ(l[0].y1, 165);  // hand: 10 x (18.5 - 2) = 165
    EXPECT_EQ(l[0].style, 0);
    const Draw_command* hhwl = text("H.H.W.L  +2.000");
    ASSERT_NE(hhwl, nullptr);
    EXPECT_DOUBLE_EQ(hhwl->x1, 371);  // hand: 365 + 6
    EXPECT_DOUBLE_EQ(hhwl->y1, 153);  // hand: 165 - 12
    EXPECT_EQ(hhwl->color, QBColor(11));
    EXPECT_NE(text("L.W.L   " + std::string(" -0.500")), nullptr);  // pattern 4 is drawn
    EXPECT_NE(text("ABC" + std::string(5, ' ') + " +1.000"), nullptr);  // three characters, five blanks, the level

    d.Tide_name = "ABCDEFGHIJ";
    paint();
    EXPECT_NE(text("ABCDEFGH +1.000"), nullptr);
    d.Tide_name = tqr::forms::to_cp932(QStringLiteral("任意潮位")).value();
    paint();
    EXPECT_NE(text("任意潮位" + std::string(4, ' ') + " +1.000"), nullptr);  // four characters and four blanks
}

TEST_F(Paint, TideLabelsLessThanALineApartStandOneBelowTheOther) {
    d.Tide_level = {2, 1.5, 1, -2, 0};
    d.Tide_case = {1, 1, 1, 1, 0};
    d.Tide_name = "ABC";
    paint();
    struct Tide {
        std::string text;
        double line, label;
    };
    // hand: lines at 10 x (18.5 - level) = 165, 170, 175, 205; the labels
    // would stand at line - 12 = 153, 158, 163, 193. 158 covers 153..165, so
    // H.W.L goes to 165; 163 then covers 165..177, so L.W.L goes to 177; 193
    // is clear of 177..189 and stays.
    for (const Tide& t : {Tide{"H.H.W.L  +2.000", 165, 153}, Tide{"H.W.L    +1.500", 170, 165},
                          Tide{"L.W.L    +1.000", 175, 177}, Tide{"ABC      -2.000", 205, 193}}) {
        EXPECT_EQ(at_row(QBColor(11), t.line).size(), 1u) << t.text;  // the lines stay at their levels
        const Draw_command* label = text(t.text);
        ASSERT_NE(label, nullptr) << t.text;
        EXPECT_DOUBLE_EQ(label->y1, t.label) << t.text;
        EXPECT_DOUBLE_EQ(label->x1, 371) << t.text;
    }
}

TEST_F(Paint, TipLabelsOfPilesCloseTogetherStandOneBelowTheOther) {
    v.View_ymin = 1201.5, v.View_ymax = 1240;
    d.Level[0] = 1234.5;
    d.Pile_rows = 2;
    m.Sec_tip[0] = add_point(20, 1220.25);
    m.Sec_tip[1] = add_point(22, 1220.25);
    paint();
    // hand: the labels "1220.250" are 8 x 6 = 48 pixels wide at x 212 and
    // 232, both at y 191: the rear one goes down to 191 + 12 = 203.
    std::vector<std::pair<double, double>> at;
    for (const auto& c : pic.commands())
        if (c.op == Op::print && c.text == "1220.250") at.emplace_back(c.x1, c.y1);
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{212, 191}, {232, 203}}));

    m.Sec_x[m.Sec_tip[1]] = 30;  // hand: 312 lies past 212 + 48: both stay at 191
    paint();
    at.clear();
    for (const auto& c : pic.commands())
        if (c.op == Op::print && c.text == "1220.250") at.emplace_back(c.x1, c.y1);
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{212, 191}, {312, 191}}));
}

TEST_F(Paint, ATipOrJointLabelThatAPileWouldRunThroughStandsLeftOfItsPile) {
    v.View_ymin = 1201.5, v.View_ymax = 1240;
    d.Level[0] = 1234.5;
    // The front pile's tip at x 20 (px 200, py 197); a joint of 1225.000
    // whose mark runs from x 19.5 to 20.5 (px 195 to 205, py 170).
    m.Sec_tip[0] = add_point(20, 1220.25);
    add_point(20, 1225);
    const int16_t a = add_point(19.5, 1223), b = add_point(20.5, 1223);
    add_segment(a, b, 3, figures::Kind_label_only);
    auto pile = [&](double x) { add_segment(add_point(x, 1230), add_point(x, 1205), 0, figures::Kind_to_tip); };
    auto at = [&](const std::string& t) { return text(t) ? text(t)->x1 : -1.0; };
    // hand: tip label "1220.250" 48 wide at 200 + 12 = 212; joint label
    // "1225.000" at 205 + 6 = 211. A pile line at px 230 runs through both:
    // they stand as far left of the pile, at 200 - 12 - 48 = 140 and
    // 195 - 6 - 48 = 141.
    pile(23);
    paint();
    EXPECT_DOUBLE_EQ(at("1220.250"), 140);
    EXPECT_DOUBLE_EQ(at("1225.000"), 141);
    // hand: a second pile line at px 150 runs through the left places too:
    // both keep their places right of the pile.
    pile(15);
    paint();
    EXPECT_DOUBLE_EQ(at("1220.250"), 212);
    EXPECT_DOUBLE_EQ(at("1225.000"), 211);
}

TEST_F(Paint, JointLabelsOfPilesCloseTogetherStandOneBelowTheOther) {
    // Two joints at 7.0, their marks ending at x 12 and 14 (a point before
    // each mark holds the joint's elevation).
    for (double x : {10.0, 12.0}) {
        add_point(x, 7);
        const int16_t a = add_point(x, 5), b = add_point(x + 2, 5);
        add_segment(a, b, 3, figures::Kind_label_only);
    }
    paint();
    // hand: ends at px 120 and 140, py 135; labels "7.000" (5 x 6 = 30
    // wide) at x 126 and 146, y 135 - 6 = 129: the second covers the first
    // (146 < 156) and goes down to 129 + 12 = 141.
    std::vector<std::pair<double, double>> at;
    for (const auto& c : pic.commands())
        if (c.op == Op::print && c.text == "7.000") at.emplace_back(c.x1, c.y1);
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{{126, 129}, {146, 141}}));
}

// KURODA's layers -4.5 (N=20), -6.5 (N=12), -11 at 10 pixels a metre: the
// first layer is 20 pixels thick, less than the three text lines its value
// and the boundary's elevation take. Its value stays midway in its layer
// and moves right of the elevation it would cover; the thick layer's
// stays where it was.
TEST_F(Paint, AThinLayersValueStandsClearOfTheElevationBelowIt) {
    d.Level = {5, 2, -3, -4.5, -4.5, 0};
    Doso_rec& s = d.Doso_data[0];
    s.Doso_n = 3;
    s.Doso_elev = {-4.5, -6.5, -11};
    s.Doso_nval = {20, 12, 20};
    paint();
    // hand: boundaries at 10 x (18.5 + 4.5) = 230, 250, 295; elevation
    // labels (7 x 6 = 42 wide from x 10) at 218, 238, 283. "N=20" midway at
    // 240 - 6 = 234 (to 246) covers " -6.500" (238 .. 250) from x 30: it
    // moves right of it, to 10 + 42 + 12 / 2 = 58. "N=12" midway
    // (250 + 295) / 2 = 272.5, to even 272, less 6 = 266, ends at 278 above
    // "-11.000" (283 ..): it stays at x 30.
    const Draw_command* first = text("N=20");
    const Draw_command* below = text(" -6.500");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(below, nullptr);
    EXPECT_DOUBLE_EQ(below->y1, 238);
    EXPECT_DOUBLE_EQ(first->y1, 234);
    EXPECT_DOUBLE_EQ(first->x1, 58);
    EXPECT_DOUBLE_EQ(text("N=12")->y1, 266);
    EXPECT_DOUBLE_EQ(text("N=12")->x1, 30);
}

TEST_F(Paint, ALevelMarkCloseToASoilBoundaryMovesTheLeastWay) {
    d.Level = {5, 2, -3, -6, -10, 0};
    d.Doso_data[0].Doso_n = 2;
    d.Doso_data[0].Doso_elev = {-6.5, -9};
    paint();
    // hand: the boundary -6.5 at 10 x (18.5 + 6.5) = 250, its label at
    // x 10, y 238 (7 x 6 = 42 wide); the mound mark -6 at 245, its label
    // at x 14, y 233 would cover it: up to 238 - 12 = 226 is 7 pixels,
    // down to 250 is 17, so it goes up.
    const Draw_command* soil = text(" -6.500");
    const Draw_command* mark = text(" -6.000");
    ASSERT_NE(soil, nullptr);
    ASSERT_NE(mark, nullptr);
    EXPECT_DOUBLE_EQ(soil->y1, 238);
    EXPECT_DOUBLE_EQ(mark->y1, 226);
    EXPECT_EQ(at_row(QBColor(15), 245).size(), 1u);  // the mark's line stays at its level
}

TEST_F(Paint, LevelMarksOnTheLeft) {
    d.Level = {5, 0, -5.5, -8, -10, 0};
    paint();
    // hand: marks from 8 to 12 x 9 / 2 + 8 = 62; labels at 6 + 8 = 14.
    struct Mark {
        const char* text;
        double y;  // hand: 10 x (18.5 - level)
    };
    for (Mark k : {Mark{" +5.000", 135}, Mark{" +0.000", 185}, Mark{" -5.500", 240}, Mark{" -8.000", 265}}) {
        const auto l = at_row(QBColor(15), k.y);
        ASSERT_EQ(l.size(), 1u) << k.text;
        EXPECT_DOUBLE_EQ(l[0].x1, 8);
        EXPECT_DOUBLE_EQ(l[0].x2, 62);
        const Draw_command* t = text(k.text);
        ASSERT_NE(t, nullptr) << k.text;
        EXPECT_DOUBLE_EQ(t->x1, 14);
        EXPECT_DOUBLE_EQ(t->y1, k.y - 12);
    }
    EXPECT_EQ(text("-10.000"), nullptr);  // the seabed has no mark

    d.Level[3] = d.Level[4];  // no mound
    d.Struct_type = 1;        // no curtain wall
    paint();
    EXPECT_EQ(text(" -5.500"), nullptr);
    EXPECT_EQ(text(" -8.000"), nullptr);
    EXPECT_NE(text(" +0.000"), nullptr);
}

TEST_F(Paint, WideLabelsAreShownWholeAndTipElevationsBesideTheTips) {
    v.View_ymin = 1201.5, v.View_ymax = 1240;
    d.Level[0] = 1234.5;  // 9 characters in a width of 7
    const int16_t tip = add_point(20, 1220.25);
    m.Sec_tip[0] = tip;
    paint();
    const Draw_command* wide = text("+1234.500");
    ASSERT_NE(wide, nullptr);
    EXPECT_DOUBLE_EQ(wide->y1, 43);  // hand: 10 x (1240 - 1234.5) = 55, less 12
    const Draw_command* t = text("1220.250");
    ASSERT_NE(t, nullptr);
    // hand: px = 200 + 12 = 212, py = 10 x 19.75 = 197.5 -> 197, less 6 = 191.
    EXPECT_DOUBLE_EQ(t->x1, 212);
    EXPECT_DOUBLE_EQ(t->y1, 191);
    EXPECT_EQ(t->color, QBColor(15));
}

TEST_F(Paint, AnyZoomEndsAndNothingIsPlacedOutside) {
    Project_input r;
    r.Jbk_n = 4;
    r.Jbk_x = {0, 0, 6, 6}, r.Jbk_y = {0, 3, 3, 0};
    r.Level = {5, 2, -3, -8, -10, 0};
    r.Struct_type = 0, r.CW_type = 1, r.CW_dim[0] = 0.5, r.CW_pile_dist = 1;
    r.Pile_rows = 2, r.Kui_pos = {2, 3, 0}, r.Kui_len = {20, 20, 0}, r.Kui_embed = {1, 1, 0};
    r.Kui_dia = {1000, 1000, 0}, r.Kui_angle = {5, -5, 0}, r.Kui_t2 = {9, 9, 0}, r.Kui_tchange = {10, 10, 0};
    r.Tide_case = {1, 1, 1, 4, 0}, r.Tide_level = {2, 1, 0, 3, 0};
    for (Doso_rec* s : {&r.Doso_data[0], &r.Doso_data[1]}) s->Doso_n = 3, s->Doso_elev = {-10, -15, -20};
    d = r;
    figures::BuildSectionOutline(m, d);
    for (double metres_per_pixel : {1e-4, 1e6}) {
        v.View_scale = 1 / metres_per_pixel;
        v.View_xmin = 3 - 236 * metres_per_pixel, v.View_xmax = 3 + 237 * metres_per_pixel;
        v.View_ymin = -5 - 192 * metres_per_pixel, v.View_ymax = -5 + 193 * metres_per_pixel;
        paint();
        for (const auto& c : pic.commands()) {
            if (c.op != Op::print) continue;
            EXPECT_TRUE(c.x1 >= 0 && c.x1 <= W && c.y1 >= 0 && c.y1 <= 385) << c.text << " " << metres_per_pixel;
        }
    }
}

}  // namespace
