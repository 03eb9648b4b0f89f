// Plane geometry and the cross-section drawing model, checked against hand
// calculations on a rectangular superstructure with a pile 0.8 m wide.
#include <gtest/gtest.h>

#include <cmath>

#include "report.h"

namespace {

TEST(PlaneGeometry, CrossPointCodesAndTheParallelCase) {
    struct Case {
        const char* what;
        double p[8];
        int code;
        double x, y;
    };
    // Hand calculation: the lines meet at the given point.
    const Case cases[] = {
        {"interiors cross", {0, 0, 2, 2, 0, 2, 2, 0}, 0, 1, 1},
        {"at the end of the first (t = 1)", {0, 0, 1, 0, 1, -1, 1, 1}, 0, 1, 0},
        {"beyond the first", {0, 0, 1, 0, 3, -1, 3, 1}, 1, 3, 0},
        {"beyond the second", {0, 0, 4, 0, 1, 1, 1, 2}, 2, 1, 0},
        {"beyond both", {0, 0, 1, 0, 3, 1, 3, 2}, 3, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double x = -7, y = -7;
        EXPECT_EQ(get_cross_pt(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y), c.code);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
    double x = -7, y = -8;
    EXPECT_EQ(get_cross_pt(0, 0, 1, 1, 0, 1, 1, 2, x, y), -1);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -8);
}

TEST(PlaneGeometry, PerpendicularPointAndTransform) {
    double x = 0, y = 0;
    EXPECT_EQ(get_perp_pt(0, 0, 0, 1, 0.5, x, y), 0);
    EXPECT_DOUBLE_EQ(x, -0.5);  // +90 degrees from the direction up
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_EQ(get_perp_pt(0, 0, 0, 1, -0.5, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 0.5);
    EXPECT_EQ(get_perp_pt(2, 3, 5, 7, 0.0, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 5.0);
    EXPECT_DOUBLE_EQ(y, 7.0);
    x = -7;
    y = -8;
    EXPECT_EQ(get_perp_pt(1, 1, 1, 1, 0.5, x, y), -1);
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -8);

    EXPECT_EQ(trans_pt(3, 4, 1, 1, 1, 0, 1, 1, 1, x, y), 0);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 4);
    // Hand calculation: (2, 1) about (1, 1) is (1, 0); c = 0, s = 1 gives
    // u = 0, v = -1; times 2 and moved to (10, 10): (10, 8).
    trans_pt(2, 1, 1, 1, 0, 1, 2, 10, 10, x, y);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_DOUBLE_EQ(y, 8);
}

// Superstructure (0, 1) (0, 3) (6, 3) (6, 1), bottom at 1, ground at -10;
// one steel pipe pile 0.8 m wide at x = 1.5, 21 m long with 0.5 m in the
// superstructure, vertical unless the test inclines it.
Report section(int kozo, int cw_umu) {
    Report rp;
    rp.kozo_sw = kozo;
    rp.kui_hon = 1;
    rp.kozo.cw_umu = cw_umu;
    rp.kozo.jbu_n = 4;
    const double xs[] = {0, 0, 6, 6}, ys[] = {1, 3, 3, 1};
    for (int i = 0; i < 4; ++i) {
        rp.kozo.jbu_x[i] = xs[i];
        rp.kozo.jbu_y[i] = ys[i];
    }
    rp.kozo.kui_x[0] = 1.5;
    rp.kozo.kui_umekomi[0] = 0.5;
    rp.kozo.kui_len[0] = 21.0;
    rp.kozo.kui_d[0] = 0.8;
    rp.gaibu.jbu_ten = 3.0;
    rp.gaibu.jbu_kmen = 1.0;
    rp.gaibu.jiban = -10.0;
    rp.gaibu.dosit_ten = -10.0;
    rp.gaibu.cw_kabu = -1.0;
    rp.gaibu.cw_type = 3;
    rp.gaibu.cw_sun.c = 2.5;  // along the wall
    rp.gaibu.cw_sun.a = 1.1;  // normal to the face
    rp.gaibu.cw_kyori = 0.6;
    return rp;
}

void expect_pt(const DanModel& dm, int p, double x, double y) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(dm.dan_x[p], x, 1e-9);
    EXPECT_NEAR(dm.dan_y[p], y, 1e-9);
}

TEST(DanModel, VerticalPileOfTheFreeStandingType) {
    Report rp = section(1, 0);
    make_dan_model(rp);
    const DanModel& dm = rp.dan_model;
    ASSERT_EQ(dm.dan_pn, 4 + 12);
    ASSERT_EQ(dm.dan_sn, 4 + 10);
    // The outline closes on its first point.
    EXPECT_EQ(dm.dan_st[3], 3);
    EXPECT_EQ(dm.dan_ed[3], 0);
    // Hand calculation: P0 (1.5, 1), tip 20.5 m below, head 0.5 m above,
    // edges 0.4 m to either side, cut at the ground less 1 m.
    const int n = 4;
    expect_pt(dm, n + 0, 1.5, 1.0);
    expect_pt(dm, n + 1, 1.5, -19.5);
    expect_pt(dm, n + 2, 1.5, 1.5);
    expect_pt(dm, n + 3, 1.1, 1.5);
    expect_pt(dm, n + 4, 1.9, 1.5);
    expect_pt(dm, n + 5, 1.1, -19.5);
    expect_pt(dm, n + 6, 1.9, -19.5);
    expect_pt(dm, n + 7, 1.1, 1.0);
    expect_pt(dm, n + 8, 1.9, 1.0);
    expect_pt(dm, n + 9, 1.5, -11.0);
    expect_pt(dm, n + 10, 1.1, -11.0);
    expect_pt(dm, n + 11, 1.9, -11.0);
    EXPECT_EQ(dm.dan_tip[0], n + 1);
    // Axis to the tip, the head inside the superstructure, the outline to
    // the tip, the axis and edges to the cut.
    const int want[10][4] = {{6, 5, 3, 1},  {11, 7, 1, 0},  {7, 8, 1, 0},   {8, 12, 1, 0}, {11, 9, 0, 1},
                             {9, 10, 0, 1}, {10, 12, 0, 1}, {6, 13, 3, 2}, {11, 14, 0, 2}, {12, 15, 0, 2}};
    for (int s = 0; s < 10; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(dm.dan_st[4 + s], want[s][0]);
        EXPECT_EQ(dm.dan_ed[4 + s], want[s][1]);
        EXPECT_EQ(dm.dan_kind[4 + s], want[s][2]);
        EXPECT_EQ(dm.dan_vis[4 + s], want[s][3]);
    }
}

TEST(DanModel, SizesByShapeAndJoint) {
    struct Case {
        const char* what;
        int kozo, cw_umu, rows;
        double t2;
        int points, segments;
    };
    const Case cases[] = {
        {"free-standing", 1, 0, 1, 0.0, 12, 10},
        {"curtain type without plate", 0, 1, 1, 0.0, 15, 12},
        {"curtain type with plate", 0, 0, 1, 0.0, 19, 15},
        {"with plate and joint", 0, 0, 1, 9.0, 22, 16},
        {"joint thickness rounding to 0", 0, 0, 1, 0.0004, 19, 15},
        {"free-standing with joint", 1, 0, 1, 9.0, 15, 11},
        {"two rows, the rear one plain", 0, 0, 2, 0.0, 19 + 12, 15 + 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Report rp = section(c.kozo, c.cw_umu);
        rp.kui_hon = c.rows;
        for (int r = 0; r < 2; ++r) {
            rp.kozo.kui_x[r] = 1.5 + 3 * r;
            rp.kozo.kui_umekomi[r] = 0.5;
            rp.kozo.kui_len[r] = 21.0;
            rp.kozo.kui_d[r] = 0.8;
            rp.kozo.kui_t2[r] = c.t2;
            rp.kozo.kui_tugite[r] = 10.5;
        }
        make_dan_model(rp);
        EXPECT_EQ(rp.dan_model.dan_pn, 4 + c.points);
        EXPECT_EQ(rp.dan_model.dan_sn, 4 + c.segments);
    }
}

TEST(DanModel, CurtainPlateWallEdgeAndJointMark) {
    Report rp = section(0, 0);
    rp.kozo.kui_t2[0] = 9.0;
    rp.kozo.kui_tugite[0] = 10.5;
    make_dan_model(rp);
    const DanModel& dm = rp.dan_model;
    const int n = 4;
    // Hand calculation: axis at the plate bottom (1.5, -1), pile edges 0.4 m
    // either side; plate faces 0.6 m seaward and 1.1 - 0.6 = 0.5 m landward,
    // up to the superstructure bottom.
    expect_pt(dm, n + 12, 1.5, -1.0);
    expect_pt(dm, n + 13, 1.1, -1.0);
    expect_pt(dm, n + 14, 1.9, -1.0);
    expect_pt(dm, n + 15, 0.9, -1.0);
    expect_pt(dm, n + 16, 2.0, -1.0);
    expect_pt(dm, n + 17, 0.9, 1.0);
    expect_pt(dm, n + 18, 2.0, 1.0);
    // Joint 10.5 - 0.5 = 10 m below P0, across the pile.
    expect_pt(dm, n + 19, 1.5, -9.0);
    expect_pt(dm, n + 20, 1.1, -9.0);
    expect_pt(dm, n + 21, 1.9, -9.0);
    const int last = dm.dan_sn - 1;
    EXPECT_EQ(dm.dan_st[last], n + 20);
    EXPECT_EQ(dm.dan_ed[last], n + 21);
    EXPECT_EQ(dm.dan_kind[last], 0);
    EXPECT_EQ(dm.dan_vis[last], 3);
    // The plate comes first after the head: P17 -> P15.
    EXPECT_EQ(dm.dan_st[4 + 4], n + 17);
    EXPECT_EQ(dm.dan_ed[4 + 4], n + 15);

    // Marked as a wall without a plate around the pile: its lower edge the
    // slab's thickness a = 0.3 m in front of the pile edge.
    Report wall = section(0, 1);
    wall.gaibu.cw_sun.a = 0.3;
    make_dan_model(wall);
    expect_pt(wall.dan_model, n + 12, 1.1, -1.0);
    expect_pt(wall.dan_model, n + 13, 0.8, -1.0);
    expect_pt(wall.dan_model, n + 14, 0.8, 1.0);
}

TEST(DanModel, LevelledHeadOfAnInclinedFrontPile) {
    Report rp = section(1, 0);
    rp.gaibu.cut_sw = 1;
    rp.kozo.kui_kaku[0] = 10.0;
    make_dan_model(rp);
    const DanModel& dm = rp.dan_model;
    const int n = 4;
    // Hand calculation: the axis leans 10 degrees; the head's corners before
    // the cut are P2 + 0.4 (-cos 10, sin 10) and P2 + 0.4 (cos 10, -sin 10)
    // with P2 = (1.5 + 0.5 sin 10, 1 + 0.5 cos 10); the cut is at the lower
    // one, P4, and P3 slides down its edge (direction (-sin 10, -cos 10)).
    const double s = std::sin(10.0 * M_PI / 180.0), c = std::cos(10.0 * M_PI / 180.0);
    const double h = 1.0 + 0.5 * c - 0.4 * s;
    const double p3x = 1.5 + 0.5 * s - 0.4 * c, p3y = 1.0 + 0.5 * c + 0.4 * s;
    EXPECT_NEAR(dm.dan_y[n + 4], h, 1e-9);
    EXPECT_NEAR(dm.dan_y[n + 3], h, 1e-9);
    EXPECT_NEAR(dm.dan_x[n + 3], p3x - (p3y - h) * s / c, 1e-9);
    EXPECT_NEAR(dm.dan_y[n + 2], h, 1e-9);
    EXPECT_NEAR(dm.dan_x[n + 2], 1.5 + (h - 1.0) * s / c, 1e-9);
}

TEST(DanModel, ExtentByMode) {
    Report rp = section(1, 0);
    DanModel& dm = rp.dan_model;
    get_dan_range(dm, 0);  // nothing built yet: the start values stay
    EXPECT_DOUBLE_EQ(dm.dan_xmin, 999.9);
    EXPECT_DOUBLE_EQ(dm.dan_xmax, -999.9);
    EXPECT_DOUBLE_EQ(dm.dan_ymin, 999.9);
    EXPECT_DOUBLE_EQ(dm.dan_ymax, -999.9);

    make_dan_model(rp);
    get_dan_range(dm, 0);
    EXPECT_DOUBLE_EQ(dm.dan_xmin, 0.0);
    EXPECT_DOUBLE_EQ(dm.dan_xmax, 6.0);
    EXPECT_NEAR(dm.dan_ymin, -19.5, 1e-9);  // the tip
    EXPECT_DOUBLE_EQ(dm.dan_ymax, 3.0);
    get_dan_range(dm, 1);
    EXPECT_NEAR(dm.dan_ymin, -11.0, 1e-9);  // 1 m below the ground

    // Sheet-pile methods with the first layer below the ground cut 1 m
    // below the layer.
    rp.kei_sw = 2;
    rp.gaibu.dosit_ten = -12.0;
    make_dan_model(rp);
    get_dan_range(dm, 1);
    EXPECT_NEAR(dm.dan_ymin, -13.0, 1e-9);
}

}  // namespace
