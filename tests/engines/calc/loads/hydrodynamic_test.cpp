// Hydrodynamic pressure in earthquake (set_dsiat family) and the cases whose
// pressure the user gives (set_uhats family).
#include <cmath>

#include "hats_fixture.h"
#include "test_support.h"

namespace {

using hats_test::expect_segs;
using hats_test::one_case;
using hats_test::total_force;
using hats_test::total_moment;

struct Recs {
    dsiat_p rec;
    kajyu_p kaj[10];
    const kajyu& k() const { return *kaj[0]; }
};

// kh 0.2, w0 10.1; tide at depth t.
gaibu quake(double t) {
    gaibu g = one_case(t, 0.0, 0.0);
    g.kh = 0.2;
    g.hats_kabu = 10.0;
    g.cw_kabu = 6.0;
    return g;
}

// Westergaard (1933): the pressure at depth z below the surface of water of
// depth Hw is (7/8) kh w0 sqrt(Hw z) on each face. Integrated numerically
// over the column 0 .. y on both faces (midpoint rule on z = u^2, whose
// integrand is smooth): the resultant and the height of its line of action
// above the lower end of the column.
struct Resultant {
    double P, height;
};
Resultant westergaard(double kh, double w0, double Hw, double y) {
    const int n = 200000;
    const double umax = std::sqrt(y);
    double P = 0.0, M = 0.0;
    for (int i = 0; i < n; ++i) {
        const double u = (i + 0.5) * umax / n;
        const double z = u * u;
        const double dz = 2.0 * u * umax / n;
        const double p = 2.0 * 0.875 * kh * w0 * std::sqrt(Hw * z);
        P += p * dz;
        M += p * (y - z) * dz;
    }
    return {P, M / P};
}

TEST(Hydrodynamic, FaceResultantAndTheWestergaardIntegral) {
    gaibu g = quake(-2.0);
    Recs r;
    set_dsiat(g, 0, r.rec, r.kaj);
    const dsiat& d = *r.rec;
    EXPECT_EQ(d.kind, 2);
    EXPECT_DOUBLE_EQ(d.kh, 0.2);
    EXPECT_DOUBLE_EQ(d.Hw, 12.0);
    EXPECT_NEAR(d.q, 6.1228, 0.00005);
    EXPECT_DOUBLE_EQ(d.y, 2.0);
    EXPECT_DOUBLE_EQ(d.y_p, 2.0);
    EXPECT_DOUBLE_EQ(d.P, 23.091);
    EXPECT_DOUBLE_EQ(d.ya, 0.8);
    EXPECT_DOUBLE_EQ(d.M, 18.473);
    EXPECT_DOUBLE_EQ(d.wl, 2.0);
    EXPECT_DOUBLE_EQ(d.cw_d, 8.0);
    EXPECT_DOUBLE_EQ(d.p_cw, 34.636);
    EXPECT_EQ(d.choi, 0.0);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 34.636);
    EXPECT_EQ(r.k().n, 0);
    EXPECT_TRUE(r.k().lev.empty());

    const Resultant w = westergaard(0.2, 10.1, 12.0, 2.0);
    EXPECT_NEAR(d.P, w.P, 0.0006);
    EXPECT_NEAR(d.ya, w.height, 0.0006);
    EXPECT_NEAR(d.p_cw, 2.0 * 0.875 * 0.2 * 10.1 * std::sqrt(12.0 * 8.0), 0.0005);
}

// The wall member: the whole column from the tide down to the wall's lower end.
TEST(Hydrodynamic, WallResultantAndItsOffset) {
    gaibu g = quake(2.0);
    g.cw_kabu = 12.0;
    g.hats_max[0] = 5.0;
    Recs r;
    set_dsiat_f(g, 0, r.rec, r.kaj, 0);
    const dsiat& d = *r.rec;
    EXPECT_EQ(d.kind, 2);
    EXPECT_DOUBLE_EQ(d.Hw, 10.0);
    EXPECT_DOUBLE_EQ(d.y, 10.0);
    EXPECT_DOUBLE_EQ(d.P, 235.667);
    EXPECT_DOUBLE_EQ(d.ya, 4.0);
    EXPECT_DOUBLE_EQ(d.M, 942.668);
    EXPECT_DOUBLE_EQ(d.choi, 2.0);
    EXPECT_EQ(d.wl, 0.0);
    EXPECT_EQ(g.hats_max[0], 5.0);  // the wall member leaves it
    const Resultant w = westergaard(0.2, 10.1, 10.0, 10.0);
    EXPECT_NEAR(d.P, w.P, 0.0006);
    EXPECT_NEAR(d.ya, w.height, 0.0006);

    g.hats_hni = 2;
    g.dosit_ten = 15.0;
    g.mound = 12.0;
    Recs m, h;
    set_dsiat_f(g, 0, m.rec, m.kaj, 0);
    set_dsiat_f(g, 1, h.rec, h.kaj, 1);
    EXPECT_DOUBLE_EQ(m.rec->e, 3.0);
    EXPECT_DOUBLE_EQ(m.rec->ya, 7.0);
    EXPECT_DOUBLE_EQ(h.rec->ya, m.rec->ya);  // both sides carry the same values
    EXPECT_DOUBLE_EQ(h.rec->M, m.rec->M);
}

TEST(Hydrodynamic, NoSeismicCoefficientGivesZeros) {
    gaibu g = quake(-2.0);
    g.kh = 0.0;
    g.hats_max[0] = 9.0;
    Recs r;
    set_dsiat(g, 0, r.rec, r.kaj);
    const dsiat& d = *r.rec;
    EXPECT_EQ(d.kind, 0);
    for (double v : {d.kh, d.choi, d.P, d.y, d.y_p, d.Hw, d.ya, d.M, d.e, d.q, d.wl, d.cw_d, d.p_cw})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(g.hats_max[0], 0.0);
    EXPECT_EQ(r.k().n, 0);
}

TEST(Hydrodynamic, TideBelowTheBottom) {
    gaibu g = quake(0.75);
    Recs r;
    set_dsiat(g, 0, r.rec, r.kaj);
    EXPECT_EQ(r.rec->kind, 0);
    EXPECT_EQ(r.rec->y, 0.0);
    EXPECT_EQ(r.rec->P, 0.0);
    EXPECT_DOUBLE_EQ(r.rec->choi, 0.75);
    EXPECT_DOUBLE_EQ(r.rec->Hw, 9.25);
}

// User segments: levels are elevations, made heights above the bottom.
TEST(Hydrodynamic, UserSegments) {
    gaibu g = quake(-2.0);
    g.ref_el = 5.0;
    g.jbu_ten = -3.0;
    g.dosit_ten = 6.0;
    kajyu user[10][2];
    hats_test::user_list(user[0][0], {{8.0, 5.0, 0.0, 30.0}});
    hats_test::user_list(user[0][1], {{5.0, 0.0, 10.0, 10.0}});
    Recs u;
    set_dsiat_u(g, 0, u.rec, u.kaj, user);
    expect_segs(u.k(), {{3.0, 0.0, 0.0, 30.0}});
    EXPECT_NEAR(total_force(u.k()), 45.0, 1e-9);
    EXPECT_NEAR(total_moment(u.k()), 45.0, 1e-9);
    EXPECT_DOUBLE_EQ(u.rec->P, 23.091);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 34.636);

    // Methods 2 to 4: the resultant above the bottom only, measured from the
    // top of the first soil layer; the tide field from the superstructure top.
    Recs f;
    set_dsiat_fu(g, 0, f.rec, f.kaj, user, 0);
    const dsiat& d = *f.rec;
    EXPECT_EQ(d.kind, 2);
    EXPECT_DOUBLE_EQ(d.y, 8.0);
    EXPECT_DOUBLE_EQ(d.y_p, 2.0);
    EXPECT_DOUBLE_EQ(d.P, 23.091);
    EXPECT_DOUBLE_EQ(d.ya, 6.8);
    EXPECT_DOUBLE_EQ(d.e, 6.0);
    EXPECT_DOUBLE_EQ(d.M, 157.019);  // 23.091 x 6.8 = 157.0188
    EXPECT_DOUBLE_EQ(d.wl, 2.0);
    EXPECT_DOUBLE_EQ(d.choi, 1.0);
    expect_segs(f.k(), {{3.0, 0.0, 0.0, 30.0}, {0.0, -5.0, 10.0, 10.0}});
    EXPECT_DOUBLE_EQ(f.k().arm[0][1], 7.0);
    EXPECT_NEAR(total_force(f.k()), 95.0, 1e-9);
}

// Water depth of the formula not above 0 (a wall end above the water): a
// message, never the square root of a negative number.
TEST(Hydrodynamic, NoWaterStops) {
    EXPECT_EXIT(
        {
            gaibu g = quake(2.0);
            g.cw_kabu = 1.0;
            Recs r;
            set_dsiat_f(g, 0, r.rec, r.kaj, 0);
        },
        testing::ExitedWithCode(1),
        testing::HasSubstr(tqr::test::u8s(u8"：動水圧の水深 Hw が 0 以下のため波圧を計算できません")));
    EXPECT_EXIT(
        {
            gaibu g = quake(10.0);
            Recs r;
            set_dsiat(g, 0, r.rec, r.kaj);
        },
        testing::ExitedWithCode(1),
        testing::HasSubstr(tqr::test::u8s(u8"：動水圧の水深 Hw が 0 以下のため波圧を計算できません（値 ")));
}

// --- user-given cases ---------------------------------------------------

TEST(UserPressure, UpperListAndTheCurtainPlateValue) {
    gaibu g = one_case(1.0, 2.0, 50.0);
    g.ref_el = 5.0;
    g.dosit_ten = 4.0;
    kajyu user[10][2];
    hats_test::user_list(user[0][0], {{8.0, 5.0, 0.0, 30.0}});
    hats_test::user_list(user[0][1], {{5.0, 0.0, -40.0, 25.0}});
    kajyu_p kaj[10];
    set_uhats(g, 0, kaj, user);
    expect_segs(*kaj[0], {{3.0, 0.0, 0.0, 30.0}});
    EXPECT_NEAR(total_force(*kaj[0]), 45.0, 1e-9);
    EXPECT_NEAR(total_moment(*kaj[0]), 45.0, 1e-9);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 40.0);

    gaibu f = g;
    f.hats_max[0] = 0.0;
    hats_test::user_list(user[0][1], {{5.0, 0.0, 30.0, 30.0}});
    kajyu_p kf[10];
    set_uhats_f(f, 0, kf, user);
    expect_segs(*kf[0], {{3.0, 0.0, 0.0, 30.0}, {0.0, -5.0, 30.0, 30.0}});
    EXPECT_DOUBLE_EQ(kf[0]->arm[0][1], 5.0);   // 1.0 + 4.0
    EXPECT_DOUBLE_EQ(kf[0]->arm[1][0], 2.333);  // -1.667 + 4.0
    EXPECT_NEAR(total_force(*kf[0]), 195.0, 1e-9);
    EXPECT_DOUBLE_EQ(f.hats_max[0], 30.0);
}

// The curtain plate takes the user's pressure down to its bottom only: below
// it the load acts on the piles. Plate bottom at elevation 2.0 (ref_el 5.0,
// depth 3.0); the list from 5.0 to -1.0 rising 10 to 70 gives at the bottom
// 10 + 60 x 3 / 6 = 40, not the 70 it reaches below the plate.
TEST(UserPressure, ThePlateValueStopsAtThePlateBottom) {
    gaibu g = one_case(1.0, 2.0, 50.0);
    g.ref_el = 5.0;
    g.cw_kabu = 3.0;
    kajyu user[10][2];
    hats_test::user_list(user[0][1], {{5.0, -1.0, 10.0, 70.0}});
    kajyu_p kaj[10];
    set_uhats(g, 0, kaj, user);
    EXPECT_DOUBLE_EQ(g.hats_max[0], 40.0);
}

}  // namespace
