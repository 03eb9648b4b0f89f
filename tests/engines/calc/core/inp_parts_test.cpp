// The routines the calculation-input reader calls: tokeniser, outline
// rotation, name slots, wave length, curtain-plate dimensions and weight,
// sheet-pile width.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "eng_shell.h"
#include "gaibu.h"
#include "inp_gaibu.h"
#include "test_support.h"
#include "zhy.h"

namespace {

// ---------------------------------------------------------------- top_cmd

std::string next_tok(char* line) {
    char tok[LINE_LEN];
    top_cmd(line, tok);
    return tok;
}

TEST(TopCmd, LineFeedStaysWithTheLastToken) {
    char line[LINE_LEN] = "  12  3.5\n";
    EXPECT_EQ(next_tok(line), "12");
    EXPECT_EQ(next_tok(line), "3.5\n");  // atof still reads 3.5
    EXPECT_EQ(next_tok(line), "");
}

TEST(TopCmd, QuotedTokenKeepsItsQuotesAndBlanks) {
    char line[LINE_LEN] = "'A B' 7\n";
    EXPECT_EQ(next_tok(line), "'A B'");
    EXPECT_EQ(next_tok(line), "7\n");
}

TEST(TopCmd, LoneMinusRepeatsButAMinusEndingTheLineIsConsumed) {
    char line[LINE_LEN] = "1 - 3\n";
    EXPECT_EQ(next_tok(line), "1");
    EXPECT_EQ(next_tok(line), "-");
    EXPECT_EQ(next_tok(line), "-");
    char end[LINE_LEN] = "1 -\n";
    EXPECT_EQ(next_tok(end), "1");
    EXPECT_EQ(next_tok(end), "-\n");
    EXPECT_EQ(next_tok(end), "");
    char neg[LINE_LEN] = "-12.5 4";
    EXPECT_EQ(next_tok(neg), "-12.5");
}

TEST(TopCmdDeathTest, UnclosedQuoteStops) {
    char line[LINE_LEN] = "'abc\n";
    EXPECT_EXIT(next_tok(line), testing::ExitedWithCode(1),
                tqr::test::u8s(u8"top_cmdのリテラルの入力で’の終りがない"));
}

// ---------------------------------------------------------------- rot_zhy, copy_name

TEST(RotZhy, OldPointBecomesPointZeroInRingOrder) {
    zhy xy;
    mal_zhy(xy, 12);
    const double x[4] = {0, 3, 3, 0}, y[4] = {5, 5, 2, 2};
    for (int i = 0; i < 4; ++i) xy.x[i] = x[i], xy.y[i] = y[i];
    rot_zhy(4, 3, xy);
    const double ex[4] = {0, 0, 3, 3}, ey[4] = {2, 5, 5, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(xy.x[i], ex[i]) << i;
        EXPECT_EQ(xy.y[i], ey[i]) << i;
    }
    EXPECT_EQ(xy.x[4], 0.0);  // the room behind the points is left alone
}

TEST(CopyName, CutsAtACharacterBoundary) {
    char slot[16];
    copy_name(slot, 16, "任意潮位の名称です");  // 18 bytes: 7 characters fit in 15
    EXPECT_EQ(std::string(slot), "任意潮位の名称");
    copy_name(slot, 16, "AB任意潮位の名称");  // 2 + 14 bytes: the last character does not fit
    EXPECT_EQ(std::string(slot), "AB任意潮位の名");
    copy_name(slot, 16, "A B");
    EXPECT_EQ(std::string(slot), "A B");
    copy_name(slot, 16, "");
    EXPECT_EQ(std::string(slot), "");
}

// ---------------------------------------------------------------- kei_hacho

// Root of the dispersion relation L = (g T^2 / 2 pi) tanh(2 pi h / L), g
// 9.81 (the g of the unit weights and of w0 / g on the same page), by a long
// bisection: the reference the engine's search must meet.
double dispersion_root(double T, double h) {
    constexpr double g = 9.81, pi = 3.14159265358979;
    double a = 1e-6, b = 1e4;
    for (int i = 0; i < 200; ++i) {
        double m = (a + b) / 2;
        double f = m - (g * T * T / 2 / pi) * std::tanh(2 * pi * h / m);
        (f > 0 ? b : a) = m;
    }
    return a;
}

TEST(KeiHacho, WaveLengthsOfTheDispersionRelation) {
    struct Case {
        double T, h, L;
    };
    // Hand roots with g 9.81 (long bisection, to the millimetre, a tie away
    // from zero): T 8 s over 10 m 70.8984 -> 70.898; 10 s over 15 m
    // 109.04954 -> 109.050; 6 s over 8 m 45.224; 12 s over 20 m 152.359; the
    // sample's 8 s over 14.8 m 81.441 (81.384 with the 9.8 the length once
    // took). Deep water, where L -> L0 = g T^2 / 2 pi: 5 s over 400 m
    // 39.0327 -> 39.033 (L0 = 39.0327); 1 s over 14.8 m 1.5613 -> 1.561
    // (L0 = 1.56131, tanh(2 pi 14.8 / 1.561) = 1); 0.08 s over 14.8 m
    // L0 = 9.81 x 0.0064 / 2 pi = 0.009992 -> 0.010. Shallow water, where
    // L -> T sqrt(g h): 30 s over 0.5 m 66.4169 (T sqrt(g h) = 66.442) ->
    // 66.417.
    const Case cases[] = {{8, 10, 70.898},     {10, 15, 109.050}, {6, 8, 45.224},    {12, 20, 152.359},
                          {8, 14.8, 81.441},   {5, 400, 39.033},  {1, 14.8, 1.561},  {0.08, 14.8, 0.010},
                          {30, 0.5, 66.417}};
    for (const Case& c : cases) {
        EXPECT_NEAR(kei_hacho(c.T, c.h), c.L, 1e-9) << c.T << " " << c.h;
        EXPECT_NEAR(kei_hacho(c.T, c.h), dispersion_root(c.T, c.h), 0.0005) << c.T << " " << c.h;
    }
}

TEST(KeiHachoDeathTest, DepthOrPeriodOfZeroStops) {
    EXPECT_EXIT(kei_hacho(8, 0.0), testing::ExitedWithCode(1),
                tqr::test::u8s(u8"（波長）水深が0.0以下のため波長が計算できません  水深:0.000"));
    EXPECT_EXIT(kei_hacho(8, -1.5), testing::ExitedWithCode(1), tqr::test::u8s(u8"水深:-1.500"));
    EXPECT_EXIT(kei_hacho(0, 10), testing::ExitedWithCode(1),
                tqr::test::u8s(u8"（波長）周期が0.0以下のため波長が計算できません  周期:0.000"));
}

// ---------------------------------------------------------------- kei_cw_sun, k_cw_oms

TEST(KeiCwSun, RatioTypeWidths) {
    struct Case {
        double b, n, d, e;
    };
    // Hand calculations: 2 b tan(atan(n) / 2) rounded to 0.1, halved, odd
    // tenths raised; e = b / n.
    const Case cases[] = {
        {1.5, 2, 1.0, 0.75},       // 1.854 -> 1.9 -> 0.95, 9 odd -> 1.0
        {2.0, 3, 1.45, 2.0 / 3},   // 2.883 -> 2.9 -> 1.45, 14 even
        {1.0, 1, 0.4, 1.0},        // 0.828 -> 0.8 -> 0.4
    };
    for (const Case& c : cases) {
        double sun[8] = {0.8, 2.0, c.b, c.n, 0, 0, c.n, 0};
        kei_cw_sun(sun);
        EXPECT_NEAR(sun[3], c.d, 1e-12) << c.b << " " << c.n;
        EXPECT_NEAR(sun[4], c.e, 1e-12) << c.b << " " << c.n;
    }
}

TEST(KeiCwSunDeathTest, RatioZeroStops) {
    double sun[8] = {0.8, 2.0, 1.5, 0, 0, 0, 0, 0};
    EXPECT_EXIT(kei_cw_sun(sun), testing::ExitedWithCode(1), tqr::test::u8s(u8"（カーテン版）勾配の入力値が0.0です"));
}

gaibu plate(int type, int hkui) {
    gaibu g{};
    g.pai = 3.141592653589793;
    g.cw_type = type;
    g.hkui_sw = hkui;
    const double sun[8] = {1.0, 2.0, 1.0, 0.5, 0.5, 0, 0.3, 0.2};  // c a b d e - n haunch
    for (int i = 0; i < 8; ++i) g.cw_sun[i] = sun[i];
    g.cw_w_air = 24.0;
    g.cw_w_wat = 14.0;
    g.kh = 0.1;
    return g;
}

TEST(KCwOms, AreaWeightsAndSeismicForceByType) {
    // Type 2 of the design example: A = 1.0 x 2.0 + (0.5 + 0.5) x 1.0
    // - pi 0.8^2 / 4 = 3.0 - 0.50265 = 2.497; 2.497 x 24 = 59.928,
    // 2.497 x 14 = 34.958, 59.928 x 0.1 = 5.993.
    gaibu g = plate(2, 0);
    k_cw_oms(g, 0.8);
    EXPECT_DOUBLE_EQ(g.cw_sun[5], 0.8);
    EXPECT_NEAR(g.cw_area, 2.497, 1e-12);
    EXPECT_NEAR(g.cw_wt_air, 59.928, 1e-12);
    EXPECT_NEAR(g.cw_wt_wat, 34.958, 1e-12);
    EXPECT_NEAR(g.cw_khw, 5.993, 1e-12);

    struct Case {
        int type, hkui;
        double D, area;
    };
    const Case cases[] = {
        {3, 0, 0.8, 2.0},             // c a, whatever the pile
        {1, 1, 0.0192, 2.981},        // H-section: its area itself, 3.0 - 0.0192
        {4, 0, 0.0, 2.0 + 1.5 + 0.09 - 0.25},           // c a + (d + 2e) b + n^2 - e^2
        {5, 0, 0.0, 1.0 + 0.5 + 1.1 + 0.08},            // a d + b e + (2n + e) c + 2 h^2
    };
    for (const Case& c : cases) {
        gaibu t = plate(c.type, c.hkui);
        k_cw_oms(t, c.D);
        EXPECT_NEAR(t.cw_area, std::round(c.area * 1000) / 1000, 1e-12) << c.type;
    }
}

// ---------------------------------------------------------------- get_yaita_b

TEST(GetYaitaB, WidthOfASheetPileWithItsJoint) {
    struct Case {
        int type;
        double D, B;
    };
    // Hand calculations with a = 100 D = 80 for D 0.8 m:
    // type 0: (sqrt(1600 - 64) + 40 + 7.6 - 80) x 10 = 67.918 mm;
    // type 1: (sqrt(1600 - 81) + 40 + 8.55 - 80) x 10 = 75.243 mm;
    // type 2: (sqrt(1600 - 81) + 40 + 11 - 80) x 10 = 99.744 mm.
    const Case cases[] = {
        {0, 0.8, 0.8679184}, {1, 0.8, 0.8752435}, {2, 0.8, 0.8997435},
        {3, 0.8, 0.98},      {3, 1.0, 1.18},      {4, 1.0, 1.2478},
        {5, 0.8, 0.8},       {9, 0.8, 0.8},
    };
    for (const Case& c : cases) EXPECT_NEAR(get_yaita_b(c.type, c.D), c.B, 1e-6) << c.type << " " << c.D;
}

TEST(GetYaitaBDeathTest, DiameterTooSmallForTheJointStops) {
    EXPECT_EXIT(get_yaita_b(1, 0.1), testing::ExitedWithCode(1),
                tqr::test::u8s(u8"（鋼管矢板）継手幅が計算できない杭径です  継手タイプ:1  杭径:0.100"));
}

}  // namespace
