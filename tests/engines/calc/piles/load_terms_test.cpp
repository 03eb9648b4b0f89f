// Load terms of partial distributed loads on a fixed-ended element, against
// the fixed-end forces of the beam tables and exact integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "fatal_text.h"
#include "kui_elm.h"

namespace {

struct Terms {
    double r1, r2, m1, m2;
};

Terms terms(int sw, double a, double b, double c, double p1, double p2) {
    Terms t{};
    zitnrbun(sw, a, b, c, p1, p2, t.r1, t.r2, t.m1, t.m2);
    return t;
}

struct Case {
    const char* what;
    int sw;
    double a, b, c, p1, p2;
    Terms want;
};

// L = 6, q = 10 unless said otherwise. Fixed-end forces of a beam with both
// ends built in (standard beam tables, e.g. Roark's Formulas for Stress and
// Strain, table of fixed-end moments), with the sign of the system: the
// forces that hold the element, m1 = -M_A, m2 = +M_B.
const double L = 6.0, q = 10.0;
// Uniform q over the first b = 4 m (c = 2): M_A = q b^2 (6 L^2 - 8 b L + 3 b^2) / (12 L^2),
// M_B = q b^3 (4 L - 3 b) / (12 L^2), R_A = q b (2 L^3 - 2 b^2 L + b^3) / (2 L^3),
// R_B = q b^3 (2 L - b) / (2 L^3).
const double b4 = 4.0;
const double MA = q * b4 * b4 * (6 * L * L - 8 * b4 * L + 3 * b4 * b4) / (12 * L * L);
const double MB = q * b4 * b4 * b4 * (4 * L - 3 * b4) / (12 * L * L);
const double RA = q * b4 * (2 * L * L * L - 2 * b4 * b4 * L + b4 * b4 * b4) / (2 * L * L * L);
const double RB = q * b4 * b4 * b4 * (2 * L - b4) / (2 * L * L * L);

const Case kCases[] = {
    {"uniform transverse, whole element", 2, 0, L, 0, q, q,
     {-q * L / 2, -q * L / 2, -q * L * L / 12, q * L * L / 12}},
    {"uniform axial, whole element", 1, 0, L, 0, q, q, {-q * L / 2, -q * L / 2, 0, 0}},
    // Load rising from 0 at the start to q at the end: M_A = q L^2 / 30,
    // M_B = q L^2 / 20, R_A = 3 q L / 20, R_B = 7 q L / 20.
    {"triangular transverse", 2, 0, L, 0, 0, q,
     {-3 * q * L / 20, -7 * q * L / 20, -q * L * L / 30, q * L * L / 20}},
    {"uniform transverse on the first 4 m", 2, 0, b4, L - b4, q, q, {-RA, -RB, -MA, MB}},
    // The same load mirrored: it ends at the element's end.
    {"uniform transverse on the last 4 m", 2, L - b4, b4, 0, q, q, {-RB, -RA, -MB, MA}},
    // Axial: the load resolves to the ends by the lever rule; a linear load
    // rising to q over the whole length: R_A = q L / 6, R_B = q L / 3.
    {"triangular axial", 1, 0, L, 0, 0, q, {-q * L / 6, -q * L / 3, 0, 0}},
    // A uniform distributed moment m = q over the whole element.
    {"uniform distributed moment", 3, 0, L, 0, q, q, {q, -q, 0, 0}},
};

TEST(Zitnrbun, FixedEndForcesOfTheBeamTables) {
    for (const Case& c : kCases) {
        const Terms t = terms(c.sw, c.a, c.b, c.c, c.p1, c.p2);
        EXPECT_NEAR(t.r1, c.want.r1, 1e-9) << c.what;
        EXPECT_NEAR(t.r2, c.want.r2, 1e-9) << c.what;
        EXPECT_NEAR(t.m1, c.want.m1, 1e-9) << c.what;
        EXPECT_NEAR(t.m2, c.want.m2, 1e-9) << c.what;
    }
}

TEST(Zitnrbun, DistributedMomentIsInEquilibrium) {
    // A distributed moment over part of the element: the end shears balance
    // each other and, with the end moments, the applied moment b (p1 + p2) / 2.
    const Terms t = terms(3, 1.0, 3.0, 2.0, 4.0, 8.0);
    EXPECT_NEAR(t.r1 + t.r2, 0.0, 1e-12);
    EXPECT_NEAR(t.m1 + t.m2 + t.r2 * L + 3.0 * 6.0, 0.0, 1e-9);
}

TEST(Zitnrbun, SquareRootLawAgainstExactIntegrals) {
    // q = C sqrt(x) over the whole element (a = c = 0, offset 0). Exact:
    // int_0^L sqrt(x) (1 + 2x/L)(1 - x/L)^2 dx = 16/63 L^1.5,
    // int_0^L sqrt(x) (3 - 2x/L)(x/L)^2 dx = 2/3 L^1.5 - 16/63 L^1.5 (the
    // two end shears share the whole load);
    // int_0^L sqrt(x) x/L (1 - x/L)^2 dx = 16/315 L^1.5,
    // int_0^L sqrt(x) (1 - x/L)(x/L)^2 dx = 4/63 L^1.5;
    // axial: int sqrt(x)(1 - x/L) = 4/15 L^1.5, int sqrt(x) x/L = 2/5 L^1.5.
    // The six-point rule meets the root's infinite slope at x = 0 and is
    // accurate to about 0.2 % there.
    const double C = 3.0, l15 = std::pow(L, 1.5), tol = 2e-3;
    const Terms t5 = terms(5, 0, L, 0, C, 0);
    EXPECT_NEAR(t5.r1 / (-C * l15 * 16 / 63), 1.0, tol);
    EXPECT_NEAR(t5.r2 / (-C * l15 * (2.0 / 3 - 16.0 / 63)), 1.0, tol);
    EXPECT_NEAR(t5.m1 / (-C * L * l15 * 16 / 315), 1.0, tol);
    EXPECT_NEAR(t5.m2 / (C * L * l15 * 4 / 63), 1.0, tol);
    const Terms t4 = terms(4, 0, L, 0, C, 0);
    EXPECT_NEAR(t4.r1 / (-C * l15 * 4 / 15), 1.0, tol);
    EXPECT_NEAR(t4.r2 / (-C * l15 * 2 / 5), 1.0, tol);
    EXPECT_EQ(t4.m1, 0.0);
    EXPECT_EQ(t4.m2, 0.0);
}

TEST(ZitnrbunDeathTest, BadKindAndNegativeRootStop) {
    for (int sw : {0, 6}) {
        const std::u8string msg = u8"荷重の種類がおかしい  sw=" + std::u8string(sw ? u8"6" : u8"0") + u8" (zitnrbun.c)";
        EXPECT_EXIT(terms(sw, 0, 1, 0, 1, 1), testing::ExitedWithCode(1), fatal(msg.c_str()));
    }
    // Load 0..2 m, offset -1: the first Gauss point x0 = 1 - 0.9324695142 lies
    // where x - a + p2 is negative.
    EXPECT_EXIT(terms(5, 0, 2, 1, 1, -1), testing::ExitedWithCode(1),
                fatal(u8"sort(x0-a+p2)の中が(-)  x0=0.067530  a=0.000000  p2=-1.000000"));
    EXPECT_EXIT(terms(4, 0, 2, 1, 1, -1), testing::ExitedWithCode(1),
                fatal(u8"sort(x0-a+p2)の中が(-)  x0=0.067530  a=0.000000  p2=-1.000000"));
}

}  // namespace
