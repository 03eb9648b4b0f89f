// The curtain-wall weight chapter on hand-filled records: the outline of
// every shape against coordinates worked by hand, the area pages against
// the area of that outline (shoelace formula) less the pile, the templates
// byte for byte, the dimension rules of the figure, and the force rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dmv_chapter.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::parse_pzk;
using report_test::read_cp932_lines;
using tqr::test::u8s;

using Lines = std::vector<std::string>;

// The approved copies of the section-area and weight pages (golden/), for
// steel pipe piles and for H-section piles.
const char* const DMV_PIPE = "tests/engines/report/chapters/superstructure/golden/dmv-pipe";
const char* const DMV_H = "tests/engines/report/chapters/superstructure/golden/dmv-h";

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

// The dimensions by their meaning (a top width, b top height, c lower
// height, d lower width, e side step / chamfer / web width, f pile, g haunch
// of shape 4 or overhang of shape 5, h haunch of shape 5) into the engine's
// slots of the result file (width c, height a, height b, width d, width e,
// pile, ratio n, haunch).
Report curtain(int type, double a, double b, double c, double d, double e, double f, double g = 0, double h = 0) {
    Report rp;
    rp.head.pdt_title_txt = "DMVTEST";
    rp.gaibu.cw_type = type;
    SikCwSun& s = rp.gaibu.cw_sun;
    s.c = a, s.a = b, s.b = c, s.d = d, s.e = e, s.kui_d = f, s.n = g, s.haunch = h;
    rp.gaibu.jbu_kmen = 3.0;
    rp.gaibu.cw_kabu = -2.0;
    rp.gaibu.cw_kyori = 0.5;
    rp.kozo.kui_d[0] = 0.8;
    return rp;
}

Dmv weight_case(const char* nm, double lv, double area, double w_air, double w_wat) {
    Dmv d;
    d.nm = nm;
    d.lv = lv;
    d.val[0] = area, d.val[4] = 24.0, d.val[5] = 14.0, d.val[7] = w_air, d.val[8] = w_wat;
    d.val[10] = 5.993, d.val[11] = 0.1;
    return d;
}

void add_case(Report& rp, const Dmv& d) {
    rp.dmv.push_back(d);
    rp.kozo.n_dmv = static_cast<int>(rp.dmv.size());
}

struct Pt {
    double x, y;
};

double shoelace(const std::vector<Pt>& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return std::fabs(s) / 2;
}

struct Shape {
    const char* what;
    Report rp;
    std::vector<Pt> pts;  // worked by hand
};

std::vector<Shape> shapes() {
    return {
        // t = (2.0 - 0.8 - 2 x 0.3) / 2 = 0.3.
        {"shape 1", curtain(1, 2.0, 1.0, 1.0, 0.8, 0.3, 0.8),
         {{0, 2}, {2, 2}, {2, 1}, {1.7, 1}, {1.4, 0}, {0.6, 0}, {0.3, 1}, {0, 1}}},
        {"shape 2", curtain(2, 2.0, 1.0, 1.0, 0.8, 0.3, 0.8),
         {{0, 2}, {2, 2}, {2, 1}, {1.7, 1}, {1.4, 0}, {0.6, 0}, {0.3, 1}, {0, 1}}},
        // Raised by the pile diameter 0.8.
        {"shape 3", curtain(3, 1.5, 2.0, 0, 0, 0, 0.8), {{0, 2.8}, {1.5, 2.8}, {1.5, 0.8}, {0, 0.8}}},
        // t = (2.0 - 0.8 - 0.4) / 2 = 0.4; block 0.4 .. 1.6, haunch 0.3,
        // chamfer 0.2.
        {"shape 4",
         curtain(4, 2.0, 1.0, 1.5, 0.8, 0.2, 0.8, 0.3),
         {{0, 2.5},
          {2, 2.5},
          {2, 1.5},
          {1.9, 1.5},
          {1.6, 1.2},
          {1.6, 0.2},
          {1.4, 0},
          {0.6, 0},
          {0.4, 0.2},
          {0.4, 1.2},
          {0.1, 1.5},
          {0, 1.5}}},
        // Bottom flange 0.5 thick, top flange 0.6 thick and 2.0 wide, web
        // 1.0 high and 0.6 wide (0.7 .. 1.3), overhang 0.4, haunch 0.2.
        {"shape 5",
         curtain(5, 0.5, 0.6, 1.0, 2.0, 0.6, 0.8, 0.4, 0.2),
         {{0, 2.1},
          {2, 2.1},
          {2, 1.5},
          {1.5, 1.5},
          {1.3, 1.3},
          {1.3, 0.7},
          {1.5, 0.5},
          {1.7, 0.5},
          {1.7, 0},
          {0.3, 0},
          {0.3, 0.5},
          {0.5, 0.5},
          {0.7, 0.7},
          {0.7, 1.3},
          {0.5, 1.5},
          {0, 1.5}}},
    };
}

TEST(DmvOutline, VerticesOfEveryShape) {
    for (Shape& s : shapes()) {
        SCOPED_TRACE(s.what);
        DmvFig fig;
        set_dmv_poly(s.rp, fig);
        ASSERT_EQ(fig.dmv_pt_n, static_cast<int>(s.pts.size()));
        for (int i = 0; i < fig.dmv_pt_n; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(fig.dmv_pt_x[i], s.pts[i].x, 1e-12);
            EXPECT_NEAR(fig.dmv_pt_y[i], s.pts[i].y, 1e-12);
        }
    }
}

// The value lines of the area page, by key.
std::map<int, double> area_slots(const Lines& doc, std::string& page) {
    std::map<int, double> v;
    const auto at = std::find(doc.begin(), doc.end(), "$M1 カーテンウォール重量の算定");
    EXPECT_NE(at, doc.end());
    if (at == doc.end()) return v;
    page = *(at + 1);
    for (auto it = at + 2; it != doc.end() && it->size() > 4 && (*it)[0] != '$'; ++it)
        v[std::stoi(it->substr(0, 2))] = std::stod(it->substr(4));
    return v;
}

// The area pages, read as their formula lines print them, give the
// outline's own area less the pile: pi D^2 / 4 for a pipe, the sectional
// area itself for an H-section (no deduction for shape 3, a rectangle
// beside the pile).
TEST(DmvAreaPage, SlotsGiveTheOutlineAreaLessThePile) {
    const double pi = std::acos(-1.0);
    for (int hkui : {0, 1}) {
        for (Shape& s : shapes()) {
            SCOPED_TRACE(s.what);
            SCOPED_TRACE(hkui);
            InFolder dir;
            s.rp.hkui_sw = hkui;
            if (hkui == 1) s.rp.gaibu.cw_sun.kui_d = 0.015;  // m2
            add_case(s.rp, weight_case("H.W.L.", 1.8, 1.234, 30.0, 0.0));
            make_pdt_dmv(s.rp);
            std::string page;
            const auto v = area_slots(read_cp932_lines(dir.file("CW_05DMV.PDT")), page);
            const double f = s.rp.gaibu.cw_sun.kui_d;
            const double pile = hkui == 1 ? f : pi * f * f / 4;
            const double outline = shoelace(s.pts);
            auto at = [&v](int k) { return v.count(k) ? v.at(k) : NAN; };
            const int type = s.rp.gaibu.cw_type;
            double a;
            if (type == 3) {
                EXPECT_EQ(page, "$0  CW_DMV06.PFM");
                a = at(1) * at(2);
                EXPECT_NEAR(a, outline, 1e-3);
                EXPECT_NEAR(at(3), 1.234, 1e-9);
                continue;
            }
            const double pile_term = hkui == 1 ? at(type == 5 ? 8 : 6) : pi * std::pow(at(type == 5 ? 8 : 6), 2) / 4;
            if (type == 4) {
                EXPECT_EQ(page, "$0  CW_DMV07.PFM");
                a = at(1) * at(2) + at(3) * at(4) + 0.5 * at(5) * at(5) * 2 - 0.5 * at(8) * at(8) * 2 - pile_term;
                EXPECT_NEAR(at(7), 1.234, 1e-9);
            } else if (type == 5) {
                EXPECT_EQ(page, "$0  CW_DMV08.PFM");
                a = at(1) * at(2) + at(3) * at(4) + at(5) * at(6) + 2 * at(7) * at(7) - pile_term;
                EXPECT_NEAR(at(9), 1.234, 1e-9);
            } else {
                EXPECT_EQ(page, "$0  CW_DMV00.PFM");
                a = at(1) * at(2) + (at(3) + at(4)) / 2 * at(5) - pile_term;
                EXPECT_NEAR(at(7), 1.234, 1e-9);
            }
            EXPECT_NEAR(a, outline - pile, 2e-3);
        }
    }
}

TEST(DmvTemplates, ByteForByteForPipesAndHSections) {
    InFolder dir;
    Report rp;
    make_pfm_dmv(rp);
    for (const char* name : {"CW_DMV00.PFM", "CW_DMV03.PFM", "CW_DMV04.PFM", "CW_DMV05.PFM", "CW_DMV06.PFM",
                             "CW_DMV07.PFM", "CW_DMV08.PFM"})
        EXPECT_TRUE(report_test::matches_golden(dir, DMV_PIPE, name));
    rp.hkui_sw = 1;
    make_pfm_dmv(rp);
    for (const char* name : {"CW_DMV00.PFM", "CW_DMV07.PFM", "CW_DMV08.PFM"})
        EXPECT_TRUE(report_test::matches_golden(dir, DMV_H, name));
    // An H-section's area is taken off as one slot, not as the circle of a pipe.
    for (const char* name : {"CW_DMV00.PFM", "CW_DMV07.PFM", "CW_DMV08.PFM"})
        for (const std::string& l : read_cp932_lines(dir.file(name))) EXPECT_EQ(l.find("π"), std::string::npos) << name;
}

std::vector<int> v(std::initializer_list<int> l) { return l; }

// Shape 1 with a top width of 3.125 m: scale 2500 / 3.125 = 800 (2000 / 2
// = 1000 is larger); sheet x = 500 + trunc(800 x), bottom at y0 =
// trunc(800 x 2) + 800 = 2400, the dimension line at Yb + 200 = 2600.
TEST(DmvFigure, DimensionsOf150UnitsAreLinesAndOf151Arrows) {
    struct Case {
        double d, e;
        int x3, x4, x5, x6;
        bool arrow_e;
    };
    const Case cases[] = {
        // e = 0.1875: t = (3.125 - 1 - 0.375) / 2 = 0.875, x3 = 2.25 -> 2300,
        // x4 = 2.0625 -> 2150 (150 units), x5 = 1.0625 -> 1350, x6 = 0.875 -> 1200.
        {1.0, 0.1875, 2300, 2150, 1350, 1200, false},
        // e = 0.18875, d = 0.99875: t = 0.874375, x3 = 2.250625 -> 1800.5 ->
        // 2300, x4 = 2.061875 -> 1649.5 -> 2149 (151 units), x5 = 1.063125 ->
        // 1350, x6 = 0.874375 -> 1199.
        {0.99875, 0.18875, 2300, 2149, 1350, 1199, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        InFolder dir;
        Report rp = curtain(1, 3.125, 1.0, 1.0, c.d, c.e, 0.8);
        make_pdt_dmv(rp);
        const auto fig = parse_pzk(dir.file("ZM_DMVS.PZK"));
        // n = (trunc(800 x 2) + 1300) / 100 = 29.
        EXPECT_EQ(fig.size_line, "46  29");
        EXPECT_EQ(fig.name_line, u8s(u8"zm_dmvs.pzk     ｶｰﾃﾝｳｫｰﾙ寸法図"));
        auto find = [&fig](char kind, std::vector<int> head) {
            for (const auto& cmd : fig.of_kind(kind))
                if (std::equal(head.begin(), head.end(), cmd.v.begin())) return true;
            return false;
        };
        const int yd = 2600;
        EXPECT_EQ(find('Y', {c.x3, yd, c.x4, yd}), c.arrow_e);
        EXPECT_EQ(find('L', {c.x3, yd, c.x4, yd}), !c.arrow_e);
        EXPECT_EQ(find('Y', {c.x5, yd, c.x6, yd}), c.arrow_e);
        // The bottom width d (800 units) is always an arrow.
        EXPECT_TRUE(find('Y', {c.x4, yd, c.x5, yd}));
    }
    // The text of e (5 bytes: w = 175) does not fit 150 units: below the line.
    InFolder dir;
    Report rp = curtain(1, 3.125, 1.0, 1.0, 1.0, 0.1875, 0.8);
    make_pdt_dmv(rp);
    const auto fig = parse_pzk(dir.file("ZM_DMVS.PZK"));
    const auto e_text = fig.texts("0.188");
    ASSERT_EQ(e_text.size(), 2u);
    EXPECT_EQ(e_text[0].v, v({(2300 + 2150) / 2 - 87, 2600 + 84, 70, 70, 0, 2}));
    // The text of d fits its 800 units: above the line.
    const auto d_text = fig.texts("1.000");
    ASSERT_GE(d_text.size(), 1u);
    EXPECT_EQ(d_text[0].v, v({(2150 + 1350) / 2 - 87, 2600 - 14, 70, 70, 0, 2}));
}

TEST(DmvFigure, PileCircleOnlyForSteelPipes) {
    for (int hkui : {0, 1}) {
        SCOPED_TRACE(hkui);
        InFolder dir;
        Report rp = curtain(1, 3.125, 1.0, 1.0, 1.0, 0.1875, 0.8);
        rp.hkui_sw = hkui;
        make_pdt_dmv(rp);
        const auto fig = parse_pzk(dir.file("ZM_DMVS.PZK"));
        const auto circles = fig.of_kind('A');
        bool phi = false;
        for (const auto& k : fig.of_kind('K')) phi = phi || k.text.find(u8s(u8"φ")) != std::string::npos;
        if (hkui == 1) {
            EXPECT_TRUE(circles.empty());
            EXPECT_FALSE(phi);
            continue;
        }
        // Centre (500 + 3000) / 2 = 1750, y 2400 - trunc(800 x (1 + 1 - 0.5))
        // = 1200, radius trunc(800 x 0.8) / 2 = 320.
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].v, v({1750, 1200, 320, 2}));
        const auto dia = fig.texts(u8s(u8"φ 800"));
        ASSERT_EQ(dia.size(), 1u);
        // w = 6 x 70 / 2 = 210: 1750 - trunc(105 / 1.414) - trunc(14 / 1.414)
        // = 1750 - 74 - 9, 1200 + 74 - 9.
        EXPECT_EQ(dia[0].v, v({1667, 1265, 70, 70, 45, 2}));
    }
}

TEST(DmvFigure, ShapeFourZeroLengthDimensionsWithoutText) {
    InFolder dir;
    Report rp = curtain(4, 2.0, 1.0, 1.5, 0.8, 0.2, 0.8, 0.3);
    make_pdt_dmv(rp);
    const auto fig = parse_pzk(dir.file("ZM_DMVS.PZK"));
    // Scale min(2500 / 2, 2000 / 2.5) = 800; y0 = 2000 + 800 = 2800; the
    // bottom vertex 6 at 2800, dimension line at 3000. Vertices 4 and 5 lie
    // at x 1.6 -> 1780, vertices 8 and 9 at 0.4 -> 820.
    int zero = 0;
    for (const auto& l : fig.of_kind('L'))
        if (l.v[1] == 3000 && l.v[3] == 3000 && l.v[0] == l.v[2] && (l.v[0] == 1780 || l.v[0] == 820)) ++zero;
    EXPECT_EQ(zero, 2);
    EXPECT_TRUE(fig.texts("0.000").empty());
}

TEST(DmvChapter, ForceRowsByTideAndEarthquake) {
    InFolder dir;
    Report rp = curtain(3, 1.5, 2.0, 0, 0, 0, 0.8);
    rp.n_jisin = 1;
    rp.head.pdt_ymd[0] = 2024;
    // Tide inside the wall, exactly at its top, exactly at its bottom, and a
    // case whose weights are both zero.
    add_case(rp, weight_case("H.W.L.", 1.8, 3.0, 59.928, 34.958));
    add_case(rp, weight_case("TOP", 3.0, 3.0, 0.0, 34.958));
    add_case(rp, weight_case("BOTTOM", -2.0, 3.0, 59.928, 0.0));
    add_case(rp, weight_case("NONE", 0.5, 3.0, 0.0, 0.0));
    make_pdt_dmv(rp);
    const Lines expected = {
        "ｶｰﾃﾝｳｫｰﾙ重量の算定",
        "2024   0   0   0   0   0        DMVTEST",
        "$M1 カーテンウォール重量の算定",
        "$0  CW_DMV06.PFM",
        "01   1.500",
        "02   2.000",
        "03   3.000",
        "$0                  ZM_DMVS.PZK",
        "$M2 カーテンウォール鉛直力",
        "$0  BLANK00.PFM",
        "$R   4",
        "$M3 H.W.L.時 (+1.800m)",
        "$0  BLANK00.PFM",
        "$0  CW_DMV03.PFM",
        "00  +3.000",
        "01  +1.800",
        "02   3.000",
        "03  24.000",
        "04   59.928",
        "$0  CW_DMV04.PFM",
        "00  +1.800",
        "01  -2.000",
        "02   3.000",
        "03  14.000",
        "04   34.958",
        "$0  BLANK00.PFM",
        "$R   3",
        "$M3 TOP時 (+3.000m)",
        "$0  BLANK00.PFM",
        "$0  CW_DMV04.PFM",
        "00  +3.000",
        "01  -2.000",
        "02   3.000",
        "03  14.000",
        "04   34.958",
        "$0  BLANK00.PFM",
        "$R   3",
        "$M3 BOTTOM時 (-2.000m)",
        "$0  BLANK00.PFM",
        "$0  CW_DMV03.PFM",
        "00  +3.000",
        "01  -2.000",
        "02   3.000",
        "03  24.000",
        "04   59.928",
        "$0  BLANK00.PFM",
        "$R   2",
        "$M3 NONE時 (+0.500m)",
        "$0  BLANK00.PFM",
        "$0  BLANK00.PFM",
        "$M2 カーテンウォール水平力",
        "$0  BLANK00.PFM",
        "$0  CW_DMV05.PFM",
        "01   3.000",
        "02  24.000",
        "03  0.100",
        "04    5.993",
        "$E",
    };
    EXPECT_EQ(read_cp932_lines(dir.file("CW_05DMV.PDT")), expected);
}

TEST(DmvChapter, NoEarthquakeNoHorizontalForceNoCaseNoVerticalHeading) {
    InFolder dir;
    Report rp = curtain(1, 2.0, 1.0, 1.0, 0.8, 0.3, 0.8);
    make_pdt_dmv(rp);
    const Lines doc = read_cp932_lines(dir.file("CW_05DMV.PDT"));
    EXPECT_FALSE(has(doc, "$M2 カーテンウォール鉛直力"));
    EXPECT_FALSE(has(doc, "$M2 カーテンウォール水平力"));
    EXPECT_EQ(doc.back(), "$E");
}

TEST(DmvChapter, BadShapeOrCountStops) {
    Report rp = curtain(6, 2.0, 1.0, 1.0, 0.8, 0.3, 0.8);
    EXPECT_EXIT(make_pdt_dmv(rp), ::testing::ExitedWithCode(1), "");
    Report rp2 = curtain(1, 2.0, 1.0, 1.0, 0.8, 0.3, 0.8);
    rp2.kozo.n_dmv = 2;  // no records behind it
    EXPECT_EXIT(make_pdt_dmv(rp2), ::testing::ExitedWithCode(1), "");
}

TEST(DmvFigure, ZeroSizedOutlineTakesTheUnitScale) {
    Report rp = curtain(3, 0.0, 0.0, 0, 0, 0, 0.8);
    DmvFig fig;
    set_dmv_poly(rp, fig);
    set_dmvs_scale(rp, fig);
    EXPECT_EQ(fig.dmvs_scale, 1.0);
}

}  // namespace
