// The ground-coefficient charts and their section on hand-filled records:
// the worked example of the kc chart, the grid, the titles, when the design
// point is drawn, and the table below each chart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "kokn.h"
#include "support/chapter_harness.h"
#include "support/figure_geometry.h"

namespace {

using report_test::InFolder;
using report_test::PzkCommand;
using report_test::PzkFile;
using report_test::Rect;
using report_test::parse_pzk;
using report_test::read_cp932_lines;
using tqr::test::u8s;
using Lines = std::vector<std::string>;

// One free-standing row on ground of the method, the first case's record
// with N, its rate and the coefficient.
Report ground(int kei_sw, int cs_sw, double n, double rate, double k, int rows = 1) {
    Report rp;
    rp.kei_sw = kei_sw;
    rp.kozo_sw = 1;
    rp.kui_hon = rows;
    rp.n_case = 1;
    rp.gaibu.cs_sw = cs_sw;
    rp.kkn_kui.assign(1, std::vector<KknKui>(rows));
    for (KknKui& r : rp.kkn_kui[0]) r.n_c = n, r.n_rate = rate, r.kcs = k;
    rp.dst.assign(2, Dst{});
    rp.kub.assign(rows, Kub{});
    for (int r = 0; r < rows; ++r) {
        rp.dst[r].n = 2;
        rp.dst[r].el[0] = -10.5;
        rp.kub[r].n = 2;
        rp.kub[r].btm = {-14.0, -30.25};
    }
    return rp;
}

std::vector<int> ints(std::initializer_list<int> v) { return v; }

const PzkCommand* text_at(const PzkFile& f, const std::string& text) {
    for (const PzkCommand& c : f.cmds)
        if (c.kind == 'K' && c.text == text) return &c;
    return nullptr;
}

// The design point's text: the only text that starts with "(".
const PzkCommand* point_text(const PzkFile& f) {
    for (const PzkCommand& c : f.cmds)
        if (c.kind == 'K' && !c.text.empty() && c.text[0] == '(') return &c;
    return nullptr;
}

// Grid lines: vertical from the bottom (2700) to the top (200) edge,
// horizontal from x of xmin to 3000.
std::vector<PzkCommand> vertical_lines(const PzkFile& f) {
    std::vector<PzkCommand> v;
    for (const PzkCommand& c : f.of_kind('L'))
        if (c.v[0] == c.v[2] && c.v[1] == 2700 && c.v[3] == 200) v.push_back(c);
    return v;
}
std::vector<PzkCommand> horizontal_lines(const PzkFile& f, int x0) {
    std::vector<PzkCommand> v;
    for (const PzkCommand& c : f.of_kind('L'))
        if (c.v[1] == c.v[3] && c.v[0] == x0 && c.v[2] == 3000) v.push_back(c);
    return v;
}

TEST(KoknChart, WorkedExampleOfTheKcChart) {
    InFolder dir;
    const Report rp = ground(3, 1, 1.0, 0.0, 520.0);
    EXPECT_EQ(make_ws_kc(rp, 0, 0), "WS_KC000.PZK");
    const PzkFile f = parse_pzk(dir.file("WS_KC000.PZK"));
    EXPECT_EQ(f.name_line, u8s(u8"WS_KC000.PZK  横抵抗係数表"));
    EXPECT_EQ(f.size_line, "46  29");
    // Hand: sx = 2700 / (2 - log 0.5) = 1173.388, sy = -2500 / (log 20000 - 2)
    // = -1086.470; N = 1: 300 + 0.30103 x 1173.388 = 653.2; kc = 520:
    // 2700 - 0.71600 x 1086.470 = 1922.1.
    const auto lines = f.of_kind('L');
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].v, ints({653, 2700, 653, 1922, 0, 3}));
    EXPECT_EQ(lines.back().v, ints({300, 1922, 653, 1922, 0, 3}));
    // The point lies on the grid line of N = 1 and on the relation line, so
    // its text stands above the top edge (200 - 60 x 0.25 = 185), centred
    // over x 653.2: 653.2 - 11 x 60 / 2 / 2 = 488.2.
    const PzkCommand* pt = point_text(f);
    ASSERT_NE(pt, nullptr);
    EXPECT_EQ(pt->text, "(1.0,520.0)");
    EXPECT_EQ(pt->v, ints({488, 185, 60, 60, 0, 2}));
    // Grid labels: "1" centred under x 653 (653 - 60 x 0.5 x 1 x 0.5 = 638,
    // 2700 + 60 + 15); "10\U2" (5 bytes) left of x 300: 300 - 150 - 15.
    const PzkCommand* one = text_at(f, "1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->v, ints({638, 2775, 60, 60, 0, 2}));
    const PzkCommand* hundred = text_at(f, "10\\U2");
    ASSERT_NE(hundred, nullptr);
    EXPECT_EQ(hundred->v, ints({135, 2730, 60, 60, 0, 2}));
    // The relation line (1, 520) to (100, 8400): 8400 at 2700 - 1.92428 x
    // 1086.470 = 609.3.
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const PzkCommand& c) { return c.v == ints({653, 1922, 3000, 609, 0, 3}); }),
              lines.end());
}

TEST(KoknChart, GridLinesWithHeavyOuterEdges) {
    struct Case {
        int kei_sw;
        int x0;
        size_t n_vert, n_horz;
        std::vector<int> some_x;  // hand: 300 + log(v / 0.5) x 1173.388 (ks: 500 + log(v / 0.3) x 990.931)
    };
    const Case cases[] = {
        {3, 300, 24, 20, {300, 392, 653, 1006, 1826, 2179, 3000}},  // 0.5, 0.6, 1, 2, 10, 20, 100
        {4, 500, 26, 21, {500, 623, 1018, 1316, 2009, 2307, 3000}},  // 0.3, 0.4, 1, 2, 10, 20, 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kei_sw);
        InFolder dir;
        const Report rp = ground(c.kei_sw, 0, 0.0, 0.0, 0.0);
        const std::string name = c.kei_sw == 3 ? make_ws_kc(rp, 0, 0) : make_ws_ks(rp, 0, 0);
        const PzkFile f = parse_pzk(dir.file(name));
        const auto vert = vertical_lines(f);
        const auto horz = horizontal_lines(f, c.x0);
        ASSERT_EQ(vert.size(), c.n_vert);
        ASSERT_EQ(horz.size(), c.n_horz);
        for (int x : c.some_x) {
            EXPECT_NE(std::find_if(vert.begin(), vert.end(), [x](const PzkCommand& l) { return l.v[0] == x; }),
                      vert.end())
                << x;
        }
        for (size_t i = 0; i < vert.size(); ++i)
            EXPECT_EQ(vert[i].v[5], i == 0 || i + 1 == vert.size() ? 3 : 2) << "vertical " << i;
        for (size_t i = 0; i < horz.size(); ++i)
            EXPECT_EQ(horz[i].v[5], i == 0 || i + 1 == horz.size() ? 3 : 2) << "horizontal " << i;
        EXPECT_EQ(horz.front().v[1], 2700);
        EXPECT_EQ(horz.back().v[1], 200);
        // Labels of the decades on both axes.
        for (const char* t : {"1", "10", "100", "10\\U2", "10\\U3", "10\\U4"}) EXPECT_NE(text_at(f, t), nullptr) << t;
    }
}

TEST(KoknChart, AxisTitles) {
    InFolder dir;
    const PzkFile kc = parse_pzk(dir.file(make_ws_kc(ground(3, 0, 0, 0, 0), 0, 0)));
    const PzkFile ks = parse_pzk(dir.file(make_ws_ks(ground(4, 0, 0, 0, 0), 0, 0)));
    // Abscissa: (x of xmin + 3000) / 2 less half a character per byte pair
    // (kc "N  値", 5 bytes: 70; ks "N値の増加率", 11 bytes: 175), 2700 + 100 +
    // 70; ordinate: x of xmin - 70 x 0.5 x 5, (200 + 2700) / 2 - 70.
    const PzkCommand* n_kc = text_at(kc, u8s(u8"N  値"));
    const PzkCommand* n_ks = text_at(ks, u8s(u8"N値の増加率"));
    ASSERT_TRUE(n_kc && n_ks);
    EXPECT_EQ(n_kc->v, ints({1580, 2870, 70, 70, 0, 2}));
    EXPECT_EQ(n_ks->v, ints({1575, 2870, 70, 70, 0, 2}));
    const PzkCommand* y_kc = text_at(kc, "k\\Dc(kN/m\\U2\\U.\\U5)");
    const PzkCommand* y_ks = text_at(ks, "k\\Ds(kN/m\\U3\\U.\\U5)");
    ASSERT_TRUE(y_kc && y_ks);
    EXPECT_EQ(y_kc->v, ints({125, 1380, 70, 70, 90, 2}));
    EXPECT_EQ(y_ks->v, ints({325, 1380, 70, 70, 90, 2}));
    // The rate is named in words: no bar over an N that would read as a mean.
    EXPECT_EQ(text_at(ks, u8s(u8"N  値")), nullptr);
    // The three relation lines of the ks chart, hand: 500 + log(0.5 / 0.3) x
    // 990.931 = 719.8; 2700 - log(550 / 100) x 1009.236 = 1952.8, and so on.
    const auto ls = ks.of_kind('L');
    for (const auto& want : {ints({719, 1952, 3000, 566, 0, 3}), ints({719, 1736, 3000, 316, 0, 3}),
                             ints({719, 2218, 3000, 796, 0, 3})}) {
        EXPECT_NE(std::find_if(ls.begin(), ls.end(), [&](const PzkCommand& c) { return c.v == want; }), ls.end());
    }
}

TEST(KoknChart, WhenTheDesignPointIsDrawn) {
    struct Case {
        int kei_sw, cs_sw;
        double n, rate, k;
        const char* text;  // nullptr: no point
    };
    const Case cases[] = {
        {3, 1, 0.5, 0, 520.0, "(0.5,520.0)"},   // the abscissa's ends still draw
        {3, 1, 100.0, 0, 8400.0, "(100.0,8400.0)"},
        {3, 1, 0.4, 0, 520.0, nullptr},         // left of the chart
        {3, 0, 1.0, 0, 520.0, nullptr},         // given directly
        {3, 2, 1.0, 2.0, 520.0, nullptr},       // from the rate: not this chart
        {4, 2, 0, 2.5, 3000.0, "(2.50,3000.0)"},
        {4, 2, 0, 0.3, 300.0, "(0.30,300.0)"},
        {4, 2, 0, 0.29, 300.0, nullptr},
        {4, 1, 15.0, 2.5, 3000.0, nullptr},     // from N: not this chart
        {4, 3, 15.0, 2.5, 3000.0, nullptr},     // no such way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kei_sw << " cs_sw " << c.cs_sw << " " << c.n << " " << c.rate);
        InFolder dir;
        const Report rp = ground(c.kei_sw, c.cs_sw, c.n, c.rate, c.k);
        const PzkFile f = parse_pzk(dir.file(c.kei_sw == 3 ? make_ws_kc(rp, 0, 0) : make_ws_ks(rp, 0, 0)));
        const PzkCommand* pt = point_text(f);
        if (c.text == nullptr) {
            EXPECT_EQ(pt, nullptr);
        } else {
            ASSERT_NE(pt, nullptr);
            EXPECT_EQ(pt->text, c.text);
        }
    }
    // ks: rate 2.5, ks 3000, hand: 500 + log(2.5 / 0.3) x 990.931 = 1412.5,
    // 2700 - log 30 x 1009.236 = 1209.2: the design lines end there.
    InFolder dir;
    const PzkFile f = parse_pzk(dir.file(make_ws_ks(ground(4, 2, 0, 2.5, 3000.0), 0, 0)));
    const auto lines = f.of_kind('L');
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].v, ints({1412, 2700, 1412, 1209, 0, 3}));
    EXPECT_EQ(lines.back().v, ints({500, 1209, 1412, 1209, 0, 3}));
}

// The characters of a text at angle 0 from (x, y): up from its base line by
// its height, half a size wide per byte.
Rect text_box(const PzkCommand& k) {
    const double w = static_cast<double>(k.text.size()) * k.v[2] / 2.0;
    return {double(k.v[0]), double(k.v[1] - k.v[3]), k.v[0] + w, double(k.v[1])};
}

// Whether the line runs through the characters: within a tenth of a size of
// the text's ends it reads as a sign and counts; along its base line or its
// top, within a twentieth of a size, it does not.
bool crosses(const PzkCommand& line, const Rect& r, double size) {
    return report_test::passes_through(
        line, {r.left - 0.1 * size, r.top + 0.05 * size, r.right + 0.1 * size, r.bottom - 0.05 * size});
}

TEST(KoknChart, TheDesignPointsTextStandsClearOfTheGrid) {
    // Hand: the point's sheet x as above; its text (width bytes x 30) centred
    // over it, kept over the chart (300 or 500 to 3000), its base line 15
    // above the top edge at 200. The grid's widest gap (1 to 2 or 10 to 20:
    // 0.30103 x 1173.388 = 353.2 on the kc chart) is narrower than the texts.
    struct Case {
        int kei_sw, cs_sw;
        double n, rate, k;
        const char* text;
        int x;
    };
    const Case cases[] = {
        // 300 + log(7.6 / 0.5) x 1173.388 = 1686.8; 12 bytes: 1686.8 - 180.
        {3, 1, 7.6, 0, 1770.7, "(7.6,1770.7)", 1506},
        // 0.5 at 300: 300 - 165 lies left of the chart.
        {3, 1, 0.5, 0, 520.0, "(0.5,520.0)", 300},
        // 100 at 3000: 14 bytes end at the right edge, 3000 - 420.
        {3, 1, 100.0, 0, 8400.0, "(100.0,8400.0)", 2580},
        // 500 + log(3 / 0.3) x 990.931 = 1490.9; 13 bytes: 1490.9 - 195.
        {4, 2, 0, 3.0, 1602.8, "(3.00,1602.8)", 1295},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InFolder dir;
        const Report rp = ground(c.kei_sw, c.cs_sw, c.n, c.rate, c.k);
        const PzkFile f = parse_pzk(dir.file(c.kei_sw == 3 ? make_ws_kc(rp, 0, 0) : make_ws_ks(rp, 0, 0)));
        const PzkCommand* pt = point_text(f);
        ASSERT_NE(pt, nullptr);
        EXPECT_EQ(pt->text, c.text);
        EXPECT_EQ(pt->v, ints({c.x, 185, 60, 60, 0, 2}));
        const Rect box = text_box(*pt);
        for (const PzkCommand& l : f.of_kind('L'))
            EXPECT_FALSE(crosses(l, box, 60)) << l.v[0] << " " << l.v[1] << " " << l.v[2] << " " << l.v[3];
        for (const PzkCommand& t : f.of_kind('K')) {
            if ((t.v == pt->v && t.text == pt->text) || t.v[4] != 0) continue;
            const Rect o = text_box(t);
            EXPECT_FALSE(std::min(o.right, box.right) > std::max(o.left, box.left) &&
                         std::min(o.bottom, box.bottom) > std::max(o.top, box.top))
                << t.text;
        }
    }
}

TEST(KoknChart, ACoefficientOffTheOrdinateIsNotedNotDrawn) {
    for (double k : {25000.0, 50.0, 0.0}) {
        SCOPED_TRACE(k);
        InFolder dir;
        make_ws_kc(ground(3, 1, 1.0, 0.0, k), 0, 0);
        const PzkFile f = parse_pzk(dir.file("WS_KC000.PZK"));
        EXPECT_EQ(point_text(f), nullptr);
        const Lines raw = report_test::read_lines(dir.file("WS_KC000.PZK"));
        EXPECT_EQ(std::count(raw.begin(), raw.end(), u8s(u8"# 横抵抗係数が縦軸の範囲外のため設計点なし")), 1);
    }
}

// The section in a document of its own.
Lines section(const Report& rp, const InFolder& dir) {
    const std::string path = dir.file("DOC.PDT");
    FILE* fp = rep_create(path.c_str());
    put_khkskc(rp, fp);
    rep_close(fp, path.c_str());
    return read_cp932_lines(path);
}

TEST(KoknChart, SectionOfOneRowPerGroundType) {
    InFolder dir;
    EXPECT_EQ(section(ground(3, 1, 15.0, 0.0, 2646.1), dir),
              (Lines{"$M1 横抵抗定数の算出(kc)", "$1  BLANK00.PFM", "$0                  WS_KC000.PZK",
                     "$0  KHKSKC1.PFM", "00  N        値", "01  k$Sc$Z", "02  (kN/m$U2.5$Z)",
                     "$0  KHKSKC2.PFM", "01  -10.500～-30.250", "02          15.0", "04        2646.1"}));
    EXPECT_EQ(section(ground(4, 2, 15.0, 0.5, 550.0), dir),
              (Lines{"$M1 横抵抗定数の算出(ks)", "$1  BLANK00.PFM", "$0                  WS_KS000.PZK",
                     "$0  KHKSKC1.PFM", "00  N値の増加率", "01  k$Ss$Z", "02  (kN/m$U3.5$Z)",
                     "$0  KHKSKC2.PFM", "01  -10.500～-30.250", "02           0.5", "04         550.0"}));
}

TEST(KoknChart, SectionValueOfTheAbscissa) {
    struct Case {
        int kei_sw, cs_sw;
        const char* line;
    };
    // A coefficient given directly has no N behind it; the value of N or
    // the rate shows even where the chart draws no point.
    const Case cases[] = {{3, 0, "02  ──────"}, {4, 0, "02  ──────"}, {3, 2, "02          12.0"},
                          {4, 1, "02           0.4"}};
    for (const Case& c : cases) {
        InFolder dir;
        const Lines doc = section(ground(c.kei_sw, c.cs_sw, 12.0, 0.4, 900.0), dir);
        ASSERT_EQ(doc.size(), 11u);
        EXPECT_EQ(doc[9], c.line) << c.kei_sw << " " << c.cs_sw;
        EXPECT_EQ(doc[10], "04         900.0");
    }
}

TEST(KoknChart, TwoRowsGiveTwoChartsEachWithItsTable) {
    InFolder dir;
    Report rp = ground(3, 1, 4.0, 0.0, 1200.0, 2);
    rp.kkn_kui[0][1].n_c = 8.0;
    const Lines doc = section(rp, dir);
    const auto at = [&](const std::string& l) { return std::find(doc.begin(), doc.end(), l) - doc.begin(); };
    const auto first = at("$0                  WS_KC000.PZK");
    const auto second = at("$0                  WS_KC001.PZK");
    ASSERT_LT(first, second);
    ASSERT_LT(second, static_cast<long>(doc.size()));
    EXPECT_EQ(doc[first + 1], "$0  KHKSKC1.PFM");
    EXPECT_EQ(doc[first + 7], "02           4.0");
    EXPECT_EQ(doc[second + 1], "$0  KHKSKC1.PFM");
    EXPECT_EQ(doc[second + 7], "02           8.0");
    // Each chart shows its own row's point.
    EXPECT_EQ(point_text(parse_pzk(dir.file("WS_KC000.PZK")))->text, "(4.0,1200.0)");
    EXPECT_EQ(point_text(parse_pzk(dir.file("WS_KC001.PZK")))->text, "(8.0,1200.0)");
}

}  // namespace
