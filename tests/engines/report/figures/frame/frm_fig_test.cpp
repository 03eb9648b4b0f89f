// The frame figures on hand-filled frames: the title, the fit of the model,
// the supports, node and member numbers, the shift, and the moment curves
// with their interpolation and the scale of the whole run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frm_fig.h"
#include "kernel/report_test_util.h"
#include "support/chapter_harness.h"

namespace {

using tqr::test::u8s;
using report_test::InFolder;
using report_test::PzkCommand;
using report_test::PzkFile;

// A vertical pile of one row from (0, 0) down to (0, -depth), one member.
Report one_pile(double depth) {
    Report rp;
    rp.kui_hon = 1;
    rp.kua.resize(1);
    rp.frm_nn = 2;
    rp.frm_node = {{0.0, 0.0, 3}, {0.0, -depth, 0}};
    rp.frm_nm = 1;
    rp.frm_mem = {{0, 1, 2.0e8, 0.03, 0.002}};
    return rp;
}

// Moments of one case along the row from (0, 0) to (0, -depth).
FrmRes row_result(const std::vector<double>& s, const std::vector<double>& m, double depth) {
    FrmRes r;
    r.x1 = 0.0, r.y1 = 0.0, r.x2 = 0.0, r.y2 = -depth;
    r.n = static_cast<int>(s.size());
    r.s = s;
    r.mom = m;
    r.res2 = r.res3 = r.sen = std::vector<double>(s.size(), 0.0);
    return r;
}

PzkFile draw(Report& rp, int mode, bool moment, int kcase = 0) {
    InFolder dir;
    FILE* fp = rep_create("T.PZK");
    std::fprintf(fp, "T.PZK\n46  64\n");
    set_frm_scale(rp);
    draw_frm_model(rp, fp, mode, false);
    if (moment) draw_frm_moment(rp, fp, kcase, 2, false);
    rep_close(fp, "T");
    return report_test::parse_pzk(dir.file("T.PZK"));
}

std::vector<PzkCommand> pen(const PzkFile& f, int p) {
    std::vector<PzkCommand> out;
    for (const PzkCommand& c : f.of_kind('L'))
        if (c.v.size() == 6 && c.v[5] == p) out.push_back(c);
    return out;
}

TEST(FrmTitle, FrameBandAndCaseTitle) {
    Report rp;
    Kuh k;
    k.nm = "H.W.L", k.lv = 1.5, k.jisin = 1, k.kind = 2;
    rp.kuh = {k};
    InFolder dir;
    FILE* fp = rep_create("T.PZK");
    draw_frm_title(rp, fp, -1, 0);
    draw_frm_title(rp, fp, 0, 0);
    draw_frm_title(rp, fp, 0, 1);
    rep_close(fp, "T");
    const auto lines = report_test::read_lines(dir.file("T.PZK"));
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "L  100  300 4000  300 0 3");
    EXPECT_EQ(lines[3], "L  100 6200  100  300 0 3");
    EXPECT_EQ(lines[4], "L  100  500 4000  500 0 3");
    EXPECT_EQ(lines[5], "K  300  460  120  120    0 2");
    EXPECT_EQ(lines[6], u8s(u8"解析モデル図"));
    EXPECT_EQ(lines[13], u8s(u8"モーメント図  地震時  H.W.L( +1.500m)  港内側から作用"));
    EXPECT_EQ(lines[20], u8s(u8"荷重図  地震時  H.W.L( +1.500m)  港内側から作用"));
}

TEST(FrmScale, FitsTheNodesIntoTheArea) {
    // hand: width 10 m, height 20 m: min(3200 / 10, 4700 / 20) = min(320, 235) = 235
    Report rp;
    rp.frm_nn = 3;
    rp.frm_node = {{-4.0, 2.0, 3}, {6.0, -18.0, 0}, {1.0, 0.0, 3}};
    set_frm_scale(rp);
    EXPECT_DOUBLE_EQ(rp.dan_model.dan_scale, 235.0);
    EXPECT_DOUBLE_EQ(rp.dan_model.dan_xmin, -4.0);
    EXPECT_DOUBLE_EQ(rp.dan_model.dan_ymax, 2.0);
    EXPECT_EQ(rp.zm_cs1, 70);
    EXPECT_EQ(rp.zm_cs2, 60);
    // hand: width 40 m, height 5 m: min(80, 940) = 80
    rp.frm_node = {{0.0, 0.0, 3}, {40.0, -5.0, 0}, {1.0, 0.0, 3}};
    set_frm_scale(rp);
    EXPECT_DOUBLE_EQ(rp.dan_model.dan_scale, 80.0);
}

TEST(FrmModel, SupportSymbolPerCode) {
    // The lower node at sheet (1900, 6000): hand X0 = 1900 - 0, Y = 6000 - 0.
    struct Case {
        int code;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {3, {"A 1900 6000 15 2"}},
        {1, {"L 1900 6000 1880 6035 0 2", "L 1900 6000 1920 6035 0 2", "L 1880 6035 1920 6035 0 2"}},
        {0,
         {"L 1880 6000 1920 6000 0 2", "L 1885 6000 1875 6026 0 2", "L 1895 6000 1885 6026 0 2",
          "L 1905 6000 1895 6026 0 2", "L 1915 6000 1905 6026 0 2"}},
        {7, {}},
    };
    for (const Case& c : cases) {
        Report rp = one_pile(10.0);
        rp.frm_node[0].code = 9;  // no symbol at the head
        rp.frm_node[1].code = c.code;
        InFolder dir;
        FILE* fp = rep_create("T.PZK");
        set_frm_scale(rp);
        draw_frm_model(rp, fp, 2, false);
        rep_close(fp, "T");
        auto lines = report_test::read_lines(dir.file("T.PZK"));
        ASSERT_GE(lines.size(), 1u);
        EXPECT_EQ(lines[0], "L 1900 1300 1900 6000 0 2");  // hand: 6000 - 10 x 470
        lines.erase(lines.begin());
        EXPECT_EQ(lines, c.lines) << c.code;
    }
}

TEST(FrmModel, NodeAndMemberNumbers) {
    // 100 members down a vertical pile: a label "(10)" is four characters,
    // "(100)" five, shifted left by as many half characters (35 units) and
    // 15 more, so that the label ends clear of the member's line.
    Report rp;
    rp.kui_hon = 1;
    rp.kua.resize(1);
    rp.frm_nn = 101;
    for (int i = 0; i <= 100; ++i) rp.frm_node.push_back({0.0, -1.0 * i, 3});
    rp.frm_nm = 100;
    for (int i = 0; i < 100; ++i) rp.frm_mem.push_back({i, i + 1, 1.0, 1.0, 1.0});
    const PzkFile f = draw(rp, 0, false);
    // hand: scale 4700 / 100 = 47; member i from Y 1300 + 47 i to 1347 + 47 i;
    // midpoint Y = (2600 + 94 i + 47) / 2.
    auto label_at = [&](const std::string& t) {
        const auto ks = f.texts(t);
        return ks.empty() ? std::vector<int>{} : std::vector<int>{ks[0].v[0], ks[0].v[1]};
    };
    EXPECT_EQ(label_at("(9)"), (std::vector<int>{1900 - 3 * 35 - 15, (1300 + 47 * 8 + 1300 + 47 * 9) / 2 + 35}));
    EXPECT_EQ(label_at("(10)"), (std::vector<int>{1900 - 4 * 35 - 15, (1300 + 47 * 9 + 1300 + 47 * 10) / 2 + 35}));
    EXPECT_EQ(label_at("(100)"), (std::vector<int>{1900 - 5 * 35 - 15, (1300 + 47 * 99 + 1300 + 47 * 100) / 2 + 35}));
    // Node 2 ends member 1 and starts member 2: numbered once (twice at one
    // place once read as a crowd on the deck), 25 right of and 20 above the
    // node, clear of its support circle (r 15).
    const auto twos = f.texts("2");
    ASSERT_EQ(twos.size(), 1u);
    EXPECT_EQ(twos[0].v, (std::vector<int>{1925, 1327, 70, 70, 0, 2}));
}

TEST(FrmModel, LevelMemberLabelAndCoincidentEnds) {
    // A level member (angle 0) gets its label centred under it, clear of its
    // line: x = mid - 3 x 17 (half its three half-width characters), y = the
    // line + 70 + 15.
    Report rp;
    rp.kui_hon = 1;
    rp.kua.resize(1);
    rp.frm_nn = 3;
    rp.frm_node = {{0.0, 0.0, 3}, {10.0, 0.0, 3}, {10.0, 0.0, 3}};
    rp.frm_nm = 2;
    rp.frm_mem = {{0, 1, 1.0, 1.0, 1.0}, {1, 2, 1.0, 1.0, 1.0}};
    const PzkFile f = draw(rp, 0, false);
    // hand: scale 3200 / 10 = 320; X0 = 1900 - 1600 = 300; node 2 at 3500;
    // midpoint (1900, 6000).
    ASSERT_EQ(f.texts("(1)").size(), 1u);
    EXPECT_EQ(f.texts("(1)")[0].v, (std::vector<int>{1900 - 51, 6000 + 85, 70, 70, 0, 2}));
    // Member 2's ends coincide: a point, its label as a level member's.
    ASSERT_EQ(f.texts("(2)").size(), 1u);
    EXPECT_EQ(f.texts("(2)")[0].v, (std::vector<int>{3500 - 51, 6000 + 85, 70, 70, 0, 2}));
    EXPECT_EQ(f.of_kind('L')[1].v, (std::vector<int>{3500, 6000, 3500, 6000, 0, 2}));
}

TEST(FrmModel, ShiftAndLengths) {
    // One row: 500 whatever the margin.
    Report rp = one_pile(10.0);
    draw(rp, 1, false);
    EXPECT_EQ(rp.dan_x0, 500);
    // hand: f = min(|1900 - 100|, |1900 - 4000|) = 1800; frm_len = 1700.
    EXPECT_DOUBLE_EQ(rp.frm_len, 1700.0);
    // hand: kua.x 0: E = 1900 - trunc((0 - 0) / 2 x 470) = 1900; frmk_len = 1400.
    EXPECT_DOUBLE_EQ(rp.frmk_len, 1400.0);
    // Two rows: a narrow model leaves a margin over 1000 (1000), a wide one
    // none (the one-row value 500, never what an earlier figure left).
    struct Case {
        double width;
        int shift;
    };
    for (const Case c : {Case{1.0, 1000}, Case{20.0, 500}}) {
        Report r2;
        r2.kui_hon = 2;
        r2.kua.resize(2);
        r2.frm_nn = 4;
        r2.frm_node = {{0.0, 0.0, 3}, {0.0, -20.0, 0}, {c.width, 0.0, 3}, {c.width, -20.0, 0}};
        r2.frm_nm = 2;
        r2.frm_mem = {{0, 1, 1.0, 1.0, 1.0}, {2, 3, 1.0, 1.0, 1.0}};
        r2.dan_x0 = 1000;
        draw(r2, 1, false);
        EXPECT_EQ(r2.dan_x0, c.shift) << c.width;
    }
}

// Pile (0, 0) to (0, -4): scale 4700 / 4 = 1175, X0 = 1900, frm_len 1700;
// the curve point of v at depth s: X = 1900 - trunc(1700 v / peak),
// Y = 6000 - trunc((4 - s) x 1175).
int curve_x_at(const PzkFile& f, double s) {
    // The row's steps are sums of 0.05: a step may land one unit off.
    const int Y = 6000 - static_cast<int>((4.0 - s) * 1175.0);
    for (const PzkCommand& c : pen(f, 6))
        if (std::abs(c.v[3] - Y) <= 1) return c.v[2];
    return -1;
}

TEST(FrmMoment, InterpolationByTheRowsPoints) {
    struct Case {
        const char* what;
        std::vector<double> s, m;
        double peak, at, expect_x;
    };
    const Case cases[] = {
        // hand: linear, v = 10 s: 5 at 0.5: 1900 - trunc(1700 x 5 / 40) = 1900 - 212
        {"two points", {0.0, 4.0}, {0.0, 40.0}, 40.0, 0.5, 1900 - 212},
        // hand: through all three, v = s^2: 2.5^2 = 6.25: trunc(1700 x 6.25 / 16) = 664
        {"three points", {0.0, 2.0, 4.0}, {0.0, 4.0, 16.0}, 16.0, 2.5, 1900 - 664},
        // hand: four about the interval, v = s^3 exact: 2.5^3 = 15.625:
        // trunc(1700 x 15.625 / 64) = trunc(415.04) = 415
        {"five points", {0.0, 1.0, 2.0, 3.0, 4.0}, {0.0, 1.0, 8.0, 27.0, 64.0}, 64.0, 2.5, 1900 - 415},
    };
    for (const Case& c : cases) {
        Report rp = one_pile(4.0);
        rp.frm_res.resize(1);
        rp.frm_res[0][0] = row_result(c.s, c.m, 4.0);
        get_frm_max(rp);
        EXPECT_DOUBLE_EQ(rp.frm_peak[2], c.peak);
        const PzkFile f = draw(rp, 1, true);
        EXPECT_EQ(curve_x_at(f, c.at), c.expect_x) << c.what;
    }
}

TEST(FrmMoment, ScaleOfTheWholeRunAndExtremeLabels) {
    Report rp = one_pile(4.0);
    rp.frm_res.resize(2);
    rp.frm_res[0][0] = row_result({0.0, 4.0}, {0.0, 100.0}, 4.0);
    rp.frm_res[1][0] = row_result({0.0, 4.0}, {0.0, 10.0}, 4.0);
    rp.frm_res[1][0].m1 = 10.0, rp.frm_res[1][0].s1 = 4.0;
    rp.frm_res[1][0].m2 = -2.5, rp.frm_res[1][0].s2 = 1.0;
    get_frm_max(rp);
    const PzkFile f = draw(rp, 1, true, 1);
    // hand: 10 x 2 / 4 = 5 at s = 2: 1900 - trunc(1700 x 5 / 100) = 1815, the
    // small case drawn short against the run's largest moment.
    EXPECT_EQ(curve_x_at(f, 2.0), 1815);
    // Labels at the curve point less trunc(70 x 0.2) = 14; the row runs down
    // (nx 0): angle trunc(acos(0) deg) - 90 = 0.
    const auto m1 = f.texts(" +10.000");
    ASSERT_EQ(m1.size(), 1u);
    // hand: X 1900 - trunc(1700 x 10 / 100) = 1730, Y 6000; the curve lies
    // left of the member, so the label (8 characters, 280 wide) ends 15
    // left of the curve point, its base line 14 above the leader.
    EXPECT_EQ(m1[0].v, (std::vector<int>{1730 - 280 - 15, 6000 - 14, 70, 70, 0, 2}));
    ASSERT_EQ(f.texts("  -2.500").size(), 1u);
}

TEST(FrmMoment, NoResultInTheRunDrawsNoCurve) {
    Report rp = one_pile(4.0);
    rp.frm_res.resize(1);
    rp.frm_res[0][0] = row_result({0.0, 4.0}, {0.0, 0.0}, 4.0);
    get_frm_max(rp);
    const PzkFile f = draw(rp, 1, true);
    EXPECT_TRUE(pen(f, 6).empty());
    EXPECT_TRUE(f.of_kind('K').empty());
    EXPECT_EQ(f.of_kind('L').size(), 1u);  // the member
}

}  // namespace
