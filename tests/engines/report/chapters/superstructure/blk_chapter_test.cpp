// The superstructure weight and buoyancy chapter on hand-filled records:
// the templates byte for byte (CP932), the document's structure by method,
// earthquake and buoyancy case, and the two figures' coordinates worked by
// hand from the figure window (scale min(2500 / width, 1000 / height),
// drawing centred across 3500 units, top edge at 300).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::InFolder;
using report_test::parse_pzk;
using report_test::PzkCommand;
using report_test::read_cp932_lines;

using Lines = std::vector<std::string>;

// The approved copies of the weight tables and pages (golden/): five
// columns for the pile methods, three for the sheet-pile ones.
const char* const BLK_FIVE = "tests/engines/report/chapters/superstructure/golden/blk-five-columns";
const char* const BLK_THREE = "tests/engines/report/chapters/superstructure/golden/blk-three-columns";

bool has(const Lines& l, const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); }

// An outline 10 m wide and 2 m high whose extent starts left of point 0:
// (0,0) (9,0) (9,2) (-1,2) (-1,1) (0,1). Scale min(2500/10, 1000/2) = 250,
// x0 = (3500 - 2500) / 2 = 500, y0 = 500 + 300 = 800.
// Element 1: the rectangle 9 x 2 (centroid 4.5, 1 from point 0), weight
// 9 x 2 x 24.5 = 441.0; element 2: the nose -1..0 x 1..2 taken away
// (centroid -0.5, 1.5), weight -1 x 1 x 24.5 = -24.5; total 416.5.
Report outline_report() {
    Report rp;
    rp.head.pdt_title_txt = "BLKTEST";
    rp.kei_sw = 0;
    rp.kozo_sw = 0;
    SikKozo& k = rp.kozo;
    const double xs[] = {0, 9, 9, -1, -1, 0}, ys[] = {0, 0, 2, 2, 1, 1};
    k.jbu_n = 6;
    for (int i = 0; i < 6; ++i) k.jbu_x[i] = xs[i], k.jbu_y[i] = ys[i];
    Blk b;
    b.n = 2;
    b.kh = 0.2;
    b.sign[0] = 1, b.tri[0] = 0, b.base[0] = 9, b.height[0] = 2, b.gamma[0] = 24.5, b.w[0] = 441.0;
    b.x[0] = 4.5, b.wx[0] = 1984.5, b.zg[0] = 1.0, b.wh[0] = 88.2, b.y[0] = 1.0, b.why[0] = 88.2;
    b.sign[1] = 2, b.tri[1] = 0, b.base[1] = 1, b.height[1] = 1, b.gamma[1] = 24.5, b.w[1] = -24.5;
    b.x[1] = -0.5, b.wx[1] = 12.25, b.zg[1] = 1.5, b.wh[1] = -4.9, b.y[1] = 1.5, b.why[1] = -7.35;
    b.sum_w = 416.5, b.sum_wx = 1996.75, b.sum_wh = 83.3, b.sum_why = 80.85;
    b.nl = 1;
    b.sx[0] = 0, b.sy[0] = 1, b.ex[0] = 0, b.ey[0] = 2;
    rp.blk.assign(1, b);
    return rp;
}

// A buoyancy case whose water stands 1 m above the top (the whole outline
// submerged): one triangle element, although weight element 1 is not one.
Frk above_top_case() {
    Frk f;
    f.nm = "H.W.L.";
    f.lv = 3.0;
    f.blk.n = 1;
    f.blk.tri[0] = 1, f.blk.sign[0] = 1, f.blk.base[0] = 9, f.blk.height[0] = 2, f.blk.gamma[0] = 10.1;
    f.blk.w[0] = 90.9, f.blk.x[0] = 4.5, f.blk.wx[0] = 409.05, f.blk.zg[0] = 1.0;
    f.blk.sum_w = 90.9, f.blk.sum_wx = 409.05;
    return f;
}

void add_case(Report& rp, const Frk& f) {
    rp.frk.push_back(f);
    rp.kozo.n_frk = static_cast<int>(rp.frk.size());
}

TEST(BlkTemplates, ByteForByteWithFiveOrThreeColumns) {
    for (int kei : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(kei);
        InFolder dir;
        Report rp;
        rp.kei_sw = kei;
        make_pfm_blk(rp);
        const std::string c = kei <= 1 ? "5" : "3";
        for (const char* name : {"CW_BLK01.PFM", "CW_BLK02.PFM", "CW_BLK03.PFM", "CW_BLK05.PFM", "CW_BLK06.PFM",
                                 "CW_BLK07.PFM", "CW_BLK09.PFM", "CW_BLK10.PFM"})
            EXPECT_TRUE(report_test::matches_golden(dir, kei <= 1 ? BLK_FIVE : BLK_THREE, name));
        // The layout lines: the weight table's columns follow the method;
        // the seismic table keeps its five columns for every method.
        const struct {
            const char* name;
            std::string layout;
        } layouts[] = {{"CW_BLK01.PFM", "2," + c + ",1,0"}, {"CW_BLK02.PFM", "1," + c + ",1"},
                       {"CW_BLK03.PFM", "1," + c + ",1"},   {"CW_BLK05.PFM", "2,5,1,0"},
                       {"CW_BLK06.PFM", "1,5,1"},           {"CW_BLK07.PFM", "1,5,1"}};
        for (const auto& t : layouts) EXPECT_EQ(read_cp932_lines(dir.file(t.name)).at(1), t.layout) << t.name;
    }
}

TEST(BlkChapter, WholeDocumentWithEarthquakeAndBuoyancy) {
    InFolder dir;
    Report rp = outline_report();
    rp.n_jisin = 1;
    rp.head.pdt_ymd[0] = 2024, rp.head.pdt_ymd[1] = 5, rp.head.pdt_ymd[2] = 7;
    add_case(rp, above_top_case());
    Frk dry;
    dry.nm = "L.W.L.";
    dry.lv = -1.5;
    add_case(rp, dry);
    make_pdt_blk(rp);
    const Lines expected = {
        "壁体重量の算定",
        "2024   5   7   0   0   0        BLKTEST",
        "$M1 堤体重量・浮力の算定",
        "$1  BLANK00.PFM",
        "$M2 上部工鉛直力及びモーメント",
        "$0  BLANK00.PFM",
        "$0  CW_BLK01.PFM",
        "00         底辺 x 高さ x γ$S $Z    ",
        "$0  CW_BLK02.PFM",
        "00   1",
        "01        9.000x 2.000x 24.500",
        "02   441.000",
        "03     4.500",
        "04    1984.500",
        "$0  CW_BLK02.PFM",
        "00   2",
        "01        1.000x 1.000x 24.500",
        "02   -24.500",
        "03    -0.500",
        "04      12.250",
        "$0  CW_BLK03.PFM",
        "00   416.500",
        "01    1996.750",
        "$0  BLANK00.PFM",
        "$0                  ZM_BLKV.PZK",
        "$R   8",
        "$M2 上部工水平力及びモーメント",
        "$0  BLANK00.PFM",
        "$0  CW_BLK05.PFM",
        "$0  CW_BLK06.PFM",
        "00   1",
        "01   441.000x 0.200",
        "02      88.200",
        "03     1.000",
        "04        88.200",
        "$0  CW_BLK06.PFM",
        "00   2",
        "01   -24.500x 0.200",
        "02      -4.900",
        "03     1.500",
        "04        -7.350",
        "$0  CW_BLK07.PFM",
        "00      83.300",
        "01        80.850",
        "$0  BLANK00.PFM",
        "$M2 浮力及びモーメント",
        "$1  BLANK00.PFM",
        "$M3 H.W.L.時 (+3.000m)",
        "$0  BLANK00.PFM",
        "$0  CW_BLK01.PFM",
        "00         底辺 x 高さ x γ$Sw$Z    ",
        "$0  CW_BLK02.PFM",
        "00   1",
        "01  1/2 x 9.000x 2.000x 10.100",
        "02    90.900",
        "03     4.500",
        "04     409.050",
        "$0  CW_BLK03.PFM",
        "00    90.900",
        "01     409.050",
        "$0                  ZM_FRKV0.PZK",
        "$M3 L.W.L.時 (-1.500m)",
        "$0  BLANK00.PFM",
        "$0  CW_BLK10.PFM",
        "$E",
    };
    EXPECT_EQ(read_cp932_lines(dir.file("CW_04BLK.PDT")), expected);
    // The case without elements has no figure.
    EXPECT_FALSE(tqr::test::exists(dir.file("ZM_FRKV1.PZK")));
}

TEST(BlkChapter, HeadingsByMethodEarthquakeAndCases) {
    struct Case {
        int kei_sw, kozo_sw, n_jisin;
        bool buoyancy;
        const char* weight_head;
        const char* buoyancy_head;  // nullptr: no buoyancy part
    };
    const Case cases[] = {
        {0, 0, 1, true, "$M2 上部工鉛直力及びモーメント", "$M2 浮力及びモーメント"},
        {2, 1, 0, true, "$M2 上部工鉛直力", "$M2 浮力"},
        {3, 1, 0, true, "$M2 上部工鉛直力", "$M2 浮力"},
        {4, 1, 1, false, "$M2 上部工鉛直力", nullptr},
        // The free-standing wall by the frame method: five columns, and yet
        // the short buoyancy heading.
        {1, 1, 0, true, "$M2 上部工鉛直力及びモーメント", "$M2 浮力"},
        {0, 1, 0, true, "$M2 上部工鉛直力及びモーメント", "$M2 浮力及びモーメント"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight_head);
        SCOPED_TRACE(c.kei_sw);
        InFolder dir;
        Report rp = outline_report();
        rp.kei_sw = c.kei_sw, rp.kozo_sw = c.kozo_sw, rp.n_jisin = c.n_jisin;
        if (c.buoyancy) add_case(rp, above_top_case());
        make_pdt_blk(rp);
        const Lines doc = read_cp932_lines(dir.file("CW_04BLK.PDT"));
        EXPECT_TRUE(has(doc, c.weight_head));
        EXPECT_EQ(has(doc, "$R   8"), c.n_jisin > 0);
        EXPECT_EQ(has(doc, "$0  CW_BLK05.PFM"), c.n_jisin > 0);
        const auto fig = std::find(doc.begin(), doc.end(), "$0                  ZM_BLKV.PZK");
        ASSERT_NE(fig, doc.end());
        if (c.buoyancy_head != nullptr) {
            EXPECT_TRUE(has(doc, c.buoyancy_head));
            // Without earthquake the buoyancy follows the weight figure directly.
            if (c.n_jisin == 0) {
                EXPECT_EQ(*(fig + 1), c.buoyancy_head);
            }
        } else {
            EXPECT_EQ(std::count(doc.begin(), doc.end(), "$1  BLANK00.PFM"), 1);
            EXPECT_EQ(doc.back(), "$E");
            EXPECT_EQ(*(doc.end() - 2), "$0  BLANK00.PFM");
        }
    }
}

TEST(BlkChapter, TheEleventhCaseHasATwoDigitFigureName) {
    InFolder dir;
    Report rp = outline_report();
    for (int i = 0; i < 11; ++i) add_case(rp, above_top_case());
    make_pdt_blk(rp);
    const Lines doc = read_cp932_lines(dir.file("CW_04BLK.PDT"));
    EXPECT_TRUE(has(doc, "$0                  ZM_FRKV9.PZK"));
    EXPECT_TRUE(has(doc, "$0                  ZM_FRKV10.PZK"));
    EXPECT_EQ(parse_pzk(dir.file("ZM_FRKV10.PZK")).name_line, "ZM_FRKV10.PZK");
}

std::vector<int> v(std::initializer_list<int> l) { return l; }

TEST(BlkFigures, WeightFigureNumbersSitInTheirElements) {
    InFolder dir;
    Report rp = outline_report();
    make_pdt_blk(rp);
    const auto fig = parse_pzk(dir.file("ZM_BLKV.PZK"));
    EXPECT_EQ(fig.name_line, "zm_blkv.pzk");
    // n = (trunc(2 x 250) + 600) / 100 = 11.
    EXPECT_EQ(fig.size_line, "46  11");
    const auto lines = fig.of_kind('L');
    ASSERT_EQ(lines.size(), 7u);
    // Point 0 (0,0): 500 + 250 x 1 = 750, 800; point 1 (9,0): 3000, 800.
    EXPECT_EQ(lines[0].v, v({750, 800, 3000, 800, 0, 2}));
    // The last edge closes the outline: (0,1) -> (0,0).
    EXPECT_EQ(lines[5].v, v({750, 550, 750, 800, 0, 2}));
    // The division line (0,1)-(0,2), hidden-edge type.
    EXPECT_EQ(lines[6].v, v({750, 550, 750, 300, 1, 2}));
    // Element 1 at point 0 + (4.5, 1): x 500 + 250 x 5.5 = 1875, y 800 - 250
    // = 550; the text starts 12 left and 25 below. Element 2, the nose, at
    // point 0 + (-0.5, 1.5): 500 + 125 = 625, 800 - 375 = 425, inside the
    // nose (x 500 to 750), not at 375 left of the drawing.
    const auto one = fig.texts("1"), two = fig.texts("2");
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(one[0].v, v({1863, 575, 50, 50, 0, 2}));
    EXPECT_EQ(two[0].v, v({613, 450, 50, 50, 0, 2}));
}

TEST(BlkFigures, TwoDigitNumbersShiftTwentyFiveUnits) {
    InFolder dir;
    Report rp = outline_report();
    Blk& b = rp.blk[0];
    b.n = 10;
    for (int i = 0; i < 10; ++i) b.x[i] = 4.5, b.zg[i] = 1.0;
    make_pdt_blk(rp);
    const auto fig = parse_pzk(dir.file("ZM_BLKV.PZK"));
    ASSERT_EQ(fig.texts("9").size(), 1u);
    ASSERT_EQ(fig.texts("10").size(), 1u);
    EXPECT_EQ(fig.texts("9")[0].v[0], 1875 - 12);   // 1 x 25 / 2
    EXPECT_EQ(fig.texts("10")[0].v[0], 1875 - 25);  // 2 x 25 / 2
}

TEST(BlkFigures, BuoyancyFigureKeepsTheWeightScale) {
    InFolder dir;
    Report rp = outline_report();
    add_case(rp, above_top_case());
    make_pdt_blk(rp);
    const auto fig = parse_pzk(dir.file("ZM_FRKV0.PZK"));
    EXPECT_EQ(fig.name_line, "ZM_FRKV0.PZK");
    // The range takes in the water at 3.0: y0 = trunc(3 x 250) + 300 = 1050,
    // n = (750 + 600) / 100 = 13; x0 stays 500.
    EXPECT_EQ(fig.size_line, "46  13");
    const auto lines = fig.of_kind('L');
    ASSERT_GE(lines.size(), 7u);
    // The same edge as in the weight figure, 2250 units long: same scale.
    EXPECT_EQ(lines[0].v, v({750, 1050, 3000, 1050, 0, 2}));
    // The element number, from the case's own centroid: 1875 - 12, 1050 - 250 + 25.
    ASSERT_EQ(fig.texts("1").size(), 1u);
    EXPECT_EQ(fig.texts("1")[0].v, v({1863, 825, 50, 50, 0, 2}));
    // The water line at y 1050 - 750 = 300 from x0 - 200 to xr = 500 + 2500 + 590.
    EXPECT_EQ(lines[6].v, v({300, 300, 3590, 300, 0, 2}));
    const auto level = fig.texts("+3.000");
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].v, v({3590 - 210, 300 - 12, 60, 60, 0, 2}));
    // The water-level mark hangs from (xr - 315, Y): its first stroke.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7].v[0], 3590 - 315);
    EXPECT_EQ(lines[7].v[1], 300);
}

TEST(BlkFigures, FlatOrEmptyOutlineDrawsWithoutDividing) {
    struct Case {
        int n;
        double ys[3];
    };
    // A flat outline of three points, two points, no points.
    for (const Case& c : {Case{3, {0, 0, 0}}, Case{2, {0, 0, 0}}, Case{0, {0, 0, 0}}}) {
        SCOPED_TRACE(c.n);
        Report rp = outline_report();
        rp.kozo.jbu_n = c.n;
        for (int i = 0; i < c.n; ++i) rp.kozo.jbu_x[i] = i, rp.kozo.jbu_y[i] = c.ys[i];
        get_blk_range(rp, 0, 0);
        set_blk_scale(rp, 0);
        EXPECT_EQ(rp.zm_scale, 1.0);
        InFolder dir;
        make_pdt_blk(rp);
        const auto fig = parse_pzk(dir.file("ZM_BLKV.PZK"));
        // Fewer than three points: no outline edge at all.
        const size_t edges = c.n >= 3 ? 3u : 0u;
        EXPECT_EQ(fig.of_kind('L').size(), edges + 1);  // and the division line
    }
}

TEST(BlkChapter, CountsBeyondTheRecordsStop) {
    Report rp = outline_report();
    rp.blk[0].n = SIK_BLK_MAX + 1;
    EXPECT_EXIT(make_pdt_blk(rp), ::testing::ExitedWithCode(1), "");
    Report rp2 = outline_report();
    rp2.kozo.n_frk = 1;  // no record behind it
    EXPECT_EXIT(make_pdt_blk(rp2), ::testing::ExitedWithCode(1), "");
}

TEST(BlkChapter, TwoRunsWriteTheSameBytes) {
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
        InFolder dir;
        Report rp = outline_report();
        rp.n_jisin = 1;
        add_case(rp, above_top_case());
        make_pfm_blk(rp);
        make_pdt_blk(rp);
        std::vector<std::string> files;
        for (const char* n : {"CW_04BLK.PDT", "ZM_BLKV.PZK", "ZM_FRKV0.PZK", "CW_BLK01.PFM", "CW_BLK05.PFM"})
            files.push_back(dir.get(n));
        if (run == 0) {
            first = files;
        } else {
            EXPECT_EQ(files, first);
        }
    }
}

}  // namespace
