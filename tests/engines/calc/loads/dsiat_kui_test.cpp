// Concentrated horizontal loads of the free-standing wall (dsiat_kui): the
// loads from pressure segments and rows, the cantilever coefficient, and the
// hydrodynamic resultant of the earthquake cases.
#include <gtest/gtest.h>

#include <cmath>

#include "kajyu_set.h"

namespace {

// A wall 12 m high from the top of the first soil layer (depth 10) to the
// superstructure top (depth -2); two metres of pile spacing.
gaibu wall() {
    gaibu g{};
    g.w0 = 10.1;
    g.dosit_ten = 10.0;
    g.jbu_ten = -2.0;
    g.kui_kan = 2.0;
    g.hats_hni = 1;
    return g;
}

void segment(trai_t2& t, kj_pair lev, kj_pair prs, kj_pair frc, kj_pair arm) {
    const int s = t.nseg++;
    t.segkind[s] = SEG_LIST;
    t.lev[s] = lev;
    t.prs[s] = prs;
    t.frc[s] = frc;
    t.arm[s] = arm;
}

TEST(CantileverCoefficient, IsTheTopDeflectionOfAFixedCantileverNormalised) {
    // Textbook (e.g. Gere & Timoshenko, Mechanics of Materials, cantilever
    // with a point load P at distance a from the support): the free-end
    // deflection is P a^2 (3L - a) / (6 EI). With P = 1 and in units of
    // L^3 / EI it is the coefficient of the relative height r = a / L.
    const double EI = 2.0e5;
    for (double L : {5.0, 12.0, 20.0}) {
        for (double a : {0.0, 0.5, 3.0, L / 2.0, L}) {
            const double delta = 1.0 * a * a * (3.0 * L - a) / (6.0 * EI);
            EXPECT_NEAR(kui_coef(a / L), delta * EI / (L * L * L), 1e-12) << L << " " << a;
        }
    }
    EXPECT_NEAR(kui_coef(1.0), 1.0 / 3.0, 1e-15);  // PL^3 / 3EI at the top
}

TEST(DsiatKui, CaseWithoutLoadsIsLeftUntouched) {
    const gaibu g = wall();
    trai_t2 t{};
    t.nseg = 1;
    t.prs[0] = {7.0, 7.0};
    EXPECT_EQ(dsiat_kui(g, t), 1);
    EXPECT_EQ(t.ld_n, 0);
    EXPECT_EQ(t.wall_h, 0.0);
}

TEST(DsiatKui, UniformSegmentIsOneLoadAtItsMiddle) {
    const gaibu g = wall();
    trai_t2 t{};
    t.load_code = 2;
    // Between 2 and 4 m above the ground: arms 4 - 2/3 and 2 + 2/3.
    segment(t, {4.0, 2.0}, {10.0, 10.0}, {5.0, 5.0}, {4.0 - 2.0 / 3.0, 2.0 + 2.0 / 3.0});
    EXPECT_EQ(dsiat_kui(g, t), 0);
    ASSERT_EQ(t.ld_n, 1);
    EXPECT_EQ(t.ld_kind[0], ROW_PRESSURE);
    EXPECT_DOUBLE_EQ(t.ld_P[0], 10.0);
    EXPECT_NEAR(t.ld_y[0], 3.0, 1e-12);
    EXPECT_DOUBLE_EQ(t.wall_h, 12.0);
    // Hand calculation: r = 3 / 12 = 0.25; c = 2.75 x 0.0625 / 6 = 0.02865
    // -> 0.029; m = 10 x 0.029 = 0.29; sums x 2.0 m.
    EXPECT_DOUBLE_EQ(t.ld_r[0], 0.25);
    EXPECT_DOUBLE_EQ(t.ld_c[0], 0.029);
    EXPECT_DOUBLE_EQ(t.ld_m[0], 0.29);
    EXPECT_DOUBLE_EQ(t.res_y, 3.0);
    EXPECT_DOUBLE_EQ(t.res_P, 20.0);
    EXPECT_DOUBLE_EQ(t.res_m, 0.58);
    EXPECT_EQ(t.hydro_flag, 0);
}

TEST(DsiatKui, TriangleSegmentAndRowLoads) {
    const gaibu g = wall();
    trai_t2 t{};
    t.load_code = 3;
    // Pressure 0 at the lower level: only the upper triangle is a load.
    segment(t, {6.0, 3.0}, {8.0, 0.0}, {6.0, 0.0}, {5.0, 4.0});
    // The superstructure's inertia (kind 7) and another force (kind 4) give
    // loads; the pressure rows (kinds 5 and 6) are already in the segments.
    t.kind[0] = ROW_PRESSURE, t.H[0] = 6.0, t.MH[0] = 30.0;
    t.kind[1] = ROW_INERTIA, t.H[1] = 20.0, t.MH[1] = 230.0;
    t.kind[2] = ROW_OTHER, t.H[2] = 4.0, t.MH[2] = 36.0;
    t.kind[3] = ROW_HYDRO, t.H[3] = 9.0, t.MH[3] = 9.0;
    t.kind[4] = ROW_OTHER, t.H[4] = 0.0, t.MH[4] = 5.0;  // no horizontal force
    dsiat_kui(g, t);
    ASSERT_EQ(t.ld_n, 3);
    EXPECT_EQ(t.ld_kind[0], ROW_PRESSURE);
    EXPECT_DOUBLE_EQ(t.ld_P[0], 6.0);
    EXPECT_DOUBLE_EQ(t.ld_y[0], 5.0);
    EXPECT_EQ(t.ld_kind[1], ROW_INERTIA);
    EXPECT_DOUBLE_EQ(t.ld_y[1], 11.5);
    EXPECT_EQ(t.ld_kind[2], ROW_OTHER);
    EXPECT_DOUBLE_EQ(t.ld_y[2], 9.0);
    ASSERT_EQ(t.gai_n, 1);
    EXPECT_DOUBLE_EQ(t.gai_P[0], 8.0);
    EXPECT_DOUBLE_EQ(t.gai_y[0], 9.0);
    // Hand calculation of the resultant: (6 x 5 + 20 x 11.5 + 4 x 9) / 30.
    EXPECT_DOUBLE_EQ(t.res_y, 9.867);
    EXPECT_DOUBLE_EQ(t.res_P, 60.0);
}

TEST(DsiatGrid, OneIntervalPerMillimetreAndAnEvenCount) {
    struct Case {
        double y;
        int N;
        int d;
    };
    // 1000 x 5.0013 = 5001.3 -> 5001, odd -> 5002 (2501 Simpson panels);
    // the step 0.0009998 m needs four decimals, a step of 1 mm three.
    for (const Case c : {Case{5.0013, 5002, 4}, Case{4.0, 4000, 3}, Case{0.25, 250, 3}}) {
        double h = 0.0;
        int d = 0;
        EXPECT_EQ(dsiat_grid(c.y, h, d), c.N) << c.y;
        EXPECT_DOUBLE_EQ(h, c.y / c.N) << c.y;
        EXPECT_EQ(d, c.d) << c.y;
    }
}

// An earthquake table whose first segment carries the hydrodynamic
// parameters: water depth 4 m, water height 4 m.
trai_t2 quake(double sign) {
    trai_t2 t{};
    t.load_code = LOAD_CODE_HYDRO + 1;
    t.nseg = 1;
    t.segkind[0] = SEG_HYDRO;
    t.lev[0] = {4.0, 1.6};
    t.prs[0] = {4.0, 4.0};
    t.hyd_k[0] = t.hyd_k[1] = sign * 1.0;
    return t;
}

// Independent value of the coefficient sum: the integral of the pressure
// 1.75 kh w0 sqrt(Hw s) times the cantilever coefficient of its height,
// by a fine midpoint rule; every height raised by e.
double coefficient_integral(double kh, double w0, double Hw, double y, double L, double e = 0.0) {
    const int n = 200000;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double s = (i + 0.5) * y / n;
        const double r = (y - s + e) / L;
        sum += 1.75 * kh * w0 * std::sqrt(Hw * s) * (3.0 - r) * r * r / 6.0 * (y / n);
    }
    return sum;
}

TEST(DsiatKui, HydrodynamicResultantOfTheSeaSide) {
    gaibu g = wall();
    g.kh = 0.2;
    trai_t2 t = quake(1.0);
    EXPECT_EQ(dsiat_kui(g, t), 0);
    ASSERT_EQ(t.ld_n, 1);
    EXPECT_EQ(t.ld_kind[0], ROW_HYDRO);
    // Westergaard resultant (7/12) kh w0 sqrt(H) y^1.5 on each face, both
    // faces: 7/6 x 0.2 x 10.1 x 2 x 8 = 37.70667 kN/m.
    EXPECT_DOUBLE_EQ(t.ld_P[0], 37.707);
    // A pressure growing with sqrt(s) has its resultant 3/5 of the way
    // down: 0.4 x 4 = 1.6 m above the bottom of the water.
    EXPECT_NEAR(t.ld_y[0], 1.6, 0.002);
    EXPECT_EQ(t.ld_r[0], -99999.0);
    EXPECT_EQ(t.ld_c[0], -99999.0);
    EXPECT_NEAR(t.ld_m[0], coefficient_integral(0.2, 10.1, 4.0, 4.0, 12.0), 0.002);
    EXPECT_GT(t.ld_m[0], 0.0);
    EXPECT_EQ(t.hydro_flag, 1);
    EXPECT_DOUBLE_EQ(t.res_P, 75.414);
}

TEST(DsiatKui, HarbourSideIsNegativeAndUserSegmentsAddTwoLoadsEach) {
    gaibu g = wall();
    g.kh = 0.2;
    g.hats_hni = 2;  // the resultant is raised by the mound offset
    g.mound = 9.0;
    trai_t2 t = quake(-1.0);
    segment(t, {6.0, 5.0}, {2.0, 2.0}, {4.0, 0.0}, {5.667, 5.333});
    dsiat_kui(g, t);
    ASSERT_EQ(t.ld_n, 3);
    EXPECT_DOUBLE_EQ(t.ld_P[0], -37.707);
    EXPECT_NEAR(t.ld_y[0], 1.6 + 1.0, 0.002);
    EXPECT_LT(t.ld_m[0], 0.0);
    EXPECT_NEAR(t.ld_m[0], -coefficient_integral(0.2, 10.1, 4.0, 4.0, 12.0, 1.0), 0.002);
    // The user segment's two triangles, the zero one included.
    EXPECT_DOUBLE_EQ(t.ld_P[1], 4.0);
    EXPECT_DOUBLE_EQ(t.ld_P[2], 0.0);
    EXPECT_DOUBLE_EQ(t.ld_y[2], 5.333);
    EXPECT_LT(t.res_P, 0.0);
}

}  // namespace
