// The study-condition figure and its shared helpers, checked on the figure
// commands. Expected sheet numbers are hand calculations from the layout
// rules: 100 units per text line, texts 70 units high, the pile table's 60.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"
#include "support/curtain_section.h"
#include "support/figure_legibility.h"

namespace {

using report_test::InFolder;
using report_test::PzkCommand;
using report_test::PzkFile;
using tqr::test::u8s;

// The commands a helper writes, parsed as a figure.
PzkFile drawn(const std::function<void(FILE*)>& draw) {
    return report_test::parse_pzk_bytes("n\r\n46   8\r\n" + report_test::written(draw));
}

std::vector<int> L(int x1, int y1, int x2, int y2, int t = 0) { return {x1, y1, x2, y2, t, 2}; }

bool has_line(const PzkFile& f, const std::vector<int>& v) {
    for (const auto& c : f.of_kind('L'))
        if (c.v == v) return true;
    return false;
}

Report with_extent(double xmin, double xmax, double ymin, double ymax) {
    Report rp;
    rp.dan_model.dan_xmin = xmin, rp.dan_model.dan_xmax = xmax;
    rp.dan_model.dan_ymin = ymin, rp.dan_model.dan_ymax = ymax;
    return rp;
}

TEST(ZmKnt, LayoutOfADrawingExactly2640Wide) {
    // 10 m wide, 5 m high: sx = 2640 / 10 = 264 < sy = 4700 / 5 = 940.
    Report rp = with_extent(0.0, 10.0, 0.0, 5.0);
    set_knt_scale(rp);
    EXPECT_EQ(rp.zm_cs1, 70);
    EXPECT_EQ(rp.zm_cs2, 60);
    EXPECT_EQ(rp.zm_col_w[0], 920);
    EXPECT_EQ(rp.zm_col_w[1], 140);
    EXPECT_DOUBLE_EQ(rp.dan_model.dan_scale, 264.0);
    // The next multiple of 10 above 2640.
    EXPECT_EQ(rp.zm_col_w[2], 2650);
    // (3700 - (920 + 140 + 2650)) / 2 + 200 = -5 + 200.
    EXPECT_EQ(rp.zm_col_x[0], 195);
    EXPECT_EQ(rp.zm_col_x[1], 1115);
    EXPECT_EQ(rp.zm_col_x[2], 1255);
    // Centred in the 4700 units: (4700 - 5 x 264) / 2 / 264 = 6.4015... m below.
    EXPECT_NEAR(rp.dan_model.dan_ymin, -1690.0 / 264.0, 1e-12);
}

TEST(ZmKnt, ATallDrawingTakesItsScaleFromTheHeight) {
    // 5 m wide, 20 m high: sx = 528, sy = 235.
    Report rp = with_extent(0.0, 5.0, 0.0, 20.0);
    set_knt_scale(rp);
    EXPECT_DOUBLE_EQ(rp.dan_model.dan_scale, 235.0);
    EXPECT_EQ(rp.zm_col_w[2], 1180);  // trunc(1175 / 10 + 1) x 10
    EXPECT_EQ(rp.zm_col_x[0], 930);   // (3700 - 2240) / 2 + 200
    EXPECT_EQ(rp.zm_col_x[2], 930 + 920 + 140);
    EXPECT_NEAR(rp.dan_model.dan_ymin, 0.0, 1e-12);
}

TEST(ZmKnt, ADrawingWithoutWidthOrHeightNeverDividesByZero) {
    const struct {
        const char* what;
        double xmin, xmax, ymin, ymax, scale;
    } cases[] = {
        {"no width", 1.0, 1.0, 0.0, 10.0, 470.0},
        {"no height", 0.0, 10.0, 2.0, 2.0, 264.0},
        {"a point", 1.0, 1.0, 2.0, 2.0, 1.0},
        {"empty model", 999.9, -999.9, 999.9, -999.9, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Report rp = with_extent(c.xmin, c.xmax, c.ymin, c.ymax);
        set_knt_scale(rp);
        EXPECT_DOUBLE_EQ(rp.dan_model.dan_scale, c.scale);
        EXPECT_TRUE(std::isfinite(rp.dan_model.dan_ymin));
        EXPECT_GE(rp.zm_col_w[2], 10);
    }
}

// Tides only, scale 100 units per m from the elevation 0.
Report tides(double hhwl, double hwl) {
    Report rp = with_extent(0.0, 10.0, 0.0, 5.0);
    rp.dan_model.dan_scale = 100.0;
    rp.zm_cs1 = 70;
    SikGaibu& g = rp.gaibu;
    g.choi_el[0] = hhwl, g.choi_el[1] = hwl, g.choi_el[2] = 0.0, g.choi_el[3] = 0.5;
    g.kento_sw0[0] = 1, g.kento_sw0[1] = 2, g.kento_sw0[2] = 3, g.kento_sw0[3] = 4;
    g.nini_nm = "M.S.L.";
    return rp;
}

TEST(ZmKnt, ALevelCloserThan112UnitsIsReachedByABentLeader) {
    // H.H.W.L. +2.75 at Y = 6000 - 275 = 5725, H.W.L. +1.75 at 5825: 100
    // apart, so the H.W.L. label moves to 5725 + trunc(1.6 x 70) = 5837.
    // x = 1000: X1 = 965, X2 = 930, a tide line ends at 930 - 35 x 20 - 150 = 80.
    const Report rp = tides(2.75, 1.75);
    const PzkFile f = drawn([&](FILE* fp) { draw_dan_level(rp, fp, 1000, 1); });
    EXPECT_TRUE(has_line(f, L(1000, 5725, 80, 5725)));
    EXPECT_TRUE(has_line(f, L(1000, 5825, 965, 5825)));
    EXPECT_TRUE(has_line(f, L(965, 5825, 930, 5837)));
    EXPECT_TRUE(has_line(f, L(930, 5837, 80, 5837)));
    // Labels at X2 - 35 x 18 = 300, 14 units above their line.
    const auto hhwl = f.texts(u8s(u8"H.H.W.L.   +2.750"));
    ASSERT_EQ(hhwl.size(), 1u);
    EXPECT_EQ(hhwl[0].v, (std::vector<int>{300, 5711, 70, 70, 0, 2}));
    const auto hwl = f.texts(u8s(u8"H.W.L.     +1.750"));
    ASSERT_EQ(hwl.size(), 1u);
    EXPECT_EQ(hwl[0].v[1], 5823);
    // The arbitrary tide (switch 4) is drawn, L.W.L. (switch 3) is not.
    EXPECT_EQ(f.texts(u8s(u8"M.S.L.     +0.500")).size(), 1u);
    for (const auto& c : f.of_kind('K')) EXPECT_EQ(c.text.find("L.W.L."), std::string::npos);
    // Three tides: a symbol of six lines each, tip at X3 + 35 + 75 = 190.
    EXPECT_TRUE(has_line(f, L(190, 5725, 165, 5675)));
    EXPECT_EQ(f.of_kind('L').size(), 1u + 3u + 1u + 3u * 6u);
}

TEST(ZmKnt, ALabelPushedDownStandsUnderASoilBoundaryNotAcrossIt) {
    // H.H.W.L. +2.75 at Y = 5725, H.W.L. +2.40 at Y0 = 5760, where a soil
    // boundary runs the whole width: the push to 5725 + 112 = 5837 would put
    // the label's text (70 high, 14 above its line: 5753 to 5823) across the
    // boundary. It goes to 5760 + 70 + 14 = 5844, its text from 5760 to 5830.
    // Without the boundary the push is all (the bent-leader test above).
    Report rp = tides(2.75, 2.40);
    rp.kui_hon = 1;
    rp.dst.assign(1, Dst{});
    rp.dst[0].n = 1, rp.dst[0].el[0] = 2.40;
    const PzkFile f = drawn([&](FILE* fp) { draw_dan_level(rp, fp, 1000, 1); });
    EXPECT_TRUE(has_line(f, L(1000, 5760, 965, 5760)));
    EXPECT_TRUE(has_line(f, L(965, 5760, 930, 5844)));
    EXPECT_TRUE(has_line(f, L(930, 5844, 80, 5844)));
    const auto hwl = f.texts(u8s(u8"H.W.L.     +2.400"));
    ASSERT_EQ(hwl.size(), 1u);
    EXPECT_EQ(hwl[0].v[1], 5830);
    // The next label keeps 112 from the moved one: M.S.L. +0.50 at 5950 is
    // 106 below 5844, so it goes to 5956; its text (5872 to 5942) stays
    // above its own level at 5950 and is not moved further.
    EXPECT_TRUE(has_line(f, L(930, 5956, 80, 5956)));
}

TEST(ZmKnt, StructureLevelsRun420UnitsAndAWellSpacedLevelOneLine) {
    Report rp = tides(2.75, 0.5);
    rp.gaibu.kento_sw0[3] = 3;
    rp.kozo_sw = 1;  // no curtain-plate level
    rp.gaibu.jbu_ten = 4.0, rp.gaibu.jbu_kmen = 3.5;
    rp.gaibu.jiban = -1.0, rp.gaibu.mound = -1.0;
    const PzkFile f = drawn([&](FILE* fp) { draw_dan_level(rp, fp, 1000, 0); });
    // 4.0 at 5600, 3.5 at 5650 pushed to 5712; 930 - 35 x 10 = 580.
    EXPECT_TRUE(has_line(f, L(1000, 5600, 580, 5600)));
    EXPECT_TRUE(has_line(f, L(930, 5712, 580, 5712)));
    EXPECT_EQ(f.texts(u8s(u8"          -1.000")).size(), 0u);  // name and value are one text
    EXPECT_EQ(f.texts(u8s(u8"           -1.000")).size(), 1u);
}

TEST(ZmKnt, WaterLevelAndGroundSymbols) {
    const PzkFile lm = drawn([](FILE* fp) { draw_level_mark(fp, 500, 1000, 0.0); });
    const std::vector<std::vector<int>> mark = {L(500, 1000, 475, 950), L(475, 950, 525, 950), L(525, 950, 500, 1000),
                                                L(425, 1010, 575, 1010), L(450, 1020, 550, 1020),
                                                L(475, 1030, 525, 1030)};
    ASSERT_EQ(lm.cmds.size(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lm.cmds[i].v, mark[i]);
    // With -pi/2 the two turns cancel: the first stroke as given.
    const PzkFile g = drawn([](FILE* fp) { draw_ground_mark(fp, 500, 1000, -M_PI / 2); });
    ASSERT_EQ(g.cmds.size(), 15u);
    EXPECT_EQ(g.cmds[0].v, L(500, 1000, 480, 1050));
    EXPECT_EQ(g.cmds[8].v, L(740, 1000, 720, 1050));
    const PzkFile g2 = drawn([](FILE* fp) { draw_ground_mark2(fp, 500, 1000, 0.0); });
    ASSERT_EQ(g2.cmds.size(), 15u);
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(g2.cmds[i].v, g.cmds[i].v) << i;
}

// A model with one pile axis of the given batter, head (2, 0), 10 m long.
Report batter(double kaku) {
    Report rp = with_extent(0.0, 10.0, -20.0, 5.0);
    rp.dan_model.dan_scale = 100.0;
    rp.zm_cs1 = 70;
    rp.kui_hon = 1;
    rp.kozo.kui_kaku[0] = kaku;
    rp.gaibu.jiban = -5.0;
    DanModel& dm = rp.dan_model;
    const double a = (270.0 - kaku) * M_PI / 180.0;
    dm.dan_x[0] = 2.0, dm.dan_y[0] = 0.0;
    dm.dan_x[1] = 2.0 + 10.0 * std::cos(a), dm.dan_y[1] = 10.0 * std::sin(a);
    dm.dan_pn = 2;
    dm.dan_tip[0] = 1;
    return rp;
}

TEST(ZmKnt, InclinationMarkOfABatterPile) {
    const Report rp = batter(10.0);
    const PzkFile f = drawn([&](FILE* fp) { draw_slope(rp, fp, 1000); });
    // "10ﾟ" is three bytes: tw = 3 x 70 / 2 = 105, r = trunc(105 / tan 10deg) = 595.
    ASSERT_EQ(f.of_kind('L').size(), 1u);
    const auto v = f.of_kind('L')[0].v;
    EXPECT_EQ(v[0], v[2]);
    EXPECT_EQ(v[3] - v[1], 595 + 35);  // the vertical, 630 long
    // Ground crossing at x = 2 - 5 tan 10deg = 1.1184 m, y = -5: sheet (1111, 4500).
    EXPECT_NEAR(v[0], 1111, 1);
    EXPECT_NEAR(v[1], 4500, 1);
    const int sx = v[0], sy = v[1];
    ASSERT_EQ(f.of_kind('P').size(), 1u);
    const auto p = f.of_kind('P')[0].v;
    // From the axis point to the vertical, counterclockwise about the crossing.
    EXPECT_EQ(p, (std::vector<int>{sx + static_cast<int>(595 * std::cos(100 * M_PI / 180)),
                                   sy + static_cast<int>(595 * std::sin(100 * M_PI / 180)), sx, sy, sx, sy + 595, 2}));
    const auto k = f.of_kind('K');
    ASSERT_EQ(k.size(), 1u);
    // The angle stands beside the arc across the vertical, a quarter
    // character (17) from it, its middle level with the arc's end: the
    // axis turns left, so the angle goes right.
    EXPECT_EQ(k[0].text, u8s(u8"10ﾟ"));
    EXPECT_EQ(k[0].v[0], sx + 17);
    EXPECT_EQ(k[0].v[1], sy + 595 + 35);
}

TEST(ZmKnt, ABatterTheOtherWayAndOneThatRoundsToNothing) {
    {
        const Report rp = batter(-10.0);
        const PzkFile f = drawn([&](FILE* fp) { draw_slope(rp, fp, 1000); });
        ASSERT_EQ(f.of_kind('P').size(), 1u);
        const auto p = f.of_kind('P')[0].v;
        EXPECT_EQ(p[0], p[2]);          // starts on the vertical
        EXPECT_EQ(p[1] - p[3], 595);
        EXPECT_GT(p[4], p[2]);          // ends on the axis, right of the vertical
        EXPECT_EQ(f.of_kind('K')[0].v[0], p[2] - 17 - 105);  // left of the vertical, ending 17 before it
    }
    {
        const Report rp = batter(0.4);
        const PzkFile f = drawn([&](FILE* fp) { draw_slope(rp, fp, 1000); });
        EXPECT_TRUE(f.cmds.empty());
    }
}

// One pile row of a curtain-type structure for the table, 800 mm pipe.
Report table_row(double t2) {
    Report rp;
    rp.zm_cs2 = 60;
    rp.kui_hon = 1;
    rp.kozo_sw = 0;
    rp.kou_nm400 = "SKK400", rp.kou_nm490 = "SKK490";
    rp.kui_kou_nm[0] = "SKK400";
    rp.gaibu.kui_type[0] = 1, rp.gaibu.kui_type2[0] = 2;
    rp.gaibu.kui_kan = 3.0;
    SikKozo& k = rp.kozo;
    k.kui_d[0] = 0.8, k.kui_len[0] = 34.0, k.kui_umekomi[0] = 1.0;
    k.kui_t1[0] = 14.0, k.kui_t2[0] = t2, k.kui_tugite[0] = 16.0;
    return rp;
}

TEST(ZmKnt, PileTableRowHeightsAndTexts) {
    // Column edges from 4000 leftwards by (chars + 1) x 30: 3730, 3100,
    // 2590, 2440, 1930, 1780; header 500 to 656.
    {
        const Report rp = table_row(12.0);
        const PzkFile f = drawn([&](FILE* fp) { draw_kui_table(rp, fp); });
        EXPECT_TRUE(has_line(f, L(1780, 656, 4000, 656)));
        EXPECT_TRUE(has_line(f, L(1780, 812, 4000, 812)));  // with joint: 156 high
        EXPECT_TRUE(has_line(f, L(1930, 656, 1930, 812)));
        // Grades differ at the joint: kind, upper and lower grade in three lines.
        EXPECT_EQ(f.texts(u8s(u8" 鋼管杭 "))[0].v, (std::vector<int>{1945, 764, 60, 60, 0, 2}));
        EXPECT_EQ(f.texts(u8s(u8"        (SKK400)"))[0].v[1], 728);
        EXPECT_EQ(f.texts(u8s(u8"        (SKK490)"))[0].v[1], 800);
        EXPECT_EQ(f.texts(u8s(u8" 800"))[0].v[0], 2455);
        EXPECT_EQ(f.texts(u8s(u8" 34.000 ( 1.000)")).size(), 1u);
        EXPECT_EQ(f.texts(u8s(u8" 0.000～16.000  14.0"))[0].v[1], 728);
        EXPECT_EQ(f.texts(u8s(u8"16.000～34.000  12.0"))[0].v[1], 800);
        EXPECT_EQ(f.texts(u8s(u8"   3.000")).size(), 1u);
        EXPECT_EQ(f.texts(u8s(u8" 杭 ")).size(), 1u);  // one row, curtain type
    }
    {
        const Report rp = table_row(0.0);
        const PzkFile f = drawn([&](FILE* fp) { draw_kui_table(rp, fp); });
        EXPECT_TRUE(has_line(f, L(1780, 740, 4000, 740)));  // without joint: 84 high
        EXPECT_EQ(f.texts(u8s(u8" 鋼管杭 (SKK400)"))[0].v[1], 728);
        EXPECT_EQ(f.texts(u8s(u8" 0.000～34.000  14.0")).size(), 1u);
    }
}

// The material column holds its longest text. The H-section makers' grade
// names need 17 characters ("H形鋼杭 (SHK490M)": 7 + 1 + 9 bytes) where the
// steel-pipe names fit 16. Edges from 4000 leftwards by (chars + 1) x 30
// with the 24-character thickness and 9-character series columns: 3730,
// 2980, 2470, 2170, then the material column's left edge 2170 - 18 x 30 =
// 1630 (1660 at 16), so its texts start at 1645 and end at 1645 + 17 x 30 =
// 2155, inside the rule at 2170 (at 16 characters they ran to 2185, over it).
TEST(ZmKnt, PileTableMaterialColumnHoldsTheLongestGradeName) {
    const struct {
        const char* what;
        double t2;
        int type2;
        const char8_t* text;
    } cases[] = {
        {"no joint", 0.0, 2, u8"H形鋼杭 (SHK400M)"},
        {"grades differ at the joint", 12.0, 2, u8"        (SHK490M)"},
        {"same grade over the joint", 12.0, 1, u8"H形鋼杭 (SHK400M)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Report rp = table_row(c.t2);
        rp.hkui_sw = 1;
        rp.kou_nm400 = "SHK400M", rp.kou_nm490 = "SHK490M";
        rp.kui_kou_nm[0] = "SHK400M";
        rp.gaibu.kui_type2[0] = c.type2;
        rp.kozo.kui_h1[0] = 428.0, rp.kozo.kui_h2[0] = 407.0;
        const PzkFile f = drawn([&](FILE* fp) { draw_kui_table(rp, fp); });
        EXPECT_TRUE(has_line(f, L(2170, 500, 2170, 656)));
        EXPECT_TRUE(has_line(f, L(1630, 500, 1630, 656)));
        const auto texts = f.texts(u8s(c.text));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].v[0], 1645);
    }
    // The SS names ("H形鋼杭 (SS400)", 15 bytes) keep the 16 characters.
    Report rp = table_row(0.0);
    rp.hkui_sw = 1;
    rp.kui_kou_nm[0] = "SS400";
    const PzkFile f = drawn([&](FILE* fp) { draw_kui_table(rp, fp); });
    EXPECT_TRUE(has_line(f, L(1660, 500, 1660, 656)));
}

TEST(ZmKnt, AnHPileShowsItsWebAndFlangeThickness) {
    // Not the plate thickness of a pipe: the web over the flange, mm, over
    // both ranges of a joint.
    for (const double t2 : {0.0, 12.0}) {
        Report rp = table_row(t2);
        rp.hkui_sw = 1;
        rp.kui_kou_nm[0] = "SS400";
        rp.kozo.kui_h1[0] = 400.0, rp.kozo.kui_h2[0] = 400.0;
        rp.kozo.kui_tw[0] = 13.0, rp.kozo.kui_tf[0] = 21.0;
        const PzkFile f = drawn([&](FILE* fp) { draw_kui_table(rp, fp); });
        EXPECT_EQ(f.texts(u8s(u8"    厚み tw/tf (mm)     ")).size(), 1u) << t2;
        if (t2 == 0.0) {
            EXPECT_EQ(f.texts(u8s(u8" 0.000～34.000 13.0/21.0")).size(), 1u);
        } else {
            EXPECT_EQ(f.texts(u8s(u8" 0.000～16.000 13.0/21.0")).size(), 1u);
            EXPECT_EQ(f.texts(u8s(u8"16.000～34.000 13.0/21.0")).size(), 1u);
        }
        for (const auto& t : f.of_kind('K')) EXPECT_EQ(t.text.find("14.0"), std::string::npos) << t2;
    }
}

TEST(ZmKnt, OneRowSoilColumnOverTheFullWidth) {
    Report rp = with_extent(0.0, 10.0, -30.0, 5.0);
    rp.dan_model.dan_scale = 100.0;
    rp.zm_cs1 = 70;
    rp.zm_col_x[2] = 1000;
    rp.kui_hon = 1;
    rp.dst.assign(2, Dst{});
    Dst& d = rp.dst[0];
    d.n = 2;
    d.el[0] = -12.0, d.el[1] = -16.0;
    d.c0[1] = 40.0, d.k[1] = 2.0, d.nval[0] = 10;
    const PzkFile f = drawn([&](FILE* fp) { draw_soil(rp, fp, 300, 0); });
    // -12 at 6000 - 1800 = 4200, -16 at 4600; dashed lines from 200 to 3900.
    EXPECT_TRUE(has_line(f, L(200, 4200, 3900, 4200, 2)));
    EXPECT_TRUE(has_line(f, L(200, 4600, 3900, 4600, 2)));
    EXPECT_EQ(f.texts(u8s(u8" -12.000"))[0].v, (std::vector<int>{370, 4186, 70, 70, 0, 2}));
    // Sand between the boundaries at (4200 + 4600) / 2, clay 140 below the last.
    EXPECT_EQ(f.texts(u8s(u8"砂質土"))[0].v[1], 4400);
    EXPECT_EQ(f.texts(u8s(u8"N=10"))[0].v[1], 4484);
    EXPECT_EQ(f.texts(u8s(u8"粘性土"))[0].v, (std::vector<int>{580, 4740, 70, 70, 0, 2}));
    EXPECT_EQ(f.texts(u8s(u8"C=40.000+2.000Z")).size(), 1u);
    // The corrosion layout has the boundaries without the soil texts.
    const PzkFile g = drawn([&](FILE* fp) { draw_soil(rp, fp, 300, 1); });
    EXPECT_TRUE(g.texts(u8s(u8"砂質土")).empty());
    EXPECT_EQ(g.of_kind('L').size(), 2u);
}

TEST(ZmKnt, TheSoilTextsOfALayerKeepClearOfAJointLabel) {
    // Scale 100 from -30 m, x0 = 1000, w = 70. A joint mark ending at
    // (-5.5, -13.5): sheet (450, 4350); its label "継手位置 -13.500" (16 bytes)
    // from 450 + 35 = 485 to 1045, base line 4350 + 35 = 4385, top 4315.
    // One row: the soil texts at 300 + 4 x 70 = 580, 6 x 35 = 210 wide, the
    // kind at ym and its N 84 lower; they move when within a quarter text
    // height (17) of the label: under it to 4385 + 17 + 70 = 4472 when that
    // leaves 17 before the layer's bottom, else over it to 4315 - 17 - 84 =
    // 4214 when that leaves 17 under the layer's top, else not at all.
    // Under the label or left in the layer, the strength would stand on the
    // next boundary's elevation (" -16.000" at 370, its characters 405 to
    // 650 and 70 up from 4586): both texts move along the layer to 685,
    // half a character after it, three half-character steps.
    const struct {
        double top, bottom;
        int ym, xt;
    } cases[] = {
        {-12.0, -16.0, 4472, 685},  // 4200 to 4600, mid 4400
        {-10.0, -14.5, 4214, 580},  // 4000 to 4450, mid 4225: no room under
        {-12.0, -14.5, 4325, 685},  // 4200 to 4450: room neither under nor over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top * 100 + c.bottom);
        Report rp = with_extent(0.0, 10.0, -30.0, 5.0);
        rp.dan_model.dan_scale = 100.0;
        rp.zm_cs1 = 70;
        rp.zm_col_x[2] = 1000;
        rp.kui_hon = 1;
        DanModel& dm = rp.dan_model;
        dm.dan_x[0] = -6.0, dm.dan_y[0] = -13.5;  // the joint on the pile axis
        dm.dan_x[1] = -6.5, dm.dan_y[1] = -13.5;  // the mark's start
        dm.dan_x[2] = -5.5, dm.dan_y[2] = -13.5;  // the mark's end
        dm.dan_pn = 3;
        dm.dan_st[0] = 1, dm.dan_ed[0] = 2, dm.dan_vis[0] = DAN_VIS_JOINT;
        dm.dan_sn = 1;
        rp.dst.assign(2, Dst{});
        Dst& d = rp.dst[0];
        d.n = 2;
        d.el[0] = c.top, d.el[1] = c.bottom;
        d.nval[0] = 10;
        const PzkFile f = drawn([&](FILE* fp) { draw_soil(rp, fp, 300, 0); });
        ASSERT_EQ(f.texts(u8s(u8"砂質土")).size(), 2u);
        EXPECT_EQ(f.texts(u8s(u8"砂質土"))[0].v, (std::vector<int>{c.xt, c.ym, 70, 70, 0, 2}));
        EXPECT_EQ(f.texts(u8s(u8"N=10"))[0].v[1], c.ym + 84);
        const PzkFile g = drawn([&](FILE* fp) { draw_joint(rp, fp, 1000); });
        EXPECT_EQ(g.texts(u8s(u8"継手位置 -13.500"))[0].v, (std::vector<int>{485, 4385, 70, 70, 0, 2}));
    }
}

TEST(ZmKnt, TheRearRowsBoundaryLabelsStandClearOfItsCorrosionColumn) {
    // Two rows, the rear row's column from xc to 3900; w = 60. In the
    // study-condition layout its labels start at 3900 - 12 x 60 = 3180 + 60.
    // In the corrosion layout the rear zone column ends at 3140 + 400 = 3540,
    // where the labels start (3540 + 60 + 8 x 30 = 3840 fits before 3900);
    // a column ending at 3700 leaves no room (3700 + 300 > 3900), and the
    // labels keep their place.
    const struct {
        int mode, zones_x;
        int label_x;
    } cases[] = {{0, 3140, 3240}, {1, 3140, 3600}, {1, 3300, 3240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 10000 + c.zones_x);
        Report rp = with_extent(0.0, 10.0, -30.0, 5.0);
        rp.dan_model.dan_scale = 100.0;
        rp.zm_cs1 = 60;
        rp.zm_col_x[2] = rp.zm_col_x[4] = 1000;
        rp.zm_col_x[6] = c.zones_x, rp.zm_col_w[6] = 400;
        rp.kui_hon = 2;
        rp.dst.assign(2, Dst{});
        for (Dst& d : rp.dst) d.n = 1, d.el[0] = -12.0;
        const PzkFile f = drawn([&](FILE* fp) { draw_soil(rp, fp, 300, c.mode); });
        // -12 at 6000 - 1800 = 4200, the label 12 above; the front row's at 360.
        const auto labels = f.texts(u8s(u8" -12.000"));
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].v, (std::vector<int>{360, 4188, 60, 60, 0, 2}));
        EXPECT_EQ(labels[1].v, (std::vector<int>{c.label_x, 4188, 60, 60, 0, 2}));
    }
}

// The two-row curtain-type structure for the whole figure, its joints 16 m
// down, one soil boundary at the ground (N 20).
Report whole(int rows) {
    Report rp = report_test::two_row_curtain_section(16.0);
    rp.kui_hon = rows;
    for (auto& d : rp.dst) d.n = 1, d.el[0] = -12.0, d.nval[0] = 20;
    return rp;
}

// The joint labels ("継手位置 -12.000", 16 bytes, 16 x 35 = 560 units)
// stand 35 right of their marks' ends (the pile's right edge); the rear pile
// starts 3.6 - 0.8 = 2.8 m right of the front pile's edge, less than a
// label's width and a character at this scale, so at the same height the
// front row's label goes left of its pile, ending 35 before the mark's start
// (the left edge, one diameter 0.8 m to the left).
TEST(ZmKnt, JointLabelsOfBothRowsAtOneHeightDoNotRunIntoEachOther) {
    const std::string label = u8s(u8"継手位置 -12.000");
    {
        Report rp = whole(2);
        make_dan_model(rp);
        set_knt_scale(rp);
        const int x0 = rp.zm_col_x[2];
        ASSERT_LT(pzk_trunc(3.6 * rp.dan_model.dan_scale), 560);
        const PzkFile f = drawn([&](FILE* fp) { draw_joint(rp, fp, x0); });
        const auto texts = f.texts(label);
        ASSERT_EQ(texts.size(), 2u);
        const auto& front = texts[0].v[0] < texts[1].v[0] ? texts[0] : texts[1];
        const auto& rear = texts[0].v[0] < texts[1].v[0] ? texts[1] : texts[0];
        EXPECT_EQ(front.v[1], rear.v[1]);
        EXPECT_EQ(rear.v[0], zm_sheet_x(rp, 1.2 + 3.6 + 0.4, x0) + 35);
        EXPECT_EQ(front.v[0], zm_sheet_x(rp, 1.2 - 0.4, x0) - 35 - 560);
    }
    {
        // One row: the label right of its mark as the rule gives it.
        Report rp = whole(1);
        make_dan_model(rp);
        set_knt_scale(rp);
        const PzkFile f = drawn([&](FILE* fp) { draw_joint(rp, fp, rp.zm_col_x[2]); });
        const auto texts = f.texts(label);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].v[0], zm_sheet_x(rp, rp.kozo.kui_x[0] + rp.kozo.kui_d[0] / 2, rp.zm_col_x[2]) + 35);
    }
}

TEST(ZmKnt, TheWholeFigure) {
    InFolder dir;
    Report rp = whole(2);
    make_dan_model(rp);
    make_zm_knt(rp);
    const PzkFile f = report_test::parse_pzk(dir.file("ZM_KNT.PZK"));
    EXPECT_EQ(f.name_line, u8s(u8"zm_knt.pzk      検討条件図"));
    EXPECT_EQ(f.size_line, "46  64");
    ASSERT_FALSE(f.cmds.empty());
    EXPECT_EQ(f.cmds[0].v, (std::vector<int>{100, 300, 4000, 300, 0, 3}));
    EXPECT_EQ(f.texts(u8s(u8"《 検 討 条 件 図 》"))[0].v, (std::vector<int>{300, 460, 120, 120, 0, 2}));
    EXPECT_EQ(f.texts(u8s(u8"前杭")).size(), 1u);
    EXPECT_EQ(f.texts(u8s(u8"後杭")).size(), 1u);
    // The piles start 1 m above the superstructure bottom (+3.0): joints
    // 16 m down at 4 - 16 = -12 m, tips at 4 - 34 = -30 m.
    EXPECT_EQ(f.texts(u8s(u8"継手位置 -12.000")).size(), 2u);
    EXPECT_EQ(f.texts(u8s(u8"-30.000")).size(), 2u);
    // Every command lies on the sheet.
    for (const auto& c : f.cmds)
        for (size_t i = 0; i + 2 < c.v.size() && i < 4; ++i) {
            EXPECT_GE(c.v[i], 0);
            EXPECT_LE(c.v[i], 6200);
        }
}

std::string joined(const std::vector<std::string>& notes) {
    std::string s;
    for (const auto& n : notes) s += n + "\n";
    return s;
}

// The soil of both rows: a thin sand layer (2 m, at this scale under two
// text lines, so its strength meets the next boundary's elevation), a clay
// layer with its long strength text, and sand to the tips.
void crowded_soil(Report& rp) {
    const double el[5] = {-12.0, -14.0, -20.0, -24.0, -28.0};
    for (Dst& d : rp.dst) {
        d = Dst{};
        d.n = 5;
        for (int p = 0; p < 5; ++p) d.el[p] = el[p], d.nval[p] = 10.0 + 10 * p;
        d.c0[2] = 40.0, d.k[2] = 2.0;
    }
}

// The rear row battered 15 degrees landward: its pile runs from the
// superstructure across the rear row's column of soil labels down to
// 36 x sin 15deg = 9.3 m right of its head, and its angle would stand
// between the vertical and the pile. Every label keeps its text and its
// level (a boundary's elevation stays 14 units over its line); laid out as
// the viewer shows it, nothing stands on a line or on another text.
TEST(ZmKnt, ABatteredRearRowAndAThinLayerStayReadable) {
    InFolder dir;
    Report rp = whole(2);
    rp.kozo.kui_kaku[1] = -15.0;
    rp.kozo.kui_len[1] = 37.0;
    rp.kozo.kui_tugite[0] = rp.kozo.kui_tugite[1] = 22.0;  // joints at -18 and -17.25, in a layer
    crowded_soil(rp);
    make_dan_model(rp);
    make_zm_knt(rp);
    const PzkFile f = report_test::parse_pzk(dir.file("ZM_KNT.PZK"));
    const auto notes = report_test::figure_legibility_notes(".", "ZM_KNT.PZK");
    EXPECT_TRUE(notes.empty()) << joined(notes);
    for (const char* el : {" -12.000", " -14.000", " -20.000", " -24.000", " -28.000"}) {
        const auto t = f.texts(el);
        ASSERT_EQ(t.size(), 2u) << el;
        for (const auto& k : t) EXPECT_EQ(k.v[1], zm_sheet_y(rp, std::atof(el)) - 14) << el;
    }
    EXPECT_EQ(f.texts(u8s(u8"砂質土")).size(), 8u);
    EXPECT_EQ(f.texts(u8s(u8"粘性土")).size(), 2u);
    EXPECT_EQ(f.texts("C=40.000+2.000Z").size(), 2u);
    EXPECT_EQ(f.texts("N=20").size(), 2u);
    EXPECT_EQ(f.texts(u8s(u8"15ﾟ")).size(), 1u);
    int joints = 0;
    for (const auto& k : f.of_kind('K')) joints += k.text.rfind(u8s(u8"継手位置 -1"), 0) == 0;
    EXPECT_EQ(joints, 2);
}

TEST(ZmKnt, NoRowsOrAnEmptyOutlineWriteTheFigure) {
    for (int rows : {0, 2}) {
        InFolder dir;
        Report rp = rows == 0 ? Report{} : whole(2);
        if (rows != 0) rp.kozo.jbu_n = 0;
        make_dan_model(rp);
        make_zm_knt(rp);
        const PzkFile f = report_test::parse_pzk(dir.file("ZM_KNT.PZK"));
        EXPECT_EQ(f.size_line, "46  64");
    }
}

}  // namespace
