// Section properties of pipes and H-sections, bar areas and soil helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "cwdk.h"
#include "fatal_text.h"

namespace {

TEST(SetI, SteelPipe) {
    // Hand calculation, pipe 1000 x 12 mm: inner diameter 0.976 m;
    // A = pi/4 (1 - 0.976^2) = pi/4 x 0.047424 = 0.03724673;
    // I = pi/64 (1 - 0.976^4) = pi/64 x 0.09259926 = 0.00454541.
    double A = 0, I = 0;
    set_I(1.0, 0.012, A, I);
    EXPECT_NEAR(A, 0.0372467, 5e-8);
    EXPECT_NEAR(I, 0.0045454, 5e-8);
}

TEST(SetIH, HSectionStrongAndWeakAxis) {
    // Hand calculation, H 400 x 200 x 8 x 13 mm: web 0.374 m high;
    // A = 0.374 x 0.008 + 2 x 0.2 x 0.013 = 0.008192;
    // strong: 0.008 x 0.374^3 / 12 + 2 (0.2 x 0.013^3 / 12 + 0.2 x 0.013 x 0.1935^2) = 2.29649e-4;
    // weak: (2 x 0.013 x 0.2^3 + 0.374 x 0.008^3) / 12 = 1.73493e-5.
    double A = 0, I = 0;
    set_I_h(0.4, 0.2, 0.008, 0.013, 0, A, I);
    EXPECT_NEAR(A, 0.008192, 1e-12);
    EXPECT_NEAR(I, 2.29649e-4, 5e-10);
    set_I_h(0.4, 0.2, 0.008, 0.013, 1, A, I);
    EXPECT_NEAR(A, 0.008192, 1e-12);
    EXPECT_NEAR(I, 1.73493e-5, 5e-11);
}

TEST(GetTekkin, BarTable) {
    const struct {
        int size;
        double area;
    } bars[] = {{6, 0.3169}, {10, 0.713}, {13, 1.267}, {16, 1.986}, {19, 2.865},  {22, 3.871},
                {25, 5.067}, {29, 6.424}, {32, 7.942}, {35, 9.556}, {38, 11.401}, {41, 13.396}};
    for (const auto& b : bars) {
        double area = -1;
        EXPECT_EQ(get_tekkin(b.size, area), 0) << b.size;
        EXPECT_EQ(area, b.area) << b.size;
    }
    for (int size : {28, 0, -6, 51}) {
        double area = 123.0;
        EXPECT_EQ(get_tekkin(size, area), -1) << size;
        EXPECT_EQ(area, 123.0);
    }
}

TEST(SoilHelpers, LinearLawCohesionAndDepths) {
    EXPECT_DOUBLE_EQ(get_nz(10.0, 2.0, 3.0, 1.5), 19.0);  // 10 + 2 (3 + 1.5)
    EXPECT_DOUBLE_EQ(c_to_n(40.0, 50.0), 4.0);           // 50 x 0.001 x 80
    EXPECT_DOUBLE_EQ(cnv_depth(-12.5, 2.0), 14.5);
    EXPECT_DOUBLE_EQ(cnv_depth2(-12.5, 2.0), 14.5);
}

TEST(CToNDeathTest, NoDenominatorStops) {
    EXPECT_EXIT(c_to_n(40.0, 0.0), testing::ExitedWithCode(1),
                fatal(u8"(ERROR) qu=N/X の分母値が0.0のため粘着力からＮ値が計算できません。"));
}

TEST(LimN, LimitsByStandardAndInstallation) {
    struct Case {
        int kijun_sw, dasetu_sw;
        double n, limited;
    };
    const Case cases[] = {
        {1, 1, 120, 100}, {1, 1, 30, 30},  {1, 1, 0.2, 0.2}, {1, 3, 120, 100},  // port standard
        {2, 3, 0.2, 0.5}, {2, 3, 6, 4},    {2, 3, 2.5, 2.5},                     // fishing port, inner excavation
        {2, 1, 120, 100}, {2, 2, 0.2, 0.2},                                      // fishing port, other methods
    };
    for (const auto& c : cases) {
        double N[3] = {-1, c.n, -1};
        lim_n(1, N, c.kijun_sw, c.dasetu_sw);
        EXPECT_EQ(N[1], c.limited) << c.kijun_sw << " " << c.dasetu_sw << " " << c.n;
        EXPECT_EQ(N[0], -1);
        EXPECT_EQ(N[2], -1);
    }
}

TEST(GetChoi, TideAboveOrBelowTheSuperstructureBottom) {
    const double choi[4] = {-1.0, 0.00005, 0.5, 0.0001};
    const int case_choi[4] = {1, 2, 0, 3};
    double depth = 9;
    EXPECT_EQ(get_choi(0, depth, choi, case_choi), 1);
    EXPECT_EQ(depth, 0.00005);
    EXPECT_EQ(get_choi(1, depth, choi, case_choi), 2);
    EXPECT_EQ(depth, 0.5);
    EXPECT_EQ(get_choi(2, depth, choi, case_choi), 1);
    EXPECT_EQ(get_choi(3, depth, choi, case_choi), 1);  // the bound itself is not below
}

}  // namespace
