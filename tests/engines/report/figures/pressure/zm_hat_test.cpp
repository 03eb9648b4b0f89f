// The pressure figures: layout and scales, levels, the dimension chain, the
// segment drawing of the wave pressure, and whole figures. Expected sheet
// numbers are hand calculations from the layout rules: X(z) = 3900 -
// trunc((z - dan_ymin) x dan_scale), a pressure at B + d x trunc(|p| x scale).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"
#include "support/figure_geometry.h"

namespace {

using report_test::InFolder;
using report_test::PzkCommand;
using report_test::PzkFile;
using report_test::Rect;
using tqr::test::u8s;

PzkFile drawn(const std::function<void(FILE*)>& draw) {
    return report_test::parse_pzk_bytes("n\r\n46  64\r\n" + report_test::written(draw));
}

bool has(const PzkFile& f, char kind, const std::vector<int>& v) {
    for (const auto& c : f.of_kind(kind))
        if (c.v == v) return true;
    return false;
}

// A figure state: elevation 0 at x 3900, 100 units per m, pressure scale 10
// units per kN/m2, the side-0 bands of an unscaled layout.
Report sheet(int side = 0) {
    Report rp;
    set_hat_layout(rp, side);
    rp.dan_model.dan_scale = 100.0;
    rp.dan_model.dan_ymin = 0.0;
    rp.hat_pscale = 10.0;
    return rp;
}

TEST(HatLayout, TheNineBandsOfBothSides) {
    // 510 = 60 x 17 / 2, 240 = 60 x 4, 810 = 60 x 22 / 2 + 150; the section
    // takes 5700 - 2590 = 3110.
    const int side0[9] = {510, 60, 800, 20, 240, 100, 3110, 50, 810};
    const int pos0[9] = {6100, 5590, 5530, 4730, 4710, 4470, 4370, 1260, 1210};
    Report rp;
    set_hat_layout(rp, 0);
    EXPECT_EQ(rp.zm_cs1, 60);
    EXPECT_EQ(rp.zm_cs2, 50);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(rp.zm_col_w[i], side0[i]) << i;
        EXPECT_EQ(rp.hat_pos[i], pos0[i]) << i;
    }
    set_hat_layout(rp, 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(rp.zm_col_w[i], side0[8 - i]) << i;
    EXPECT_EQ(rp.hat_pos[8], 6100 - (5700 - 510));
}

TEST(HatLayout, TheSectionBandShrinksToTheDrawingAndTheBandsAreCentred) {
    const struct {
        const char* what;
        double w, h;
        double scale;    // hand
        int band;        // trunc(w x scale / 50 + 1) x 50
        double lowered;  // (3400 - h x scale) / 3 / scale
    } cases[] = {
        // b = 3110 / 12.34 = 252.03 > c = 3400 / 17 = 200: 2468 / 50 + 1 = 50.36.
        {"12.34 m wide at 200", 12.34, 17.0, 200.0, 2500, 0.0},
        // Tall and narrow: c = 3400 / 20 = 170 < b = 1555; no spare height.
        {"tall, narrow", 2.0, 20.0, 170.0, 350, 0.0},
        // Wide and low: b = 3110 / 20 = 155.5 < c = 680; spare 3400 - 777.5.
        {"wide, low", 20.0, 5.0, 155.5, 3150, 2622.5 / 3.0 / 155.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Report rp;
        set_hat_layout(rp, 0);
        DanModel& dm = rp.dan_model;
        dm.dan_xmin = 1.0, dm.dan_xmax = 1.0 + c.w, dm.dan_ymin = -3.0, dm.dan_ymax = -3.0 + c.h;
        set_hat_scale(rp, 0);
        EXPECT_DOUBLE_EQ(dm.dan_scale, c.scale);
        EXPECT_EQ(rp.zm_col_w[6], c.band);
        EXPECT_NEAR(dm.dan_ymin, -3.0 - c.lowered, 1e-9);
        int sum = 0;
        for (int i = 0; i < 9; ++i) sum += rp.zm_col_w[i];
        // The same room above 6100 - ... and below down to 400.
        EXPECT_EQ(6100 - rp.hat_pos[0], (5700 - sum) / 2);
        EXPECT_EQ(rp.hat_pos[8] - rp.zm_col_w[8] - 400, 5700 - sum - (5700 - sum) / 2);
    }
    // The wide, low model: its lowest point a third of the spare height
    // above x 3900: 3900 - trunc(874.17) = 3026.
    Report rp;
    set_hat_layout(rp, 0);
    rp.dan_model.dan_xmin = 0.0, rp.dan_model.dan_xmax = 20.0, rp.dan_model.dan_ymin = 0.0, rp.dan_model.dan_ymax = 5.0;
    set_hat_scale(rp, 0);
    EXPECT_EQ(hat_sheet_x(rp, 0.0), 3026);
}

TEST(HatLayout, ADegenerateSectionNeverDividesByZero) {
    for (const double h : {0.0, 4.0}) {
        Report rp;
        set_hat_layout(rp, 1);
        rp.dan_model.dan_xmin = 999.9, rp.dan_model.dan_xmax = -999.9;  // no segment
        rp.dan_model.dan_ymin = 0.0, rp.dan_model.dan_ymax = h;
        set_hat_scale(rp, 1);
        EXPECT_TRUE(std::isfinite(rp.dan_model.dan_scale));
        EXPECT_TRUE(std::isfinite(rp.dan_model.dan_ymin));
        EXPECT_EQ(rp.zm_col_w[2], 50);
    }
}

Hp seg_list(std::initializer_list<std::array<double, 4>> segs) {
    Hp h;
    for (const auto& s : segs) {
        h.y[2 * h.n] = s[0], h.p[2 * h.n] = s[1], h.y[2 * h.n + 1] = s[2], h.p[2 * h.n + 1] = s[3];
        h.flat[h.n] = std::fabs(s[1] - s[3]) < 0.0001 ? 1 : 0;
        ++h.n;
    }
    return h;
}

TEST(HatPressureScale, OneScaleOverAllWaveCasesAndTheSidesDynamicPressure) {
    Report rp;
    set_hat_layout(rp, 0);
    rp.hp = {seg_list({{3, 5, 2, 10}}), seg_list({{3, -40, 2, 20}})};
    set_hat_pscale(rp, 0, 0);
    EXPECT_DOUBLE_EQ(rp.hat_pmax, 40.0);
    EXPECT_DOUBLE_EQ(rp.hat_pscale, 800.0 / 40.0);
    // Earthquake side 1: 2 x 1.5 x sqrt(9) = 9, beaten by a listed 12.
    rp.dsa.resize(2);
    rp.dsa[1].r[5] = 9.0, rp.dsa[1].r[9] = 1.5;
    rp.dp.resize(2);
    set_hat_layout(rp, 1);
    set_hat_pscale(rp, 1, 3);
    EXPECT_DOUBLE_EQ(rp.hat_pmax, 9.0);
    rp.dp[1].list[1] = seg_list({{1, 12, 0, 3}});
    set_hat_pscale(rp, 1, 3);
    EXPECT_DOUBLE_EQ(rp.hat_pmax, 12.0);
    EXPECT_DOUBLE_EQ(rp.hat_pscale, 800.0 / 12.0);
    // No pressure at all: the unit scale.
    rp.hp = {seg_list({{3, 0, 2, 0}})};
    set_hat_pscale(rp, 0, 1);
    EXPECT_DOUBLE_EQ(rp.hat_pmax, 0.0);
    EXPECT_DOUBLE_EQ(rp.hat_pscale, 1.0);
}

Report with_levels() {
    Report rp = sheet(0);
    SikGaibu& g = rp.gaibu;
    g.choi_el[0] = 3.0, g.choi_el[1] = 2.0, g.choi_el[2] = 0.0, g.choi_el[3] = 1.0;
    g.kento_sw0[0] = 1, g.kento_sw0[1] = 3, g.kento_sw0[2] = 1, g.kento_sw0[3] = 2;
    g.nini_nm = "M.S.L.";
    g.jbu_ten = 5.0, g.jbu_kmen = 2.5, g.cw_kabu = -4.0, g.jiban = -10.0, g.mound = -10.0;
    rp.kozo_sw = 0;
    return rp;
}

std::vector<std::string> level_texts(const PzkFile& f) {
    std::vector<std::string> t;
    for (const auto& c : f.of_kind('K')) t.push_back(c.text);
    return t;
}

TEST(HatLevels, TidesStudiedAndStructureLevelsFromTheHighest) {
    const Report rp = with_levels();
    const PzkFile f = drawn([&](FILE* fp) { draw_hat_level(rp, fp, 1210, 0); });
    // H.W.L. (switch 3) left out; the arbitrary tide's name in 8 columns;
    // the mound equal to the ground left out.
    // "%s %+8.3f" with eight blanks for a structure level.
    const std::string b11(11, ' '), b10(10, ' ');
    const std::vector<std::string> want = {b11 + "+5.000",      "H.H.W.L.   +3.000", b11 + "+2.500",
                                           "M.S.L.     +1.000", "L.W.L.     +0.000", b11 + "-4.000",
                                           b10 + "-10.000"};
    EXPECT_EQ(level_texts(f), want);
    // +5.000 at X = 3900 - 500 = 3400: one line across the level band
    // from R = 1210 to 1210 - 810 = 400, the label at (3388, 1150 - 210).
    EXPECT_TRUE(has(f, 'L', {3400, 1210, 3400, 400, 0, 2}));
    EXPECT_EQ(f.of_kind('K')[0].v, (std::vector<int>{3388, 940, 60, 60, 90, 2}));
    // The ground across the whole drawing at X = 3900 + 1000 = 4900.
    EXPECT_TRUE(has(f, 'L', {4900, 400, 4900, 6100, 0, 2}));
}

TEST(HatLevels, MoundAndSoilTopAndLevelsCloseTogether) {
    Report rp = with_levels();
    rp.gaibu.mound = -9.99995;  // within 0.0001 of the ground
    rp.kei_sw = 2;
    rp.gaibu.dosit_ten = -9.0;
    PzkFile f = drawn([&](FILE* fp) { draw_hat_level(rp, fp, 1210, 0); });
    EXPECT_EQ(f.texts(std::string(11, ' ') + "-9.000").size(), 1u);
    EXPECT_EQ(level_texts(f).size(), 8u);
    rp.gaibu.mound = -9.9998;
    f = drawn([&](FILE* fp) { draw_hat_level(rp, fp, 1210, 0); });
    EXPECT_EQ(level_texts(f).size(), 9u);

    // +3.000 at 3600 and +2.500 at 3650: 50 apart, so the lower label line
    // bends to 3600 + 96 = 3696 in three lines (side 1: R = 1400, d = -1).
    rp = with_levels();
    f = drawn([&](FILE* fp) { draw_hat_level(rp, fp, 1400, 1); });
    EXPECT_TRUE(has(f, 'L', {3600, 1400, 3600, 2210, 0, 2}));
    EXPECT_TRUE(has(f, 'L', {3650, 1400, 3650, 1430, 0, 2}));
    EXPECT_TRUE(has(f, 'L', {3650, 1430, 3696, 1460, 0, 2}));
    EXPECT_TRUE(has(f, 'L', {3696, 1460, 3696, 2210, 0, 2}));
    // Side 1 labels at the far end: (3696 - 12, 2210 - 210).
    const auto k = f.texts(std::string(11, ' ') + "+2.500");
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].v, (std::vector<int>{3684, 2000, 60, 60, 90, 2}));
}

TEST(HatDimension, ChainTextsAndAlternation) {
    Report rp = sheet(0);
    const int B = 4730;  // Yd = 4730 - 108 = 4622
    {
        // 3 m: an arrow 300 long, "3.000" (150 wide) centred: 3900 - 75.
        int f = 1;
        const PzkFile d = drawn([&](FILE* fp) { draw_hat_dim(rp, fp, 3.0, 0.0, B, 0, f, true); });
        EXPECT_TRUE(has(d, 'Y', {3600, 4622, 3900, 4622, 50, 30, 2}));
        EXPECT_EQ(d.texts("3.000")[0].v, (std::vector<int>{3825, 4640, 60, 60, 180, 2}));
        EXPECT_EQ(f, 0);
        EXPECT_TRUE(has(d, 'L', {3600, 4718, 3600, 4580, 0, 1}));
        EXPECT_TRUE(has(d, 'L', {3900, 4718, 3900, 4580, 0, 1}));
    }
    {
        // Three short intervals of 0.5 m (50 units, a plain line): the
        // texts wider than their interval go near, far, near.
        int f = 0;
        const PzkFile d = drawn([&](FILE* fp) {
            draw_hat_dim(rp, fp, 1.5, 1.0, B, 0, f, false);
            draw_hat_dim(rp, fp, 1.0, 0.5, B, 0, f, false);
            draw_hat_dim(rp, fp, 0.5, 0.0, B, 0, f, false);
        });
        const auto t = d.texts("0.500");
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].v[1], 4622 - 78);  // F was 0: far
        EXPECT_EQ(t[1].v[1], 4622 + 18);
        EXPECT_EQ(t[2].v[1], 4622 - 78);
        EXPECT_TRUE(has(d, 'L', {3750, 4622, 3800, 4622, 0, 1}));
        // Too wide for its 50 units, the far text stands beyond the lower
        // end's extension line: from x 3800 + 15 to 3800 + 15 + 150 (it
        // reads toward smaller x), no longer centred across both lines.
        EXPECT_EQ(t[0].v[0], 3800 + 15 + 150);
        // The near one ends 15 before the upper end's extension line (3800).
        EXPECT_EQ(t[1].v[0], 3800 - 15);
    }
    {
        // No height: no text.
        int f = 0;
        const PzkFile d = drawn([&](FILE* fp) { draw_hat_dim(rp, fp, 1.0, 1.0, B, 1, f, false); });
        EXPECT_TRUE(d.of_kind('K').empty());
    }
}

TEST(HatValueText, SuperstructureAndCurtainWallValues) {
    Report rp;
    rp.kozo.zgai_haba = 2.5;
    EXPECT_EQ(hat_value_text(rp, -12.3456, 0), "p= 12.346 kN/m\\U2");
    // 12.3456 x 2.5 = 30.864 kN/m.
    EXPECT_EQ(hat_value_text(rp, 12.3456, 1), "p= 30.864 kN/m");
}

// A pile structure: superstructure from +5 down to +2, curtain wall to -4.
Report piles(const Hp& segs) {
    Report rp = sheet(0);
    rp.kei_sw = 0;
    rp.gaibu.jbu_kmen = 2.0, rp.gaibu.cw_kabu = -4.0;
    rp.ha.resize(1);
    rp.ha[0].kind = 1;
    rp.hp = {segs};
    return rp;
}

std::vector<std::string> numbers(const PzkFile& f) {
    std::vector<std::string> out;
    for (const auto& c : f.of_kind('K'))
        if (c.v[2] == 50) out.push_back(c.text);
    return out;
}

int lines_of_type(const PzkFile& f, int t) {
    int n = 0;
    for (const auto& c : f.of_kind('L'))
        if (c.v[4] == t && c.v[5] == 1) ++n;
    return n;
}

TEST(HatSegments, PiecesDiagonalsAndLoadNumbers) {
    const int B = 4730;
    const struct {
        const char* what;
        std::array<double, 4> seg;
        int numbers;
        int diagonals;  // lines of type 1
    } cases[] = {
        {"rectangle", {5, 10, 3, 10}, 1, 0},
        {"trapezoid", {5, 10, 3, 20}, 2, 1},
        {"triangle", {5, 0.00005, 3, 20}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Report rp = piles(seg_list({c.seg}));
        const PzkFile f = drawn([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
        EXPECT_EQ(numbers(f).size(), static_cast<size_t>(c.numbers));
        EXPECT_EQ(lines_of_type(f, 1), c.diagonals);
    }
    // The rectangle's number at its centre ((3400 + 3600) / 2, (4830 + 4730)
    // / 2) + (25, (1 x 1 x 50 / 2) / 2): (3525, 4792).
    const Report rect = piles(seg_list({{5, 10, 3, 10}}));
    const PzkFile f = drawn([&](FILE* fp) { draw_hat_kui(rect, fp, 0, B, 0, 0); });
    EXPECT_EQ(f.texts("1")[0].v, (std::vector<int>{3525, 4792, 50, 50, 90, 2}));
    // Trapezoid 10 -> 20: the diagonal from the lower base corner to the
    // upper top corner, numbers 1 (upper) and 2 (lower).
    const Report trap = piles(seg_list({{5, 10, 3, 20}}));
    const PzkFile t = drawn([&](FILE* fp) { draw_hat_kui(trap, fp, 0, B, 0, 0); });
    EXPECT_TRUE(has(t, 'L', {3600, B, 3400, 4830, 1, 1}));
    // Upper ((2 x 3400 + 3600) / 3, (2 x 4730 + 4830) / 3) = (3466, 4763).
    EXPECT_EQ(t.texts("1")[0].v, (std::vector<int>{3491, 4775, 50, 50, 90, 2}));
    EXPECT_EQ(t.texts("2")[0].v, (std::vector<int>{(3400 + 7200) / 3 + 25, (4830 + 4930 + B) / 3 + 12, 50, 50, 90, 2}));
}

TEST(HatSegments, PilesBelowTheSuperstructureBottomAndSheetPilesEverywhere) {
    const int B = 4730;
    // Two segments: +3 to +2 (above the bottom), +2 to 0 (below).
    const Hp segs = seg_list({{3, 10, 2, 12}, {2, 12, 0, 14}});
    Report rp = piles(segs);
    PzkFile f = drawn([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
    EXPECT_EQ(numbers(f), (std::vector<std::string>{"1", "2"}));
    // The lower segment's four outline lines are type 1, its diagonal none.
    EXPECT_EQ(lines_of_type(f, 1), 1 + 4);
    rp.kei_sw = 3;
    rp.kozo_sw = 1;
    f = drawn([&](FILE* fp) { draw_hat_ws(rp, fp, 0, B, 0, 0); });
    EXPECT_EQ(numbers(f), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(lines_of_type(f, 1), 2);  // the diagonals only
}

std::vector<PzkCommand> values(const PzkFile& f) {
    std::vector<PzkCommand> out;
    for (const auto& c : f.of_kind('K'))
        if (c.text.rfind("p=", 0) == 0) out.push_back(c);
    return out;
}

TEST(HatSegments, ValueLabelsJumpsAndJogs) {
    const int B = 4730;  // E = hat_pos[1] = 5590, far end 6100
    // +5 to +4 with 10 -> 20, then a jump to 30 at +4 down to +3.99 with 30.
    const Report rp = piles(seg_list({{5, 10, 4, 20}, {4, 30, 3.99, 30}}));
    const PzkFile f = drawn([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
    const auto v = values(f);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].text, "p= 10.000 kN/m\\U2");
    // Start: leader (3400, 4830 + 30) to (3400, 6100), text at (3388, 6070).
    EXPECT_TRUE(has(f, 'L', {3400, 4860, 3400, 6100, 0, 1}));
    EXPECT_EQ(v[0].v, (std::vector<int>{3388, 6070, 60, 60, 90, 2}));
    // End of the first at X(4) = 3500; the next starts larger (30), so the
    // leader starts beyond it at 4730 + 300 + 30.
    EXPECT_TRUE(has(f, 'L', {3500, 5060, 3500, 5590, 0, 1}));
    EXPECT_EQ(v[1].text, "p= 20.000 kN/m\\U2");
    EXPECT_EQ(v[1].v[0], 3488);
    // The jump's start value 72 below that leader: (3572, 6100 - 30).
    EXPECT_EQ(v[2].text, "p= 30.000 kN/m\\U2");
    EXPECT_EQ(v[2].v, (std::vector<int>{3572, 6070, 60, 60, 90, 2}));
    // The end at X(3.99) = 3501, 1 unit on: its line jogs to 3572 + 96 = 3668.
    EXPECT_TRUE(has(f, 'L', {3501, 5590, 3668, 5620, 0, 1}));
    EXPECT_TRUE(has(f, 'L', {3668, 5620, 3668, 6100, 0, 1}));
    EXPECT_EQ(v[3].v[0], 3668 - 12);
}

TEST(HatSegments, SmallStartValuesAndTheCurtainWallFigure) {
    const int B = 4730;
    // Start 0.0001: no leader, no text, but the position moves to it.
    Report rp = piles(seg_list({{5, 0.0001, 4.5, 20}}));
    PzkFile f = drawn([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
    ASSERT_EQ(values(f).size(), 1u);
    // X(4.5) = 3450 is 50 from the start at 3400: the end label jogs to 3496.
    EXPECT_EQ(values(f)[0].v[0], 3496 - 12);
    // The curtain-wall figure labels only the curtain wall's part (+2 to -4):
    // the first labelled segment gets the start label.
    rp = piles(seg_list({{5, 10, 2, 10}, {2, 10, -4, 5}}));
    rp.kozo.zgai_haba = 2.0;
    f = drawn([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 1, 0); });
    const auto v = values(f);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].text, "p= 20.000 kN/m");
    EXPECT_EQ(v[0].v[0], 3700 - 12);
    EXPECT_EQ(v[1].text, "p= 10.000 kN/m");
    EXPECT_TRUE(numbers(f).empty());
}

// A standing wave on three segments, the middle one flat (10 from 4 to 3),
// still water at +1.0, and the wave values its construction lines are
// drawn from (4.0, 1.0 and 12.0).
Report standing_wave() {
    Report rp = piles(seg_list({{5, 0, 4, 10}, {4, 10, 3, 10}, {3, 10, 2, 8}}));
    rp.ha[0].hats_kind = 2;
    rp.ha[0].lv = 1.0;
    rp.hg.resize(1);
    rp.hg[0].r[3] = 4.0, rp.hg[0].r[10] = 1.0, rp.hg[0].r[11] = 12.0;
    return rp;
}

TEST(HatSegments, StandingWaveConstructionLines) {
    const int B = 4730;
    Report rp = standing_wave();
    PzkFile f = drawn([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
    // First rule: H' = 5, pa = (5 - (4 - 1)) x 12 / 5 = 4.8; lines to the
    // still-water level (X 3800, 4730 + 120).
    EXPECT_TRUE(has(f, 'L', {3500, 4778, 3800, 4850, 1, 1}));
    EXPECT_TRUE(has(f, 'L', {3600, 4830, 3800, 4850, 1, 1}));
    // Second rule (still water above the flat part's top): pa = (10 - 12) /
    // (3 - 4.5) x (4 - 4.5) + 12 = 11.333.
    rp.ha[0].lv = 4.5;
    f = drawn([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
    EXPECT_TRUE(has(f, 'L', {3500, 4843, 3600, 4830, 1, 1}));
    // Without a flat segment: none.
    rp = piles(seg_list({{5, 0, 4, 10}, {4, 10, 3, 11}}));
    rp.ha[0].hats_kind = 2;
    rp.hg.resize(1);
    f = drawn([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
    // Type 1 lines only the diagonal of the second segment.
    EXPECT_EQ(lines_of_type(f, 1), 1);
}

// The drawing written as a figure file is (its name and size lines first),
// read back.
PzkFile drawn_figure(const std::function<void(FILE*)>& draw) {
    InFolder dir;
    FILE* fp = pzk_create("T.PZK", "T.PZK");
    pzk_size(fp, 46, 64);
    draw(fp);
    rep_close(fp, "T.PZK");
    return report_test::parse_pzk(dir.file("T.PZK"));
}

// The characters of a number written at 90 degrees from (x, y): they run up
// the sheet from y, half a size per digit, and stand a size to the left of x.
Rect number_box(const PzkCommand& k) {
    const double run = static_cast<double>(k.text.size()) * k.v[2] / 2.0;
    return {double(k.v[0] - k.v[3]), k.v[1] - run, double(k.v[0]), double(k.v[1])};
}

// Whether the line runs through the characters: a line within a tenth of a
// size of the run's ends reads as a sign and counts; one along the
// characters' sides, within a twentieth of a size, does not.
bool crosses(const PzkCommand& line, const Rect& r, double size) {
    return report_test::passes_through(
        line, {r.left + 0.05 * size, r.top - 0.1 * size, r.right - 0.05 * size, r.bottom + 0.1 * size});
}

std::vector<std::string> lines_through(const PzkFile& f, const PzkCommand& k) {
    std::vector<std::string> out;
    const Rect r = number_box(k);
    for (const PzkCommand& c : f.cmds)
        if ((c.kind == 'L' || c.kind == 'Y') && crosses(c, r, k.v[3]))
            out.push_back(std::string(1, c.kind) + " " + std::to_string(c.v[0]) + " " + std::to_string(c.v[1]) +
                          " " + std::to_string(c.v[2]) + " " + std::to_string(c.v[3]));
    return out;
}

// The box of a text at 0, 90 or 180 degrees; a figure text's escapes ("\U"
// before a raised character, "\D" before a lowered one) take no room.
Rect text_box(const PzkCommand& k) {
    size_t chars = 0;
    for (size_t i = 0; i < k.text.size(); ++i) {
        if (k.text[i] == '\\') ++i;
        else ++chars;
    }
    const double w = static_cast<double>(chars) * k.v[2] / 2.0, h = k.v[3];
    const double x = k.v[0], y = k.v[1];
    if (k.v[4] == 90) return {x - h, y - w, x, y};
    if (k.v[4] == 180) return {x - w, y, x, y + h};
    return {x, y - h, x + w, y};
}

// The texts whose boxes overlap the number's by more than a unit.
std::vector<std::string> texts_under(const PzkFile& f, const PzkCommand& k) {
    std::vector<std::string> out;
    const Rect a = text_box(k);
    for (const PzkCommand& c : f.of_kind('K')) {
        if (c.v == k.v && c.text == k.text) continue;
        const Rect b = text_box(c);
        if (std::min(a.right, b.right) - std::max(a.left, b.left) > 1 &&
            std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 1)
            out.push_back(c.text);
    }
    return out;
}

bool in_polygon(const std::vector<std::array<double, 2>>& p, double x, double y) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i][1] > y) != (p[j][1] > y) && x < p[j][0] + (y - p[j][1]) * (p[i][0] - p[j][0]) / (p[i][1] - p[j][1]))
            in = !in;
    return in;
}

// How many of the box's corners and its centre lie in the polygon.
int points_in(const std::vector<std::array<double, 2>>& p, const Rect& r) {
    const double xs[5] = {r.left, r.right, r.right, r.left, (r.left + r.right) / 2};
    const double ys[5] = {r.top, r.top, r.bottom, r.bottom, (r.top + r.bottom) / 2};
    int n = 0;
    for (int k = 0; k < 5; ++k) n += in_polygon(p, xs[k], ys[k]);
    return n;
}

double to_edge(double px, double py, const std::array<double, 2>& a, const std::array<double, 2>& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double t = std::clamp(((px - a[0]) * dx + (py - a[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - a[0] - t * dx, py - a[1] - t * dy);
}

// The gap between a box and a polygon that do not overlap.
double distance(const std::vector<std::array<double, 2>>& p, const Rect& r) {
    const std::vector<std::array<double, 2>> q = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    double d = 1e300;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t k = 0; k < q.size(); ++k) {
            d = std::min(d, to_edge(q[k][0], q[k][1], p[i], p[(i + 1) % p.size()]));
            d = std::min(d, to_edge(p[i][0], p[i][1], q[k], q[(k + 1) % q.size()]));
        }
    return d;
}

TEST(HatNumbers, ANumberTooBigForItsThinTriangleStandsBesideTheDrawing) {
    const int B = 4730;
    // +5 to +3 from 0.3 to 20 kN/m2: Xa 3400, Xb 3600, Ya = 4730 + trunc(3) =
    // 4733, Yb = 4930. The upper triangle is 3 units thick, a digit 50.
    const Report rp = piles(seg_list({{5, 0.3, 3, 20}}));
    const PzkFile f = drawn_figure([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
    ASSERT_EQ(numbers(f), (std::vector<std::string>{"1", "2"}));
    const PzkCommand one = f.texts("1")[0], two = f.texts("2")[0];
    EXPECT_TRUE(lines_through(f, one).empty()) << lines_through(f, one)[0];
    // Nowhere on the segment, where it would number the lower triangle.
    const std::vector<std::array<double, 2>> outline = {{3400, 4730}, {3400, 4733}, {3600, 4930}, {3600, 4730}};
    EXPECT_EQ(points_in(outline, number_box(one)), 0) << one.v[0] << " " << one.v[1];
    // Beside its triangle: within a digit's size of it, and nearer the
    // triangle's centre (3466.7, 4731) than the lower one's (3533.3, 4797.7).
    const std::vector<std::array<double, 2>> upper = {{3400, 4730}, {3400, 4733}, {3600, 4730}};
    const Rect b1 = number_box(one);
    EXPECT_LE(distance(upper, b1), 50.0);
    const double cx = (b1.left + b1.right) / 2, cy = (b1.top + b1.bottom) / 2;
    EXPECT_LT(std::hypot(cx - 3466.7, cy - 4731.0), std::hypot(cx - 3533.3, cy - 4797.7));
    // The lower triangle has room at its own place: ((3400 + 2 x 3600) / 3,
    // (4733 + 4930 + 4730) / 3) + (25, 12) = (3558, 4809).
    EXPECT_EQ(two.v, (std::vector<int>{3558, 4809, 50, 50, 90, 2}));
    EXPECT_TRUE(lines_through(f, two).empty());
    EXPECT_TRUE(texts_under(f, one).empty()) << texts_under(f, one)[0];
}

TEST(HatNumbers, ANumberCrossedByAConstructionLineMovesWithinItsPiece) {
    const int B = 4730;
    // The standing wave above: the first rule's line from (3500, 4778) to
    // (3800, 4850) runs through the centre of the flat piece (3500..3600,
    // 4730..4830), where its number "2" would stand at (3575, 4792).
    Report rp = standing_wave();
    const PzkFile f = drawn_figure([&](FILE* fp) { draw_hat_kui(rp, fp, 0, B, 0, 0); });
    ASSERT_TRUE(has(f, 'L', {3500, 4778, 3800, 4850, 1, 1}));
    ASSERT_EQ(numbers(f), (std::vector<std::string>{"1", "2", "3", "4"}));
    for (const std::string n : {"1", "2", "3", "4"}) {
        const PzkCommand k = f.texts(n)[0];
        EXPECT_TRUE(lines_through(f, k).empty()) << n << ": " << lines_through(f, k)[0];
    }
    const std::vector<std::array<double, 2>> flat = {{3500, 4730}, {3500, 4830}, {3600, 4830}, {3600, 4730}};
    EXPECT_EQ(points_in(flat, number_box(f.texts("2")[0])), 5);
    for (const std::string n : {"1", "2", "3", "4"})
        EXPECT_TRUE(texts_under(f, f.texts(n)[0]).empty()) << n << ": " << texts_under(f, f.texts(n)[0])[0];
}

// A whole figure from a small model: a 10 m deck on one pile.
Report model() {
    Report rp;
    rp.kei_sw = 0;
    rp.kozo_sw = 0;
    DanModel& dm = rp.dan_model;
    const double pts[4][2] = {{0, 5}, {10, 5}, {10, 2}, {0, 2}};
    for (int i = 0; i < 4; ++i) dm.dan_x[i] = pts[i][0], dm.dan_y[i] = pts[i][1];
    dm.dan_x[4] = 5, dm.dan_y[4] = 2, dm.dan_x[5] = 5, dm.dan_y[5] = -12;
    dm.dan_pn = 6;
    for (int s = 0; s < 4; ++s) dm.dan_st[s] = s, dm.dan_ed[s] = (s + 1) % 4;
    dm.dan_st[4] = 4, dm.dan_ed[4] = 5, dm.dan_kind[4] = 3, dm.dan_vis[4] = DAN_VIS_CUT;
    dm.dan_sn = 5;
    SikGaibu& g = rp.gaibu;
    g.jbu_ten = 5, g.jbu_kmen = 2, g.cw_kabu = -4, g.jiban = -12, g.mound = -12;
    g.choi_el[0] = 1.5, g.kento_sw0[0] = 1;
    for (int t = 1; t < 4; ++t) g.kento_sw0[t] = 3;
    rp.kozo.zgai_haba = 2.0;
    rp.ha.resize(2);
    rp.ha[0].nm = "H.H.W.L.", rp.ha[0].lv = 1.5, rp.ha[0].kind = 1;
    rp.ha[1].nm = "H.H.W.L.", rp.ha[1].lv = 1.5, rp.ha[1].kind = 2;
    rp.hp = {seg_list({{5, 10, 2, 20}, {2, 20, -4, 5}}), seg_list({{5, -4, 2, -8}})};
    return rp;
}

TEST(HatFigure, CaptionPlacingLineAndTheWholeSheet) {
    InFolder dir;
    Report rp = model();
    {
        FILE* doc = rep_create("DOC.PDT");
        make_zm_hat(rp, doc, 0, 0, 0);
        make_zm_hat(rp, doc, 1, 1, 1);
        rep_close(doc, "DOC.PDT");
    }
    EXPECT_EQ(report_test::read_lines(dir.file("DOC.PDT")),
              (std::vector<std::string>{u8s(u8"$N3 波圧強度図"), "$1                  ZM_HATJ0.PZK",
                                        u8s(u8"$N3 波圧強度図"), "$1                  ZM_HATC1.PZK"}));
    const PzkFile f = report_test::parse_pzk(dir.file("ZM_HATJ0.PZK"));
    EXPECT_EQ(f.name_line, u8s(u8"ZM_HATJ0.PZK    波圧強度図"));
    EXPECT_EQ(f.size_line, "46  64");
    ASSERT_GE(f.cmds.size(), 7u);
    EXPECT_EQ(f.cmds[4].v, (std::vector<int>{300, 300, 300, 6200, 0, 3}));
    EXPECT_EQ(f.cmds[5].text, u8s(u8"《 波 圧 強 度 図 》"));
    EXPECT_EQ(f.cmds[6].text, u8s(u8"上部工に作用 〔 H.H.W.L.時 ( +1.500m ) 波の山が作用 〕"));
    // Curtain-wall figure of the trough case.
    const PzkFile c = report_test::parse_pzk(dir.file("ZM_HATC1.PZK"));
    EXPECT_EQ(c.cmds[6].text, u8s(u8"カーテンウォールに作用 〔 H.H.W.L.時 ( +1.500m ) 波の谷が作用 〕"));
    // The pile is cut: its axis (type 3) is drawn, the model lines of pen 2.
    int axes = 0;
    for (const auto& l : f.of_kind('L'))
        if (l.v[4] == 3 && l.v[5] == 2) ++axes;
    EXPECT_EQ(axes, 1);
    // The largest label is the largest pressure of all cases: 20 at the band's end.
    EXPECT_EQ(f.texts("p= 20.000 kN/m\\U2").size(), 1u);
}

TEST(HatFigure, ASecondFigureIsDrawnAsIfAlone) {
    InFolder dir;
    std::string alone, second;
    {
        Report rp = model();
        FILE* doc = rep_create("A.PDT");
        make_zm_hat(rp, doc, 1, 0, 1);
        rep_close(doc, "A.PDT");
        alone = dir.get("ZM_HATJ1.PZK");
    }
    {
        Report rp = model();
        FILE* doc = rep_create("B.PDT");
        make_zm_hat(rp, doc, 0, 0, 0);
        make_zm_hat(rp, doc, 1, 0, 1);
        rep_close(doc, "B.PDT");
        second = dir.get("ZM_HATJ1.PZK");
    }
    EXPECT_EQ(second, alone);
}

TEST(HatFigure, NoPressureOrNoSegmentsDrawsFrameSectionAndLevelsOnly) {
    InFolder dir;
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        Report rp = model();
        if (variant == 0) rp.hp = {seg_list({{5, 0, 2, 0}, {2, 0, -4, 0}}), seg_list({{5, 0, 2, 0}})};
        if (variant == 1) rp.hp = {Hp{}, Hp{}};
        if (variant == 2) rp.dan_model.dan_sn = 0;  // no section either
        FILE* doc = rep_create("D.PDT");
        make_zm_hat(rp, doc, 0, 0, 0);
        make_zm_hat(rp, doc, 0, 2, 0);  // an earthquake figure without its records
        rep_close(doc, "D.PDT");
        const PzkFile f = report_test::parse_pzk(dir.file("ZM_HATJ0.PZK"));
        // Pressures drawn only where there are some (variant 2 keeps them).
        if (variant < 2) {
            for (const auto& l : f.of_kind('L')) EXPECT_NE(l.v[5], 1) << "a pressure line";
        }
        EXPECT_EQ(f.texts(u8s(u8"H.H.W.L.   +1.500")).size(), 1u);
        const PzkFile q = report_test::parse_pzk(dir.file("ZM_DSAJ0.PZK"));
        EXPECT_EQ(q.cmds[5].text, u8s(u8"《 動 水 圧 図 》"));
        EXPECT_EQ(q.cmds[6].v, (std::vector<int>{260, 4960, 100, 100, 90, 2}));
    }
}

}  // namespace
