// Member stiffness, byte clear and plane geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cwdk.h"
#include "fatal_text.h"

namespace {

const double kPi = 3.141592653589793;

// The global stiffness of a plane frame member in closed form (Kassimali,
// Matrix Analysis of Structures, the member global stiffness matrix of plane
// frames in terms of c = cos and s = sin of the member angle).
std::vector<double> textbook_global(double E, double A, double I, double L, double t) {
    const double c = std::cos(t), s = std::sin(t);
    const double ea = E * A / L, b12 = 12 * E * I / (L * L * L), b6 = 6 * E * I / (L * L);
    const double k11 = ea * c * c + b12 * s * s, k12 = (ea - b12) * c * s;
    const double k22 = ea * s * s + b12 * c * c, k4 = 4 * E * I / L, k2 = 2 * E * I / L;
    return {k11,  k12,  -b6 * s, -k11, -k12, -b6 * s,  //
            k12,  k22,  b6 * c,  -k12, -k22, b6 * c,   //
            -b6 * s, b6 * c, k4, b6 * s, -b6 * c, k2,   //
            -k11, -k12, b6 * s,  k11,  k12,  b6 * s,   //
            -k12, -k22, -b6 * c, k12,  k22,  -b6 * c,  //
            -b6 * s, b6 * c, k2, b6 * s, -b6 * c, k4};
}

// T^T k T with the usual rotation of each end's (x, y, rotation).
std::vector<double> to_global(const double* k, double t) {
    const double c = std::cos(t), s = std::sin(t);
    double T[36] = {};
    for (int e = 0; e < 2; ++e) {
        int o = 3 * e;
        T[(o + 0) * 6 + o + 0] = c;
        T[(o + 0) * 6 + o + 1] = s;
        T[(o + 1) * 6 + o + 0] = -s;
        T[(o + 1) * 6 + o + 1] = c;
        T[(o + 2) * 6 + o + 2] = 1;
    }
    std::vector<double> g(36, 0.0);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
            for (int a = 0; a < 6; ++a)
                for (int b = 0; b < 6; ++b) g[i * 6 + j] += T[a * 6 + i] * k[a * 6 + b] * T[b * 6 + j];
    return g;
}

TEST(Bstfnmat, EqualsTheTextbookFrameStiffnessAtSeveralAngles) {
    const double E = 2.0e8, A = 0.0372467, I = 0.0045454, L = 4.0;
    double k[36];
    bstfnmat(E, A, I, L, k);
    // Unrotated, the local matrix itself; EA/L = 1862335, 12EI/L^3 = 170452.5,
    // 6EI/L^2 = 340905, 4EI/L = 909080, 2EI/L = 454540 by hand.
    EXPECT_DOUBLE_EQ(k[0], 1862335.0);
    EXPECT_DOUBLE_EQ(k[1 * 6 + 1], 170452.5);
    EXPECT_DOUBLE_EQ(k[1 * 6 + 2], 340905.0);
    EXPECT_DOUBLE_EQ(k[2 * 6 + 2], 909080.0);
    EXPECT_DOUBLE_EQ(k[2 * 6 + 5], 454540.0);
    for (double deg : {0.0, 90.0, 30.0}) {
        const double t = deg * kPi / 180;
        std::vector<double> got = to_global(k, t), want = textbook_global(E, A, I, L, t);
        for (int i = 0; i < 36; ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << deg << " deg @" << i;
    }
}

TEST(BstfnmatDeathTest, NegativeOrZeroLengthStops) {
    double k[36];
    EXPECT_EXIT(bstfnmat(2e8, 0.01, 1e-4, -1.5, k), testing::ExitedWithCode(1),
                fatal(u8"(bstfnmat)  部材長がマイナスです l=-1.500000"));
    EXPECT_EXIT(bstfnmat(2e8, 0.01, 1e-4, 0.0, k), testing::ExitedWithCode(1),
                fatal(u8"(bstfnmat)  部材長が0です l=0"));
}

TEST(ClrMem, ClearsUpToTheLimit) {
    std::vector<unsigned char> block(65001, 0xAB);
    clr_mem(block.data(), 65000);
    EXPECT_EQ(block[0], 0);
    EXPECT_EQ(block[64999], 0);
    EXPECT_EQ(block[65000], 0xAB);
    std::vector<unsigned char> small(4, 0xAB);
    clr_mem(small.data(), 0);
    clr_mem(small.data(), -3);
    EXPECT_EQ(small[0], 0xAB);
}

TEST(ClrMemDeathTest, AboveTheLimitStops) {
    std::vector<unsigned char> block(65001, 0xAB);
    EXPECT_EXIT(clr_mem(block.data(), 65001), testing::ExitedWithCode(1),
                fatal(u8"配列の０クリヤールーチンで n が大きすぎる  n=65001\n"));
}

TEST(GetLenAng, LengthsAndAnglesAllRoundTheCircle) {
    struct Case {
        double x1, y1, x2, y2, len, ang;
    };
    const Case cases[] = {
        {0, 0, 3, 4, 5, std::atan2(4.0, 3.0)},
        {1, 1, 1, -1, 2, 1.5 * kPi},  // straight down
        {0, 0, -2, 0, 2, kPi},
        {0, 0, 1, -1, std::sqrt(2.0), 1.75 * kPi},
        {5, 5, 5.00002, 5.00001, 0, 0},  // |dx| + |dy| = 0.00003
    };
    for (const auto& c : cases) {
        double len = -1, ang = -1;
        get_len_ang(c.x1, c.y1, c.x2, c.y2, len, ang);
        EXPECT_NEAR(len, c.len, 1e-12);
        EXPECT_NEAR(ang, c.ang, 1e-12);
    }
}

TEST(CrsLine, CrossingPoints) {
    struct Case {
        double x1, y1, t1, x2, y2, t2, x, y;
    };
    // Hand-worked crossings; the last pair uses the steep form (|cos t| <= 0.17)
    // for the first line: x = 1 + cot(1.5) y meets y = 2 at x = 1 + 2 cot(1.5).
    const Case cases[] = {
        {2, 0, kPi / 2, 0, 3, 0, 2, 3},            // vertical and horizontal
        {0, 0, kPi / 4, 4, 0, 3 * kPi / 4, 2, 2},  // 45 and 135 degrees
        {1, 0, 1.5, 0, 2, 0.0, 1 + 2 * std::cos(1.5) / std::sin(1.5), 2},
    };
    for (const auto& c : cases) {
        double x = 0, y = 0;
        EXPECT_EQ(crs_line(c.x1, c.y1, c.t1, c.x2, c.y2, c.t2, x, y), 0);
        EXPECT_NEAR(x, c.x, 1e-12);
        EXPECT_NEAR(y, c.y, 1e-12);
    }
}

TEST(CrsLineDeathTest, ParallelLinesStop) {
    double x = 0, y = 0;
    EXPECT_EXIT(crs_line(0, 0, 0.3, 0, 1, 0.3, x, y), testing::ExitedWithCode(1),
                fatal(u8"(crs_line)  2直線が平行で交点が求まりません t1=0.300000 t2=0.300000"));
    // The same direction written the other way round.
    EXPECT_EXIT(crs_line(0, 0, 0.3, 0, 1, 0.3 + kPi, x, y), testing::ExitedWithCode(1),
                fatal(u8"(crs_line)  2直線が平行で交点が求まりません t1=0.300000 t2=3.441593"));
}

TEST(RotPt, TurnAndMoveAndBack) {
    double X = 0, Y = 0;
    rot_pt(1, 1, 1, 0, kPi / 2, X, Y);  // (1, 0) turned a quarter, moved by (1, 1)
    EXPECT_NEAR(X, 1, 1e-15);
    EXPECT_NEAR(Y, 2, 1e-15);
    double u = 0, v = 0;
    inv_rot_pt(1, 1, kPi / 2, X, Y, u, v);
    EXPECT_NEAR(u, 1, 1e-15);
    EXPECT_NEAR(v, 0, 1e-15);
    inv_rot_pt(2, 3, 0.7, 2 + 5 * std::cos(0.7), 3 + 5 * std::sin(0.7), u, v);
    EXPECT_NEAR(u, 5, 1e-14);
    EXPECT_NEAR(v, 0, 1e-14);
}

}  // namespace
