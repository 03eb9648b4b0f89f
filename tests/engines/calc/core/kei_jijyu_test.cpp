// Dead weight, seismic force, buoyancy and division lines of the
// superstructure blocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "jijyu.h"
#include "outline_corpus.h"
#include "test_support.h"

namespace {

using outline_test::Pt;
using tqr::test::u8s;

// One block "a" over the outline, group 0 with reference point 0.
struct Block {
    gaibu g{};
    zhy xy;
    poi ring;
    ::brk_name blocks{};
    ::an_jy groups{};

    Block(const std::vector<Pt>& pts, double w_air, double w_wat = 0.0) {
        outline_test::make_block(pts, xy, ring);
        blocks.n = 1;
        std::strcpy(blocks.name[0], "a");
        blocks.w_air[0] = w_air;
        blocks.w_wat[0] = w_wat;
        groups.n = 1;
        groups.b_n[0] = 1;
        groups.no[0] = 0;
        std::strcpy(groups.name[0][0], "a");
    }
    jijyu weigh(bnkt& lines, std::FILE* trace = nullptr) {
        jijyu rec;
        kei_jijyu(g, xy, groups, 0, blocks, &ring, rec, KEI_JIJYU_SELF, lines, trace);
        return rec;
    }
};

const std::vector<Pt> kRect8x2 = {{0, 0}, {0, 2}, {8, 2}, {8, 0}};
const std::vector<Pt> kTrapezoid = {{0, 0}, {1, 2}, {5, 2}, {6, 0}};

// Runs in a fresh folder: "JIJYU.DAT" is read from the current folder.
class InFolder : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
    }
    void TearDown() override { std::filesystem::current_path(old_); }
    void write(const std::string& name, const std::string& text) {
        tqr::test::write_bytes(folder_.file(name), text);
    }
    tqr::test::TempFolder folder_;
    std::filesystem::path old_;
};

using KeiJijyu = InFolder;

TEST_F(KeiJijyu, RectangleEightByTwo) {
    // hand calculation: 8 x 2 x 24 = 384 kN/m at x 4, y 1; kh 0.2 gives 76.8
    Block b(kRect8x2, 24.0);
    b.g.kh = 0.2;
    bnkt lines;
    const jijyu r = b.weigh(lines);
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.shape[0], SNKK_RECTANGLE);
    EXPECT_DOUBLE_EQ(r.b[0], 8.0);
    EXPECT_DOUBLE_EQ(r.h[0], 2.0);
    EXPECT_DOUBLE_EQ(r.wt[0], 384.0);
    EXPECT_DOUBLE_EQ(r.x[0], 4.0);
    EXPECT_DOUBLE_EQ(r.mw[0], 1536.0);
    EXPECT_DOUBLE_EQ(r.kw[0], 76.8);
    EXPECT_DOUBLE_EQ(r.y[0], 1.0);
    EXPECT_DOUBLE_EQ(r.mkw[0], 76.8);
    EXPECT_DOUBLE_EQ(r.W, 384.0);
    EXPECT_DOUBLE_EQ(r.MW, 1536.0);
    EXPECT_DOUBLE_EQ(r.kW, 76.8);
    EXPECT_DOUBLE_EQ(r.MkW, 76.8);
    EXPECT_DOUBLE_EQ(r.kh, 0.2);
    EXPECT_EQ(lines.n, 0);
}

TEST_F(KeiJijyu, TrapezoidPiecesTotalsAndDivisionLines) {
    // hand calculation: rectangle 4 x 2 x 24 = 192 at (3, 1); triangles
    // 1 x 2 / 2 x 24 = 24 at (2/3, 2/3) and (16/3, 2/3)
    Block b(kTrapezoid, 24.0);
    b.g.kh = 0.2;
    bnkt lines;
    const jijyu r = b.weigh(lines);
    ASSERT_EQ(r.count, 3);
    const double wt[] = {192, 24, 24}, x[] = {3, 2.0 / 3, 16.0 / 3}, y[] = {1, 2.0 / 3, 2.0 / 3};
    const double mw[] = {576, 16, 128}, kw[] = {38.4, 4.8, 4.8}, mkw[] = {38.4, 3.2, 3.2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(r.wt[i], wt[i]);
        EXPECT_NEAR(r.x[i], x[i], 1e-12);
        EXPECT_NEAR(r.y[i], y[i], 1e-12);
        EXPECT_DOUBLE_EQ(r.mw[i], mw[i]);
        EXPECT_DOUBLE_EQ(r.kw[i], kw[i]);
        EXPECT_DOUBLE_EQ(r.mkw[i], mkw[i]);
    }
    EXPECT_NEAR(r.W, 240.0, 1e-9);
    EXPECT_NEAR(r.kW, 48.0, 1e-9);
    EXPECT_NEAR(r.MW, 720.0, 1e-9);
    EXPECT_NEAR(r.MkW, 44.8, 1e-9);
    ASSERT_EQ(lines.n, 2);
    EXPECT_EQ(lines.x[0], (std::array<double, 2>{1, 1}));
    EXPECT_EQ(lines.y[0], (std::array<double, 2>{0, 2}));
    EXPECT_EQ(lines.x[1], (std::array<double, 2>{5, 5}));
    EXPECT_EQ(lines.y[1], (std::array<double, 2>{2, 0}));
}

TEST_F(KeiJijyu, RightAngledTrianglesAndAGeneralOne) {
    // hand calculation: a rectangle under a slope, the triangle above it;
    // the gable's general triangle (0,2),(4,3),(8,2) weighs 8 x 1 / 2 x 10
    Block b({{0, 0}, {0, 2}, {4, 3}, {8, 2}, {8, 0}}, 10.0);
    bnkt lines;
    const jijyu r = b.weigh(lines);
    EXPECT_NEAR(r.W, 10.0 * (16 + 4), 1e-9);
    EXPECT_NEAR(r.MW, 10.0 * (16 + 4) * 4.0, 1e-6);
}

TEST_F(KeiJijyu, FreeStandingGroundMethodsRaiseTheSeismicArm) {
    Block b(kTrapezoid, 24.0);
    b.g.kh = 0.2;
    b.g.dosit_ten = 5.5;
    bnkt lines;
    const jijyu base = b.weigh(lines);
    b.g.kozo_sw = 1;
    b.g.kei_sw = 3;
    const jijyu raised = b.weigh(lines);
    b.g.kozo_sw = 0;  // the curtain type never measures from the ground
    const jijyu curtain = b.weigh(lines);
    for (int i = 0; i < base.count; ++i) {
        EXPECT_DOUBLE_EQ(raised.y[i], base.y[i] + 5.5);
        EXPECT_DOUBLE_EQ(raised.yc[i], base.yc[i]);
        EXPECT_DOUBLE_EQ(curtain.y[i], base.y[i]);
    }
}

TEST_F(KeiJijyu, UnitWeightFileAppliesOnlyWithTheRightCount) {
    bnkt lines;
    {
        write("JIJYU.DAT", "$ switch\r\n1\r\n$ count\r\n3\r\n20.0\r\n$ middle\r\n22.0\r\n23.0\r\n");
        Block b(kTrapezoid, 24.0);
        const jijyu r = b.weigh(lines);
        EXPECT_DOUBLE_EQ(r.w0[0], 20.0);
        EXPECT_DOUBLE_EQ(r.w0[1], 22.0);
        EXPECT_DOUBLE_EQ(r.w0[2], 23.0);
        EXPECT_DOUBLE_EQ(r.wt[0], 160.0);  // 4 x 2 x 20
    }
    const std::vector<std::string> ignored = {
        "1\r\n2\r\n20.0\r\n22.0\r\n",        // count 2 for three pieces
        "0\r\n3\r\n20.0\r\n22.0\r\n23.0\r\n",  // switch off
        "1\r\n3\r\n20.0\r\n22.0\r\n",        // ends before its count
        "1\r\n3\r\n20.0\r\nabc\r\n23.0\r\n",  // no number where one belongs
    };
    for (const auto& text : ignored) {
        SCOPED_TRACE(text);
        write("JIJYU.DAT", text);
        Block b(kTrapezoid, 24.0);
        const jijyu r = b.weigh(lines);
        for (int i = 0; i < r.count; ++i) EXPECT_DOUBLE_EQ(r.w0[i], 24.0);
        EXPECT_NEAR(r.W, 240.0, 1e-9);
    }
}

TEST_F(KeiJijyu, IgnoredUnitWeightFileIsTraced) {
    std::FILE* trace = std::tmpfile();
    ASSERT_NE(trace, nullptr);
    bnkt lines;
    write("JIJYU.DAT", "1\r\n3\r\n20.0\r\n");
    Block(kTrapezoid, 24.0).weigh(lines, trace);
    write("JIJYU.DAT", "1\r\n2\r\n");
    Block(kTrapezoid, 24.0).weigh(lines, trace);
    std::rewind(trace);
    char buf[512];
    std::string text;
    while (std::fgets(buf, sizeof buf, trace)) text += buf;
    std::fclose(trace);
    EXPECT_EQ(text,
              "JIJYU.DATを使用しません: 単位体積重量が1個しか読めません(要素数3)\n"
              "JIJYU.DATを使用しません: 要素数2が分割の要素数3と異なります\n");
}

TEST(KeiJijyuDeath, UnknownOrMissingBlocks) {
    Block b(kRect8x2, 24.0);
    bnkt lines;
    jijyu rec;
    std::strcpy(b.groups.name[0][0], "b");
    EXPECT_EXIT(kei_jijyu(b.g, b.xy, b.groups, 0, b.blocks, &b.ring, rec, KEI_JIJYU_SELF, lines),
                testing::ExitedWithCode(1),
                testing::HasSubstr(u8s(u8"該当するブロック名称がありません b")));
    // the submerged part skips a block that has none
    kei_jijyu(b.g, b.xy, b.groups, 0, b.blocks, &b.ring, rec, KEI_JIJYU_SUBMERGED, lines);
    EXPECT_EQ(rec.count, 0);
    b.blocks.n = 0;
    EXPECT_EXIT(kei_jijyu(b.g, b.xy, b.groups, 0, b.blocks, &b.ring, rec, KEI_JIJYU_SUBMERGED, lines),
                testing::ExitedWithCode(1),
                testing::HasSubstr(u8s(u8"ブロックbには要素がありません")));
}

// ---- Submerged parts ----

struct Tide {
    Block b;
    std::vector<poi> fpxy;
    ::brk_name fbrk{};
    explicit Tide(const std::vector<Pt>& pts) : b(pts, 24.0, 13.9) { b.g.ref_el = pts[0].second; }
    // Submerged part below the elevation el.
    void cut(double el) { set_fpxy(b.g, b.xy, &b.ring, b.groups, 0, b.blocks, b.g.ref_el - el, fpxy, fbrk); }
    std::vector<Pt> ring(int i) const {
        std::vector<Pt> v;
        for (int k = 0; k < fpxy[i].n; ++k) v.emplace_back(b.xy.x[fpxy[i].p_int[k]], b.xy.y[fpxy[i].p_int[k]]);
        return v;
    }
};

const std::vector<Pt> kRaised = {{0, 1.5}, {0, 4}, {10, 4}, {10, 1.5}};

TEST(SetFpxy, TideAboveTheTopGivesTheWholeBlock) {
    Tide t(kRaised);
    t.cut(5.0);
    ASSERT_EQ(t.fbrk.n, 1);
    EXPECT_STREQ(t.fbrk.name[0], "a");
    EXPECT_NEAR(t.fbrk.w_air[0], 10.1, 1e-12);  // 24.0 - 13.9, the displaced water
    EXPECT_EQ(t.fbrk.w_wat[0], 0.0);
    EXPECT_EQ(t.ring(0), kRaised);
}

TEST(SetFpxyDeath, GroupNamingAnUnknownBlockStops) {
    Tide t(kRaised);
    std::strcpy(t.b.groups.name[0][0], "z");
    EXPECT_EXIT(t.cut(3.0), testing::ExitedWithCode(1),
                testing::HasSubstr(u8s(u8"このブロック名は入力されていません z")));
}

TEST(SetFpxy, TideBelowTheBottomGivesNoPart) {
    Tide t(kRaised);
    t.cut(1.0);
    EXPECT_EQ(t.fbrk.n, 0);
}

TEST(SetFpxy, TideCuttingARectangle) {
    // hand calculation: below elevation 3.0 the block is 10 x 1.5 = 15 m2;
    // buoyancy 15 x 10.1 = 151.5 kN/m at x 5
    Tide t(kRaised);
    t.cut(3.0);
    ASSERT_EQ(t.fbrk.n, 1);
    EXPECT_EQ(t.ring(0), (std::vector<Pt>{{0, 1.5}, {0, 3}, {10, 3}, {10, 1.5}}));
    bnkt lines;
    jijyu rec;
    kei_jijyu(t.b.g, t.b.xy, t.b.groups, 0, t.fbrk, t.fpxy.data(), rec, KEI_JIJYU_SUBMERGED, lines);
    ASSERT_EQ(rec.count, 1);
    EXPECT_NEAR(rec.W, 151.5, 1e-9);
    EXPECT_NEAR(rec.MW, 757.5, 1e-9);
}

TEST(SetFpxy, RingStartingUnderWaterKeepsItsClosingEdge) {
    // The right triangle's first point is its only bottom point; the edge
    // back to it crosses the tide too. hand calculation: below y = 1 the
    // triangle (4,0), (2,1), (4,1) of 1 m2.
    Tide t({{4, 0}, {0, 2}, {4, 2}});
    t.cut(1.0);
    ASSERT_EQ(t.fbrk.n, 1);
    EXPECT_EQ(t.ring(0), (std::vector<Pt>{{4, 0}, {2, 1}, {4, 1}}));
}

TEST(SetFpxy, VertexJustBelowTheTideStandsForTheCrossing) {
    // The shoulder at y = 1 lies within 0.00001 below the tide: it is taken
    // for the crossing of the edge down to it. hand calculation: 6 x 1 m2
    // (the sliver above y = 1 is below the tolerance) x 10.1 = 60.6 kN/m.
    Tide t({{0, 0}, {0, 3}, {4, 3}, {4, 1}, {6, 1}, {6, 0}});
    t.cut(1.000005);
    ASSERT_EQ(t.fbrk.n, 1);
    const auto ring = t.ring(0);
    ASSERT_EQ(ring.size(), 6u);
    EXPECT_EQ(ring[1], (Pt{0, 1.000005}));
    EXPECT_EQ(ring[2], (Pt{4, 1}));
    jijyu frk;
    bnkt lines;
    kei_jijyu(t.b.g, t.b.xy, t.b.groups, 0, t.fbrk, t.fpxy.data(), frk, KEI_JIJYU_SUBMERGED, lines);
    EXPECT_NEAR(frk.W, 60.6, 0.001);
}

// ---- Corpus ----

// Rounding bounds of the weights: b and h to 3 decimals, then each weight
// and moment to 3 decimals.
struct Bound {
    double w = 0.0, m = 0.0;
};
Bound rounding_bound(const jijyu& r) {
    Bound b;
    for (int i = 0; i < r.count; ++i) {
        const double f = r.shape[i] == SNKK_TRIANGLE ? 0.5 : 1.0;
        const double dw = 0.0005 + std::fabs(r.w0[i]) * f * 0.0005 * (std::fabs(r.b[i]) + std::fabs(r.h[i]) + 0.0005);
        b.w += dw;
        b.m += 0.0005 + std::fabs(r.x[i]) * dw;
    }
    return b;
}

// First moment about x = x0 of a clockwise polygon (shoelace).
double cw_moment_x(const std::vector<Pt>& p, double x0) {
    double s = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double xi = p[i].first - x0, yi = p[i].second;
        const double xj = p[(i + 1) % p.size()].first - x0, yj = p[(i + 1) % p.size()].second;
        s += (xi + xj) * (xi * yj - xj * yi);
    }
    return -s / 6.0;
}

TEST(KeiJijyuCorpus, WeightAndBuoyancyAgreeWithIndependentAreas) {
    const auto corpus = outline_test::read_corpus();
    ASSERT_GE(corpus.size(), 30u);
    for (const auto& o : corpus) {
        SCOPED_TRACE(o.name);
        const double w = 24.0;
        Tide t(o.pts);
        bnkt lines;
        const jijyu self = t.b.weigh(lines);
        const Bound sb = rounding_bound(self);
        EXPECT_NEAR(self.W, w * outline_test::cw_area(o.pts), sb.w);
        EXPECT_NEAR(self.MW, w * cw_moment_x(o.pts, o.pts[0].first), sb.m);

        double lo = 1e9, hi = -1e9;
        for (const auto& p : o.pts) {
            lo = std::min(lo, p.second);
            hi = std::max(hi, p.second);
        }
        for (double f : {0.3, 0.55, 0.8, 1.2}) {
            SCOPED_TRACE(f);
            const double el = lo + f * (hi - lo);
            t.cut(el);
            const double wet = outline_test::cw_area(outline_test::clip_below(o.pts, el));
            if (t.fbrk.n == 0) {
                EXPECT_NEAR(wet, 0.0, 1e-9);
                continue;
            }
            jijyu frk;
            bnkt f_lines;
            kei_jijyu(t.b.g, t.b.xy, t.b.groups, 0, t.fbrk, t.fpxy.data(), frk, KEI_JIJYU_SUBMERGED,
                      f_lines);
            EXPECT_NEAR(frk.W, 10.1 * wet, rounding_bound(frk).w);
        }
    }
}

}  // namespace
