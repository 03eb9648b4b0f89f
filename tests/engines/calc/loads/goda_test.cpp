// Goda's wave pressure: crest (set_hats family) and trough (set_thats family).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gaibu.h"
#include "kajyu.h"
#include "test_support.h"

namespace {

using testing::ExitedWithCode;
using testing::HasSubstr;
using tqr::test::u8s;

// Worked example: H 3.0 m without breaking, L 80 m, beta 0, lambda 1, a
// superstructure 2.0 m high (top at depth -2), still water 1.0 m below its
// bottom, mound crest at depth 9, lower end of the range 11, breaking point 12.
gaibu example(double s) {
    gaibu g{};
    g.pai = 3.141592653589793;
    g.w0 = 10.1;
    g.deg_rad = 0.01745329252;
    g.lambda1 = g.lambda2 = 1.0;
    g.jbu_ten = -2.0;
    g.mound = 9.0;
    g.hats_kabu = 11.0;
    g.cw_kabu = 11.0;
    g.hb_jiban[0] = 12.0;
    g.nami_h[0] = 3.0;
    g.hacho[0] = 80.0;
    g.choi[0] = s;
    g.case_choi[0] = 0;
    g.case_kind[0] = 1;
    return g;
}

struct Out {
    aid_p aids[10];
    kajyu_p kaj[10];
    const aid& a() const { return *aids[0]; }
    const kajyu& k() const { return *kaj[0]; }
    double force() const { return k().frc[k().n][0]; }
    double moment() const { return k().mom[k().n][0]; }
};

void expect_seg(const kajyu& k, int i, double y1, double y2, double p1, double p2) {
    EXPECT_DOUBLE_EQ(k.lev[i][0], y1) << "segment " << i;
    EXPECT_DOUBLE_EQ(k.lev[i][1], y2) << "segment " << i;
    EXPECT_DOUBLE_EQ(k.prs[i][0], p1) << "segment " << i;
    EXPECT_DOUBLE_EQ(k.prs[i][1], p2) << "segment " << i;
}

// The worked example of the Goda crest, every intermediate value.
TEST(GodaCrest, WorkedExampleBelowTheBottom) {
    gaibu g = example(1.0);
    Out o;
    set_hats(g, 0, o.aids, o.kaj);
    const aid& a = o.a();
    EXPECT_EQ(a.kind, 1);
    EXPECT_DOUBLE_EQ(a.L, 80.0);
    EXPECT_DOUBLE_EQ(a.H, 3.0);
    EXPECT_DOUBLE_EQ(a.h, 10.0);
    EXPECT_DOUBLE_EQ(a.hb, 11.0);
    EXPECT_DOUBLE_EQ(a.hd, 8.0);
    EXPECT_DOUBLE_EQ(a.d, 8.0);
    EXPECT_DOUBLE_EQ(a.Hmax, 5.4);
    EXPECT_DOUBLE_EQ(a.a1, 0.833);
    EXPECT_DOUBLE_EQ(a.a2a, 0.041);
    EXPECT_DOUBLE_EQ(a.a2b, 2.963);
    EXPECT_DOUBLE_EQ(a.a2, 0.041);
    EXPECT_DOUBLE_EQ(a.a3, 0.804);
    EXPECT_DOUBLE_EQ(a.eta, 8.1);
    EXPECT_DOUBLE_EQ(a.p1, 47.688);
    EXPECT_DOUBLE_EQ(a.p2, 35.987);
    EXPECT_DOUBLE_EQ(a.p3, 38.341);
    // Situation C: one segment from the top (crest above it) to the bottom.
    const kajyu& k = o.k();
    ASSERT_EQ(k.n, 1);
    expect_seg(k, 0, 2.0, 0.0, 30.026, 41.801);
    EXPECT_DOUBLE_EQ(k.frc[0][0], 30.026);
    EXPECT_DOUBLE_EQ(k.frc[0][1], 41.801);
    EXPECT_DOUBLE_EQ(k.arm[0][0], 1.333);
    EXPECT_DOUBLE_EQ(k.arm[0][1], 0.667);
    EXPECT_NEAR(o.force(), 71.827, 1e-9);
    EXPECT_NEAR(o.moment(), 67.906, 1e-9);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 47.688);
    EXPECT_EQ(g.case_kind[0], 1);
}

// Same data, still water 1.0 m above the superstructure bottom: situation B.
TEST(GodaCrest, WorkedExampleOnTheFace) {
    gaibu g = example(-1.0);
    Out o;
    set_hats(g, 0, o.aids, o.kaj);
    const aid& a = o.a();
    EXPECT_DOUBLE_EQ(a.h, 12.0);
    EXPECT_DOUBLE_EQ(a.hb, 13.0);
    EXPECT_DOUBLE_EQ(a.d, 10.0);
    EXPECT_DOUBLE_EQ(a.a1, 0.772);
    EXPECT_DOUBLE_EQ(a.a2, 0.022);
    EXPECT_DOUBLE_EQ(a.a3, 0.731);
    EXPECT_DOUBLE_EQ(a.p1, 43.323);
    EXPECT_DOUBLE_EQ(a.p2, 29.322);
    const kajyu& k = o.k();
    ASSERT_EQ(k.n, 2);
    expect_seg(k, 0, 2.0, 1.0, 37.974, 43.323);
    expect_seg(k, 1, 1.0, 0.0, 43.323, 42.156);
    EXPECT_NEAR(o.force(), 83.389, 1e-9);
    EXPECT_NEAR(o.moment(), 81.994, 1e-9);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 42.156);
}

// Goda's formulas as the textbooks write them (Goda 1974; Technical Standards
// for Port and Harbour Facilities in Japan), evaluated without step rounding.
struct Textbook {
    double p1, p2, p3;
};
Textbook goda_textbook(double H, bool breaking, double L, double beta_deg, double s, double mound,
                       double lower, double hb_ground) {
    const double pi = 3.141592653589793;
    const double Hmax = breaking ? H : 1.8 * H;
    const double h = lower - s, hb = hb_ground - s, d = mound - s, hdash = d;
    const double kh2 = 2 * pi * h / L;
    const double a1 = 0.6 + 0.5 * std::pow(2 * kh2 / std::sinh(2 * kh2), 2);
    const double a2 = std::min((hb - d) / (3 * hb) * std::pow(Hmax / d, 2), 2 * d / Hmax);
    const double a3 = 1 - hdash / h * (1 - 1 / std::cosh(kh2));
    const double b = beta_deg * pi / 180;
    const double p1 = 0.5 * (1 + std::cos(b)) * (a1 + a2 * std::pow(std::cos(b), 2)) * 1.03 * 9.81 * Hmax;
    return {p1, p1 / std::cosh(kh2), a3 * p1};
}

TEST(GodaCrest, AgreesWithTheTextbookFormula) {
    struct Case {
        const char* name;
        double H;
        bool breaking;
        double L, beta, s, mound, lower, hb;
    };
    const Case cases[] = {
        {"no mound, normal wave", 2.0, false, 60.0, 0.0, 0.5, 8.0, 8.0, 8.0},
        {"mound and oblique wave", 2.5, false, 90.0, 20.0, -0.5, 6.0, 12.0, 14.0},
        {"breaking wave over a mound", 4.0, true, 70.0, 10.0, 0.0, 7.0, 10.0, 11.0},
    };
    for (const Case& c : cases) {
        gaibu g = example(c.s);
        g.nami_h[0] = c.H;
        g.saiha_sw[0] = c.breaking ? 1 : 0;
        g.hacho[0] = c.L;
        g.nyusha[0] = c.beta;
        g.mound = c.mound;
        g.hats_kabu = c.lower;
        g.hb_jiban[0] = c.hb;
        Out o;
        set_hats(g, 0, o.aids, o.kaj);
        const Textbook tb = goda_textbook(c.H, c.breaking, c.L, c.beta, c.s, c.mound, c.lower, c.hb);
        EXPECT_NEAR(o.a().p1, tb.p1, 0.05) << c.name;
        EXPECT_NEAR(o.a().p2, tb.p2, 0.05) << c.name;
        EXPECT_NEAR(o.a().p3, tb.p3, 0.05) << c.name;
    }
}

TEST(GodaCrest, BreakingWaveTakesTheHeightAsGiven) {
    gaibu g = example(1.0);
    g.saiha_sw[0] = 1;
    g.nami_h[0] = 5.4;
    Out o;
    set_hats(g, 0, o.aids, o.kaj);
    EXPECT_DOUBLE_EQ(o.a().Hmax, 5.4);
    EXPECT_DOUBLE_EQ(o.a().p1, 47.688);  // the same design height as the example
    EXPECT_EQ(g.case_kind[0], 3);
    EXPECT_EQ(o.a().kind, 1);
}

// Still water exactly at the top: situation B, the face starts at the top with
// the crest-line value r3((8.1 - 2 + 2) x p1 / 8.1).
TEST(GodaCrest, StillWaterAtTheTop) {
    gaibu g = example(-2.0);
    Out o;
    set_hats(g, 0, o.aids, o.kaj);
    const double p1 = o.a().p1;
    ASSERT_EQ(o.k().n, 2);
    EXPECT_DOUBLE_EQ(o.k().lev[0][0], 2.0);
    EXPECT_DOUBLE_EQ(o.k().lev[0][1], 2.0);
    EXPECT_DOUBLE_EQ(o.k().prs[0][0], p1);  // (8.1 + (-2) - (-2)) / 8.1 = 1
    EXPECT_DOUBLE_EQ(o.k().prs[1][0], p1);
}

// Crest exactly at the superstructure bottom: nothing acts on the face and
// hats_max keeps its value; the wall member still loads the wall.
TEST(GodaCrest, CrestAtTheBottom) {
    gaibu g = example(8.1);
    g.hats_kabu = 20.0;
    g.mound = 18.0;
    g.hb_jiban[0] = 21.0;
    g.hats_max[0] = 7.0;
    Out o;
    set_hats(g, 0, o.aids, o.kaj);
    EXPECT_EQ(o.k().n, 0);
    EXPECT_EQ(o.force(), 0.0);
    EXPECT_EQ(o.moment(), 0.0);
    EXPECT_EQ(g.hats_max[0], 7.0);

    g.cw_kabu = 20.0;
    g.dosit_ten = 3.0;
    Out f;
    set_hats_f(g, 0, f.aids, f.kaj);
    ASSERT_EQ(f.k().n, 2);
    expect_seg(f.k(), 0, 0.0, -8.1, 0.0, f.a().p1);
    expect_seg(f.k(), 1, -8.1, -20.0, f.a().p1, f.a().p2);  // lower end = range end
    EXPECT_DOUBLE_EQ(g.hats_max[0], f.a().p2);
}

// The wall member of the first example: the crest-line segment from the top,
// then the lower line from the still water to the curtain-plate bottom; arms
// measured from the top of the first soil layer.
TEST(GodaCrest, WallMemberAndUserSegments) {
    gaibu g = example(1.0);
    g.cw_kabu = 6.0;
    g.dosit_ten = 12.0;
    Out f;
    set_hats_f(g, 0, f.aids, f.kaj);
    ASSERT_EQ(f.k().n, 2);
    // Lower line at depth 6: 47.688 + (6 - 1)(35.987 - 47.688)/(11 - 1) = 41.8375.
    expect_seg(f.k(), 0, 2.0, -1.0, 30.026, 47.688);
    expect_seg(f.k(), 1, -1.0, -6.0, 47.688, 41.838);
    EXPECT_DOUBLE_EQ(f.k().arm[1][1], -4.333 + 12.0);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 41.838);

    kajyu user[10][2];
    user[0][1].n = 1;
    user[0][1].lev = {{-1.0, -4.0}, {}};
    user[0][1].prs = {{10.0, 20.0}, {}};
    g.ref_el = 1.0;
    Out u;
    set_hats_fu(g, 0, u.aids, u.kaj, user);
    ASSERT_EQ(u.k().n, 2);
    expect_seg(u.k(), 0, 2.0, 0.0, 30.026, 41.801);
    expect_seg(u.k(), 1, -2.0, -5.0, 10.0, 20.0);  // elevation - ref_el
    EXPECT_DOUBLE_EQ(u.k().arm[0][1], 0.667 + 12.0);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 47.688);
}

TEST(GodaCrest, StillWaterAboveTheTop) {
    gaibu g = example(-3.0);
    Out o;
    set_hats(g, 0, o.aids, o.kaj);
    ASSERT_EQ(o.k().n, 1);
    const double s = -3.0, p1 = o.a().p1, p2 = o.a().p2;
    const double at_top = p1 + (-2.0 - s) * (p2 - p1) / (11.0 - s);
    const double at_bottom = p1 + (0.0 - s) * (p2 - p1) / (11.0 - s);
    EXPECT_NEAR(o.k().prs[0][0], at_top, 0.0005);
    EXPECT_NEAR(o.k().prs[0][1], at_bottom, 0.0005);
    EXPECT_DOUBLE_EQ(g.hats_max[0], o.k().prs[0][1]);
}

// Inputs the formulas divide by stop the run with a message, never NaN.
TEST(GodaCrest, ZeroHeightOrDepthStops) {
    EXPECT_EXIT(
        {
            gaibu g = example(1.0);
            g.nami_h[0] = 0.0;
            Out o;
            set_hats(g, 0, o.aids, o.kaj);
        },
        ExitedWithCode(1),
        HasSubstr(u8s(u8"：最高波高 Hmax が 0 以下のため波圧を計算できません（値 0.000 m）。波条件の波高を見直して下さい")));
    EXPECT_EXIT(
        {
            gaibu g = example(11.0);  // still water at the lower end: h = 0
            Out o;
            set_hats_f(g, 0, o.aids, o.kaj);
        },
        ExitedWithCode(1), HasSubstr(u8s(u8"：水深 h が 0 以下のため波圧を計算できません（値 0.000 m）。基本条件－条件その１の潮位と形状高さ")));
    EXPECT_EXIT(
        {
            gaibu g = example(9.0);  // still water at the mound crest: d = 0
            Out o;
            set_hats(g, 0, o.aids, o.kaj);
        },
        ExitedWithCode(1), HasSubstr(u8s(u8"：マウンド上の水深 d が 0 以下のため波圧を計算できません（値 0.000 m）。基本条件－条件その１の潮位と形状高さ（ｄ：ﾏｳﾝﾄﾞ天端）")));
}

// Goda's alpha2 = min((hb - d) / (3 hb) (Hmax / d)^2, 2 d / Hmax) is never
// negative (Goda 1974): a depth at hb below the depth over the mound (a
// ground at hb above the mound crest) stops the run, naming the wave and
// both depths. Worked example: d = 9.0 - 1.0 = 8.0; hb = hb_jiban - 1.0.
TEST(GodaCrest, DepthAtHbLessThanOverTheMoundStops) {
    // hb = d: the first candidate is 0 (the level ground of the mound
    // reaching out to hb) and alpha2 with it.
    gaibu g = example(1.0);
    g.hb_jiban[0] = 9.0;
    Out o;
    set_hats(g, 0, o.aids, o.kaj);
    EXPECT_DOUBLE_EQ(o.a().a2a, 0.0);
    EXPECT_DOUBLE_EQ(o.a().a2, 0.0);

    // The stop names the wave and the two depths, not the routine.
    for (auto* routine : {set_hats, set_hats_f}) {
        EXPECT_EXIT(
            {
                gaibu b = example(1.0);
                std::snprintf(b.choi_nm[0], CHOI_NM_LEN, "H.W.L.");
                b.hb_jiban[0] = 8.5;  // hb 7.5 < d 8.0: alpha2 would be -0.004
                Out e;
                routine(b, 0, e.aids, e.kaj);
            },
            ExitedWithCode(1),
            HasSubstr("error\n" +
                      u8s(u8"潮位 H.W.L. の設計波: hbでの水深 hb=7.500 m がマウンド上の水深 d=8.000 m "
                          u8"より小さいため合田式の α2 が負になります")));
    }
}

// --- trough ---------------------------------------------------------------

// Hmax 5.4: eta_t 2.7, pn = 5.05215 x 5.4 = 27.282; still water 1.0 m above the
// bottom: situation B3, one segment from 1.0 (0) to 0 (27.282 x -1 / 2.7).
TEST(GodaTrough, WorkedExample) {
    gaibu g = example(-1.0);
    g.case_kind[0] = 2;
    g.saiha_sw[0] = 1;  // the trough keeps the case kind
    g.nami_h[0] = 5.4;
    Out o;
    set_thats(g, 0, o.aids, o.kaj);
    const aid& a = o.a();
    EXPECT_EQ(a.kind, 2);
    EXPECT_DOUBLE_EQ(a.H, 5.4);
    EXPECT_DOUBLE_EQ(a.Hmax, 5.4);
    EXPECT_DOUBLE_EQ(a.eta, 2.7);
    EXPECT_DOUBLE_EQ(a.p3, 27.282);
    EXPECT_EQ(a.L, 0.0);
    EXPECT_EQ(a.p1, 0.0);
    ASSERT_EQ(o.k().n, 1);
    expect_seg(o.k(), 0, 1.0, 0.0, 0.0, -10.104);
    EXPECT_DOUBLE_EQ(g.hats_max[0], -27.282);
    EXPECT_EQ(g.case_kind[0], 2);
}

struct TroughCase {
    const char* name;
    double s, top;
    std::vector<std::array<double, 4>> segs;  // of set_thats
};

// Hmax 5.4 (H 3.0): eta_t 2.7, pn 27.282. Hand-computed segment tables.
TEST(GodaTrough, SituationsOfTheFace) {
    const double pn = 27.282;
    const TroughCase cases[] = {
        {"B3 still water at the top", -2.0, -2.0, {{2.0, 0.0, 0.0, -20.209}}},
        {"B1 within the tolerance", -2.7 + 0.0004, -3.0, {{2.7, 0.0, 0.0, -pn}}},
        {"B3 just outside the tolerance", -2.7 + 0.0006, -3.0, {{2.6994, 0.0, 0.0, -27.276}}},
        {"B2 trough above the bottom", -3.0, -4.0, {{3.0, 0.3, 0.0, -pn}, {0.3, 0.0, -pn, -pn}}},
        {"A1 trough at the bottom", -2.7, -2.0, {{2.0, 0.0, -7.073, -pn}}},
        {"A2 trough above the bottom", -3.0, -1.0, {{1.0, 0.3, -20.209, -pn}, {0.3, 0.0, -pn, -pn}}},
        {"A3 trough below the bottom", -2.0, -1.0, {{1.0, 0.0, -10.104, -20.209}}},
        {"A2 top below the trough: full suction", -3.0, -0.2, {{0.2, 0.0, -pn, -pn}}},
        {"C still water below the bottom", 0.5, -2.0, {}},
    };
    for (const TroughCase& c : cases) {
        gaibu g = example(c.s);
        g.case_kind[0] = 2;
        g.jbu_ten = c.top;
        Out o;
        set_thats(g, 0, o.aids, o.kaj);
        ASSERT_EQ(o.k().n, static_cast<int>(c.segs.size())) << c.name;
        for (std::size_t i = 0; i < c.segs.size(); ++i) {
            const auto& e = c.segs[i];
            EXPECT_NEAR(o.k().lev[i][0], e[0], 1e-9) << c.name;
            EXPECT_NEAR(o.k().lev[i][1], e[1], 1e-9) << c.name;
            EXPECT_NEAR(o.k().prs[i][0], e[2], 1e-9) << c.name;
            EXPECT_NEAR(o.k().prs[i][1], e[3], 1e-9) << c.name;
        }
        if (c.segs.empty()) {
            EXPECT_TRUE(o.k().lev.empty()) << c.name;
        }
        EXPECT_DOUBLE_EQ(g.hats_max[0], -pn) << c.name;
    }
}

// Below the superstructure bottom the face has no load, but the wall does:
// from the still water down to the trough level, then the full suction.
TEST(GodaTrough, WallMemberAndUserSegments) {
    gaibu g = example(0.5);
    g.case_kind[0] = 2;
    g.cw_kabu = 6.0;
    g.dosit_ten = 10.0;
    Out f;
    set_thats_f(g, 0, f.aids, f.kaj);
    ASSERT_EQ(f.k().n, 2);
    expect_seg(f.k(), 0, -0.5, -3.2, 0.0, -27.282);
    expect_seg(f.k(), 1, -3.2, -6.0, -27.282, -27.282);
    EXPECT_DOUBLE_EQ(g.hats_max[0], -27.282);

    kajyu user[10][2];
    user[0][1].n = 1;
    user[0][1].lev = {{0.0, -3.0}, {}};
    user[0][1].prs = {{-5.0, -5.0}, {}};
    Out u;
    set_thats_fu(g, 0, u.aids, u.kaj, user);
    ASSERT_EQ(u.k().n, 1);
    ASSERT_EQ(u.k().lev.size(), 2u);  // room for the user segment and the totals
    expect_seg(u.k(), 0, 0.0, -3.0, -5.0, -5.0);
    EXPECT_NEAR(u.force(), -15.0, 1e-9);
}

TEST(GodaTrough, WallMemberWithTroughAtTheBottom) {
    gaibu g = example(-2.7 + 0.0002);
    g.case_kind[0] = 2;
    g.jbu_ten = -3.0;
    g.cw_kabu = 5.0;
    Out f;
    set_thats_f(g, 0, f.aids, f.kaj);
    ASSERT_EQ(f.k().n, 2);
    expect_seg(f.k(), 0, 2.7, 0.0, 0.0, -27.282);
    expect_seg(f.k(), 1, 0.0, -5.0, -27.282, -27.282);
}

TEST(GodaTrough, StillWaterAboveATopBelowTheBottomStops) {
    EXPECT_EXIT(
        {
            gaibu g = example(0.5);
            g.jbu_ten = 1.0;
            Out o;
            set_thats(g, 0, o.aids, o.kaj);
        },
        ExitedWithCode(1),
        HasSubstr(u8s(u8"（基本条件－条件その１）形状高さの ａ：上部工天端 -1.000 m が ｂ：上部工下面 0.000 m より低いため、"
                      u8"潮位 -0.500 m の波の谷の波圧を計算できません。形状高さを見直して下さい")));
    EXPECT_EXIT(
        {
            gaibu g = example(0.0);
            g.nami_h[0] = 0.0;
            Out o;
            set_thats_f(g, 0, o.aids, o.kaj);
        },
        ExitedWithCode(1),
        HasSubstr(u8s(u8"：最高波高 Hmax が 0 以下のため波圧を計算できません（値 0.000 m）。波条件の波高を見直して下さい")));
}

}  // namespace
