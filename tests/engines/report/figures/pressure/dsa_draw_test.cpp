// The dynamic-water-pressure drawings on hand-filled figure states: the
// curve p = 2 a sqrt(lv - z) sampled by repeated subtraction of 0.01 m, its
// dashes, breakpoints and labels, and the listed pressures. Sheet numbers
// are hand calculations: 100 units per m with elevation 0 at x 3900 and 10
// units per kN/m2 from the base line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "dsa_draw.h"
#include "kernel/report_test_util.h"
#include "report.h"
#include "support/chapter_harness.h"

namespace {

using report_test::PzkCommand;
using report_test::PzkFile;

PzkFile drawn(const std::function<void(FILE*)>& draw) {
    return report_test::parse_pzk_bytes("n\r\n46  64\r\n" + report_test::written(draw));
}

// Superstructure bottom at 1.0, curtain-plate bottom at -5.0; the seaward
// side with water at lv, depth H and coefficient a.
Report sheet(double lv, double h, double a) {
    Report rp;
    set_hat_layout(rp, 0);
    rp.dan_model.dan_scale = 100.0;
    rp.dan_model.dan_ymin = 0.0;
    rp.hat_pscale = 10.0;
    rp.gaibu.jbu_kmen = 1.0, rp.gaibu.cw_kabu = -5.0;
    rp.kozo.zgai_haba = 1.0;
    rp.dsa.assign(2, Dsa{});
    rp.dsa[0].lv = lv, rp.dsa[0].r[5] = h, rp.dsa[0].r[9] = a;
    rp.dp.assign(2, Dp{});
    return rp;
}

int B(const Report& rp) { return rp.hat_pos[3]; }

std::vector<std::string> values(const PzkFile& f) {
    std::vector<std::string> out;
    for (const auto& c : f.of_kind('K'))
        if (c.text.rfind("p=", 0) == 0) out.push_back(c.text);
    return out;
}

// The points of an interval as the drawing takes them.
int points(double top, double bottom) {
    int n = 0;
    for (double z = top; z > bottom; z -= 0.01) ++n;
    return n;
}

void entry(Hp& list, double y1, double p1, double y2, double p2) {
    const int j = list.n++;
    list.y[2 * j] = y1, list.p[2 * j] = p1, list.y[2 * j + 1] = y2, list.p[2 * j + 1] = p2;
    list.flat[j] = std::fabs(p1 - p2) < 0.0001 ? 1 : 0;
}

}  // namespace

// From 3.00 m down to 2.00 m: the points 3.00, 2.99, ... above 2.00, each
// joined to the one before, the first to itself.
TEST(DsaCurve, OneIntervalOfAboutAHundredJoiningLines) {
    Report rp = sheet(3.0, 4.0, 1.0);
    DsaBreaks b;
    b.add(3.0), b.add(2.0);
    const PzkFile f = drawn([&](FILE* fp) { draw_dsa_curve(rp, fp, b, B(rp), 0, 0); });
    const auto lines = f.of_kind('L');
    const int n = points(3.0, 2.0);
    EXPECT_GE(n, 100);
    EXPECT_LE(n, 101);
    // Base line, n curve lines, ordinate, leader, chain line, two extension lines.
    ASSERT_EQ(static_cast<int>(lines.size()), 1 + n + 5);
    EXPECT_EQ(lines[0].v, (std::vector<int>{3600, B(rp), 3700, B(rp), 0, 1}));
    EXPECT_EQ(lines[1].v, (std::vector<int>{3600, B(rp), 3600, B(rp), 0, 1}));  // zero length
    // hand: at 2.0 m, p = 2 x 1 x sqrt(1) = 2 -> 20 units; the ordinate.
    EXPECT_EQ(lines[1 + n].v, (std::vector<int>{3700, B(rp), 3700, B(rp) + 20, 0, 1}));
    EXPECT_EQ(values(f), (std::vector<std::string>{"p=  2.000 kN/m\\U2"}));
}

// A dashed interval draws its joining lines while the sheet distance from
// its top is in 0-19, 40-59, ...
TEST(DsaCurve, DashesOfTwentyUnits) {
    Report rp = sheet(3.0, 4.0, 1.0);
    DsaBreaks b;
    b.add(3.0), b.add(2.0);
    b.t[0] = 1;
    const PzkFile f = drawn([&](FILE* fp) { draw_dsa_curve(rp, fp, b, B(rp), 0, 0); });
    const auto lines = f.of_kind('L');
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].v[4], 1);  // dashed base line
    std::vector<int> offsets;
    for (size_t i = 1; i + 5 < lines.size(); ++i) offsets.push_back(lines[i].v[2] - 3600);
    ASSERT_FALSE(offsets.empty());
    for (int o : offsets) EXPECT_EQ((o / 20) % 2, 0) << o;
    for (int o : {0, 10, 19, 40, 59, 80}) EXPECT_NE(std::find(offsets.begin(), offsets.end(), o), offsets.end()) << o;
    for (int o : {20, 39, 60, 79}) EXPECT_EQ(std::find(offsets.begin(), offsets.end(), o), offsets.end()) << o;
}

TEST(DsaDrawing, BreakpointsByTheWaterLevel) {
    struct Case {
        const char* what;
        double lv;
        int k;
        std::vector<int> types;            // line types of the base lines
        std::vector<std::string> values;   // labels, from the top
    };
    // a = 1, H = 8: hand p = 2 sqrt(depth). The sea bed's value stands only
    // where the pressure above it acts on the member of the figure: none is
    // read as a load the member does not take (SAMPLE once labelled 91.468
    // kN/m at the sea bed, 7 m under its curtain wall's bottom).
    const Case cases[] = {
        // lv 2: 2 sqrt(1) = 2 at 1, 2 sqrt(7) = 5.292 at -5; 2 sqrt(8) = 5.657
        // at the bottom -6, under a dashed interval.
        {"above the superstructure bottom", 2.0, 0, {0, 1, 1}, {"p=  2.000 kN/m\\U2", "p=  5.292 kN/m\\U2"}},
        {"the same, curtain-wall figure", 2.0, 1, {1, 0, 1}, {"p=  2.000 kN/m", "p=  5.292 kN/m"}},
        // lv 0: 2 sqrt(5) = 4.472 at -5; the dashed rest to -8 unlabelled.
        {"between the bottoms", 0.0, 0, {1, 1}, {"p=  4.472 kN/m\\U2"}},
        // Below the plate bottom: one dashed interval, nothing acts, no value.
        {"below the plate bottom", -6.0, 0, {1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Report rp = sheet(c.lv, 8.0, 1.0);
        const PzkFile f = drawn([&](FILE* fp) { draw_dsa_kui(rp, fp, 0, B(rp), c.k, 0); });
        std::vector<int> types;
        for (const auto& l : f.of_kind('L'))
            if (l.v[1] == B(rp) && l.v[3] == B(rp) && l.v[0] != l.v[2]) types.push_back(l.v[4]);
        types.resize(std::min(types.size(), c.types.size()));
        EXPECT_EQ(types, c.types);
        EXPECT_EQ(values(f), c.values);
    }
    // The free-standing wall with the water above the superstructure bottom:
    // every interval continuous.
    Report rp = sheet(2.0, 8.0, 1.0);
    rp.kozo_sw = 1;
    const PzkFile f = drawn([&](FILE* fp) { draw_dsa_ws(rp, fp, 0, B(rp), 0, 0); });
    for (const auto& l : f.of_kind('L')) EXPECT_EQ(l.v[4], 0);
}

// No depth or no coefficient: nothing to draw, nothing divided.
TEST(DsaDrawing, NoDepthOrNoCoefficientDrawsNothing) {
    for (auto [h, a] : {std::pair{0.0, 1.0}, std::pair{7.0, 0.0}, std::pair{-1.0, 1.0}}) {
        Report rp = sheet(2.0, h, a);
        const std::string out = report_test::written([&](FILE* fp) {
            draw_dsa_kui(rp, fp, 0, B(rp), 0, 0);
            draw_dsa_ws(rp, fp, 0, B(rp), 0, 0);
        });
        EXPECT_EQ(out, "") << h << " " << a;
    }
}

// With listed pressures: the pile drawing keeps the curve above the
// superstructure bottom, the sheet-pile drawing drops it when the first
// list holds entries.
TEST(DsaDrawing, ListedPressuresAndTheCurve) {
    Report rp = sheet(2.0, 7.0, 1.0);
    entry(rp.dp[0].list[0], 1.0, 3.0, -5.0, 12.0);
    const PzkFile kui2 = drawn([&](FILE* fp) { draw_dsa_kui2(rp, fp, 0, B(rp), 0, 0); });
    const PzkFile ws2 = drawn([&](FILE* fp) { draw_dsa_ws2(rp, fp, 0, B(rp), 0, 0); });
    // The curve's value at the superstructure bottom: 2 sqrt(1) = 2.
    EXPECT_EQ(values(kui2), (std::vector<std::string>{"p=  2.000 kN/m\\U2", "p=  3.000 kN/m\\U2", "p= 12.000 kN/m\\U2"}));
    EXPECT_EQ(values(ws2), (std::vector<std::string>{"p=  3.000 kN/m\\U2", "p= 12.000 kN/m\\U2"}));
    // Only the second list: the sheet-pile drawing draws the curve and its
    // start label stands 72 units below the leader.
    Report rp2 = sheet(2.0, 7.0, 1.0);
    entry(rp2.dp[0].list[1], 1.0, 3.0, -5.0, 12.0);
    const PzkFile ws2b = drawn([&](FILE* fp) { draw_dsa_ws2(rp2, fp, 0, B(rp2), 0, 0); });
    EXPECT_EQ(values(ws2b).size(), 3u);
    const auto start = ws2b.texts("p=  3.000 kN/m\\U2");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].v[0], hat_sheet_x(rp2, 1.0) + 72);
}

// The scale of a side covers the curve's largest value 2 a sqrt(H) and every
// listed pressure: nothing leaves the 800-unit pressure band.
TEST(DsaDrawing, PressureScaleCoversCurveAndLists) {
    for (double listed : {3.0, 40.0}) {
        Report rp = sheet(2.0, 9.0, 1.0);  // 2 x 1 x sqrt(9) = 6
        entry(rp.dp[0].list[1], 1.0, 1.0, -5.0, listed);
        set_hat_pscale(rp, 0, 2);
        EXPECT_DOUBLE_EQ(rp.hat_pmax, std::max(6.0, listed));
        const PzkFile f = drawn([&](FILE* fp) { draw_dsa_kui2(rp, fp, 0, B(rp), 0, 0); });
        for (const auto& l : f.of_kind('L')) {
            // Lines in the pressure band start at or beyond the base line.
            if (l.v[1] >= B(rp) && l.v[3] >= B(rp) && l.v[1] < rp.hat_pos[1] && l.v[3] < rp.hat_pos[1]) {
                EXPECT_LE(l.v[1], B(rp) + 800);
                EXPECT_LE(l.v[3], B(rp) + 800);
            }
        }
    }
}

// Curtain-wall figure: the first entry of the second list gets its top value
// when it differs from the last label the first list wrote.
TEST(DsaDrawing, SecondListStartsWithAJumpOnTheCurtainWall) {
    for (double top : {10.0, 15.0}) {
        SCOPED_TRACE(top);
        Report rp = sheet(0.5, 7.0, 1.0);
        entry(rp.dp[0].list[0], 0.0, 4.0, -2.0, 10.0);
        entry(rp.dp[0].list[1], -2.0, top, -4.0, 20.0);
        const PzkFile f = drawn([&](FILE* fp) { draw_dsa_kui2(rp, fp, 0, B(rp), 1, 0); });
        const std::vector<std::string> want =
            top == 10.0 ? std::vector<std::string>{"p=  4.000 kN/m", "p= 10.000 kN/m", "p= 20.000 kN/m"}
                        : std::vector<std::string>{"p=  4.000 kN/m", "p= 10.000 kN/m", "p= 15.000 kN/m", "p= 20.000 kN/m"};
        EXPECT_EQ(values(f), want);
    }
}
