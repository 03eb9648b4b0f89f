// The schematic's model built from a record: counts per case, a vertical
// pile coordinate by coordinate, the curtain walls, the head cut, the rear
// row's place, the joint mark and the rows left out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Project_input.h"
#include "Section_view.h"

using namespace figures;

namespace {

// The angle conversion as the model gives it: pi to 14 decimals.
constexpr double Pi = 3.14159265358979;

struct Xy {
    double x, y;
};

// A 6 x 3 m superstructure with its bottom at +2.0, one vertical steel pipe
// of 1000 mm (w = 0.5 m) 3 m from the left end, 20 m long, 1 m embedded;
// seabed -10.0, curtain-wall bottom -3.0.
Project_input one_pile() {
    Project_input d;
    d.Jbk_n = 4;
    const double x[] = {0, 0, 6, 6}, y[] = {0, 3, 3, 0};
    for (int k = 0; k < 4; ++k) d.Jbk_x[k] = x[k], d.Jbk_y[k] = y[k];
    d.Level = {5, 2, -3, -8, -10, 0};
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Pile_kind = 0;
    d.Kui_pos[0] = 3;
    d.Kui_len[0] = 20;
    d.Kui_embed[0] = 1;
    d.Kui_dia[0] = 1000;
    d.CW_type = 1;
    d.CW_dim[0] = 0.3, d.CW_dim[1] = 0.2, d.CW_dim[2] = 0.1;
    d.CW_pile_dist = 1.0;
    return d;
}

Project_input two_piles() {
    Project_input d = one_pile();
    d.Pile_rows = 2;
    d.Kui_pos[1] = 2.5;
    d.Kui_len[1] = 18, d.Kui_embed[1] = 1, d.Kui_dia[1] = 800;
    return d;
}

Section_model build(const Project_input& d) {
    Section_model m;
    BuildSectionOutline(m, d);
    return m;
}

Xy point(const Section_model& m, int k) { return {m.Sec_x[k], m.Sec_y[k]}; }

void expect_at(const Section_model& m, int k, Xy want, const char* what) {
    EXPECT_NEAR(m.Sec_x[k], want.x, 1e-9) << what;
    EXPECT_NEAR(m.Sec_y[k], want.y, 1e-9) << what;
}

struct Seg {
    int p1, p2, style, kind;
};

void expect_segments(const Section_model& m, int first, const std::vector<Seg>& want) {
    for (size_t i = 0; i < want.size(); ++i) {
        const int s = first + static_cast<int>(i);
        EXPECT_EQ(m.Sec_p1[s], want[i].p1) << "segment " << s;
        EXPECT_EQ(m.Sec_p2[s], want[i].p2) << "segment " << s;
        EXPECT_EQ(m.Sec_style[s], want[i].style) << "segment " << s;
        EXPECT_EQ(m.Sec_kind[s], want[i].kind) << "segment " << s;
    }
}

TEST(SectionOutline, PointAndSegmentCountsPerCase) {
    struct Case {
        const char* name;
        int16_t struct_type, cw_type;
        double t2;
        int points, segments;  // per pile row
    };
    const Case cases[] = {
        {"A", 1, 1, 0, 12, 10},  {"A joint", 1, 1, 9, 15, 11}, {"B", 0, 3, 0, 15, 12},
        {"B joint", 0, 3, 9, 18, 13}, {"C", 0, 1, 0, 19, 15},  {"C joint", 0, 5, 9, 22, 16},
    };
    for (const Case& c : cases) {
        Project_input d = one_pile();
        d.Struct_type = c.struct_type, d.CW_type = c.cw_type;
        d.Kui_t2[0] = c.t2, d.Kui_tchange[0] = 8;
        const Section_model m = build(d);
        EXPECT_EQ(m.Sec_np, 4 + c.points) << c.name;
        EXPECT_EQ(m.Sec_n, 4 + c.segments) << c.name;
        EXPECT_EQ(m.Sec_tip[0], 4 + 1) << c.name;
    }
}

TEST(SectionOutline, LargestModel) {
    Project_input d = two_piles();
    d.Jbk_n = 51;
    for (int k = 0; k < 51; ++k) d.Jbk_x[k] = 0.1 * k, d.Jbk_y[k] = k % 2;
    d.Struct_type = 0, d.CW_type = 1;
    d.Kui_t2 = {9, 9, 0}, d.Kui_tchange = {8, 8, 0};
    const Section_model m = build(d);
    // hand: 51 + 22 + 15 = 88 points, 51 + 16 + 11 = 78 segments.
    EXPECT_EQ(m.Sec_np, 88);
    EXPECT_EQ(m.Sec_n, 78);
    EXPECT_EQ(m.Sec_tip[1], 51 + 22 + 1);
}

TEST(SectionOutline, OutlineRaisedToTheSuperstructureBottomAndClosed) {
    const Section_model m = build(one_pile());
    expect_at(m, 1, {0, 3 + 2}, "outline point 1 raised by Level(1)");
    expect_segments(m, 0, {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 0, 0, 0}});

    Project_input d = one_pile();
    d.Jbk_n = 1;
    const Section_model one = build(d);
    ASSERT_GE(one.Sec_n, 1);
    EXPECT_EQ(one.Sec_p1[0], 0);
    EXPECT_EQ(one.Sec_p2[0], 0);  // one segment of no length
}

// Every point of a vertical free-standing pile from the construction rules:
// head P0 at (x(0) + pos, y(0) + Level(1)), axis direction (cos t, sin t)
// with t = (270 - angle) pi / 180, edges w to either side.
TEST(SectionOutline, VerticalPileCoordinateByCoordinate) {
    const Project_input d = one_pile();
    const Section_model m = build(d);
    const double t = (270 - 0) * Pi / 180, c = std::cos(t), s = std::sin(t);
    const double cu = std::cos(t - Pi), su = std::sin(t - Pi);
    const double w = 1000.0 / 1000 / 2, L = 20 - 1;
    const Xy P0{0 + 3, 0 + 2};
    const Xy P1{P0.x + L * c, P0.y + L * s}, P2{P0.x + 1 * cu, P0.y + 1 * su};
    // hand: the axis is vertical up to rounding, so the edges lie at x -+ w;
    // 1 m below the seabed is -11.
    const double bed = -10 - 1;
    const Xy want[12] = {P0,         P1,          P2,          {3 - w, P2.y}, {3 + w, P2.y}, {3 - w, P1.y},
                         {3 + w, P1.y}, {3 - w, 2}, {3 + w, 2}, {3, bed},     {3 - w, bed},  {3 + w, bed}};
    for (int k = 0; k < 12; ++k) {
        EXPECT_NEAR(m.Sec_x[4 + k], want[k].x, 1e-9) << "P" << k;
        EXPECT_NEAR(m.Sec_y[4 + k], want[k].y, 1e-9) << "P" << k;
    }
    // hand: P1 = (3, 2 - 19) = (3, -17); P2 = (3, 3).
    EXPECT_NEAR(P1.y, -17, 1e-9);
    EXPECT_NEAR(P2.y, 3, 1e-9);
    const int n = 4;
    expect_segments(m, 4,
                    {{n + 2, n + 1, 3, 1},
                     {n + 7, n + 3, 2, 0},
                     {n + 3, n + 4, 2, 0},
                     {n + 4, n + 8, 2, 0},
                     {n + 7, n + 5, 0, 1},
                     {n + 5, n + 6, 0, 1},
                     {n + 6, n + 8, 0, 1},
                     {n + 2, n + 9, 3, 2},
                     {n + 7, n + 10, 0, 2},
                     {n + 8, n + 11, 0, 2}});
    EXPECT_EQ(m.Sec_tip[0], n + 1);
}

TEST(SectionOutline, CurtainWallsOfTypeThreeAndTheOthers) {
    // hand, vertical pile at x = 3, w = 0.5, curtain-wall bottom -3.0:
    // type 3, a = 0.3: the wall 0.3 in front of the pile edge 2.5 -> 2.2.
    Project_input d = one_pile();
    d.Struct_type = 0, d.CW_type = 3;
    Section_model m = build(d);
    expect_at(m, 4 + 12, {2.5, -3}, "B P12 pile edge at the wall bottom");
    expect_at(m, 4 + 13, {2.2, -3}, "B P13 wall front at the bottom");
    expect_at(m, 4 + 14, {2.2, 2}, "B P14 wall front at the underside");
    expect_segments(m, 4 + 4, {{16, 17, 0, 0}, {17, 18, 0, 0}, {11, 9, 0, 1}});

    // type 1, D = 1.0, t = 0.3 + 0.2 = 0.5: front face at 3 - 1 = 2.0, back
    // face at 2.0 + 0.5 = 2.5; type 5 adds c = 0.1 -> 2.6.
    d.CW_type = 1;
    m = build(d);
    expect_at(m, 4 + 12, {3, -3}, "C P12 axis at the wall bottom");
    expect_at(m, 4 + 13, {2.5, -3}, "C P13");
    expect_at(m, 4 + 14, {3.5, -3}, "C P14");
    expect_at(m, 4 + 15, {2.0, -3}, "C P15");
    expect_at(m, 4 + 16, {2.5, -3}, "C P16");
    expect_at(m, 4 + 17, {2.0, 2}, "C P17");
    expect_at(m, 4 + 18, {2.5, 2}, "C P18");
    expect_segments(m, 4 + 4, {{21, 19, 0, 0}, {19, 20, 0, 0}, {20, 22, 0, 0}, {11, 17, 2, 0}, {12, 18, 2, 0}});
    d.CW_type = 5;
    m = build(d);
    expect_at(m, 4 + 16, {2.6, -3}, "C type 5 P16");
}

TEST(SectionOutline, HeadCutLevelWithTheCornerAwayFromTheNeighbour) {
    // A front pile leaning to the front (tip towards smaller x): its rear top
    // corner P4 is the lower one; the axis top P2 and P3 come down to it.
    Project_input d = two_piles();
    d.Kui_angle = {10, -10, 0};
    const Section_model uncut = build(d);
    d.Head_cut = 1;
    const Section_model cut = build(d);
    const int f = 4, r = 4 + 12;  // the blocks of the front and rear rows
    EXPECT_LT(uncut.Sec_y[f + 4], uncut.Sec_y[f + 3]);
    EXPECT_NEAR(cut.Sec_y[f + 2], uncut.Sec_y[f + 4], 1e-9);
    EXPECT_NEAR(cut.Sec_y[f + 3], uncut.Sec_y[f + 4], 1e-9);
    EXPECT_NEAR(cut.Sec_y[f + 4], uncut.Sec_y[f + 4], 1e-9);
    // P2 stays on the axis: (P2 - P0) x (P1 - P0) = 0.
    const Xy p0 = point(cut, f), p1 = point(cut, f + 1), p2 = point(cut, f + 2);
    EXPECT_NEAR((p2.x - p0.x) * (p1.y - p0.y) - (p2.y - p0.y) * (p1.x - p0.x), 0, 1e-9);
    // The rear pile leaning to the rear: cut at its front top corner P3.
    EXPECT_LT(uncut.Sec_y[r + 3], uncut.Sec_y[r + 4]);
    EXPECT_NEAR(cut.Sec_y[r + 2], uncut.Sec_y[r + 3], 1e-9);
    EXPECT_NEAR(cut.Sec_y[r + 4], uncut.Sec_y[r + 3], 1e-9);

    // A front pile leaning to the rear is still cut at its rear top corner,
    // now the higher one: the axis top and P3 move up along their lines.
    d.Kui_angle = {-10, -10, 0};
    d.Head_cut = 0;
    const Section_model back_uncut = build(d);
    d.Head_cut = 1;
    const Section_model back_cut = build(d);
    EXPECT_GT(back_uncut.Sec_y[f + 4], back_uncut.Sec_y[f + 3]);
    EXPECT_NEAR(back_cut.Sec_y[f + 2], back_uncut.Sec_y[f + 4], 1e-9);
    EXPECT_NEAR(back_cut.Sec_y[f + 3], back_uncut.Sec_y[f + 4], 1e-9);
    EXPECT_GT(back_cut.Sec_y[f + 2], back_uncut.Sec_y[f + 2]);
    const Xy q0 = point(back_cut, f), q1 = point(back_cut, f + 1), q2 = point(back_cut, f + 2);
    EXPECT_NEAR((q2.x - q0.x) * (q1.y - q0.y) - (q2.y - q0.y) * (q1.x - q0.x), 0, 1e-9);

    // Vertical piles: the cut changes nothing.
    d.Kui_angle = {0, 0, 0};
    d.Head_cut = 0;
    const Section_model a = build(d);
    d.Head_cut = 1;
    const Section_model b = build(d);
    for (int k = 0; k < a.Sec_np; ++k) {
        EXPECT_NEAR(a.Sec_x[k], b.Sec_x[k], 1e-9) << k;
        EXPECT_NEAR(a.Sec_y[k], b.Sec_y[k], 1e-9) << k;
    }
}

TEST(SectionOutline, RearRowPlacedFromTheFrontRow) {
    Project_input d = two_piles();
    d.Jbk_x[0] = 0.5;
    const Section_model m = build(d);
    // hand: 0.5 + 3 + 2.5 = 6.0.
    expect_at(m, 4 + 12, {6.0, 2}, "rear head");
    EXPECT_EQ(m.Sec_tip[1], 4 + 12 + 1);
}

TEST(SectionOutline, JointMarkAcrossTheAxisAtTheThicknessChange) {
    Project_input d = one_pile();
    d.Kui_t2[0] = 9, d.Kui_tchange[0] = 6;
    Section_model m = build(d);
    ASSERT_EQ(m.Sec_n, 4 + 11);
    const int s = m.Sec_n - 1;
    EXPECT_EQ(m.Sec_kind[s], Kind_label_only);
    // hand: the joint 6 - 1 = 5 m below the head at +2.0: -3.0, on the axis;
    // the mark's first end follows it.
    EXPECT_NEAR(m.Sec_y[m.Sec_p1[s] - 1], -3, 1e-9);
    expect_at(m, m.Sec_p1[s], {2.5, -3}, "front edge at the joint");
    expect_at(m, m.Sec_p2[s], {3.5, -3}, "rear edge at the joint");

    // A second thickness that rounds to 0 at three decimals: no mark.
    d.Kui_t2[0] = 0.0004;
    m = build(d);
    EXPECT_EQ(m.Sec_np, 4 + 12);
    EXPECT_EQ(m.Sec_n, 4 + 10);
}

TEST(SectionOutline, RowsWithoutGeometryAreLeftOutWhole) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        void (*spoil)(Project_input&);
    };
    const Case cases[] = {
        {"L = 0", [](Project_input& d) { d.Kui_len[0] = d.Kui_embed[0]; }},
        {"negative length", [](Project_input& d) { d.Kui_len[0] = -5; }},
        {"+90 degrees", [](Project_input& d) { d.Kui_angle[0] = 90; }},
        {"-90 degrees", [](Project_input& d) { d.Kui_angle[0] = -90; }},
        {"beyond 90 degrees", [](Project_input& d) { d.Kui_angle[0] = 135; }},
        {"no diameter", [](Project_input& d) { d.Kui_dia[0] = 0; }},
        {"negative diameter", [](Project_input& d) { d.Kui_dia[0] = -800; }},
        {"joint at the head", [](Project_input& d) { d.Kui_t2[0] = 9, d.Kui_tchange[0] = d.Kui_embed[0]; }},
        {"wall bottom at the head",
         [](Project_input& d) { d.Struct_type = 0, d.CW_type = 1, d.Level[2] = d.Jbk_y[0] + d.Level[1]; }},
        {"huge elevation", [](Project_input& d) { d.Level[4] = -1e308; }},
    };
    for (const Case& c : cases) {
        Project_input d = two_piles();
        c.spoil(d);
        Section_model m;
        m.Sec_x.fill(nan);  // nothing of an earlier content may show through
        BuildSectionOutline(m, d);
        // The front row is left out; the rear row follows the outline.
        EXPECT_EQ(m.Sec_tip[0], -1) << c.name;
        for (int k = 0; k < m.Sec_np; ++k) EXPECT_TRUE(std::isfinite(m.Sec_x[k])) << c.name << " point " << k;
        for (int s = 0; s < m.Sec_n; ++s) {
            EXPECT_LT(m.Sec_p1[s], m.Sec_np) << c.name;
            EXPECT_LT(m.Sec_p2[s], m.Sec_np) << c.name;
        }
    }
    // An H-section of no height but a width, set along the axis: a line.
    Project_input d = one_pile();
    d.Pile_kind = 1, d.Hsec_h[0] = 0, d.Hsec_b[0] = 300, d.Hsec_dir[0] = 0;
    const Section_model line = build(d);
    EXPECT_EQ(line.Sec_tip[0], 5);
    EXPECT_NEAR(line.Sec_x[4 + 3], line.Sec_x[4 + 4], 1e-9);
}

TEST(SectionOutline, EveryBuildStartsFromNothing) {
    Section_model m;
    BuildSectionOutline(m, two_piles());
    Project_input d = one_pile();
    d.Jbk_n = 0, d.Pile_rows = 0;
    BuildSectionOutline(m, d);
    EXPECT_EQ(m.Sec_np, 0);
    EXPECT_EQ(m.Sec_n, 0);
    EXPECT_EQ(m.Sec_tip[0], -1);
    EXPECT_EQ(m.Sec_x[5], 0);
}

}  // namespace
