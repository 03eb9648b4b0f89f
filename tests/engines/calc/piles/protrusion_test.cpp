// Protruding part of a pile: the clamped chain against the cantilever closed
// forms, the sub-elements and profile points, the embedded model, the axial
// head force and the failures.
#include <gtest/gtest.h>

#include <cmath>

#include "fatal_text.h"
#include "get_s0m0.h"

namespace {

constexpr double E = 2.0e8;
const double I = M_PI / 64.0 * (1.0 - std::pow(0.976, 4));  // 1000 x 12 mm pipe
const double A = M_PI / 4.0 * (1.0 - 0.976 * 0.976);

// A pile whose protruding elements have the given lengths, then 8 embedded
// elements of 5 m in uniform ground.
kui_elm make_pile(std::vector<double> protruding) {
    const int np = static_cast<int>(protruding.size());
    kui_elm r;
    mlkuielm(r, np + 8);
    r.n = np + 8;
    r.jiban_no = np;
    r.sentan = 1;
    r.haba = 1.0;
    double h = 0;
    for (double l : protruding) h += l;
    r.tosyutu = h;
    r.zentyo = h + 40.0;
    const double beta = std::pow(30000.0 / (4 * E * I), 0.25);
    for (int i = 0; i < r.n; ++i) {
        const bool free = i < np;
        r.e[i] = E;
        r.d[i] = 1.0;
        r.a[i] = A;
        r.ii[i] = I;
        r.hh[i] = free ? protruding[i] : 5.0;
        r.kk[i] = free ? 0.0 : 30000.0;
        r.bt[i] = free ? 0.0 : beta;
    }
    return r;
}

tskj loads(std::initializer_list<std::array<double, 5>> rows) {
    tskj t;
    mal_tskj(t, static_cast<int>(rows.size()));
    for (const auto& r : rows) {
        t.sw[t.n] = static_cast<int>(r[0]);
        t.x[t.n] = {r[1], r[2]};
        t.q[t.n] = {r[3], r[4]};
        ++t.n;
    }
    return t;
}

struct Solved {
    kt_twm twm;
    kui_elm gnd;
    double R[6] = {};
    double M0 = 0, S0 = 0, N0 = 0;
};

Solved run(const kui_elm& elm, const tskj& t, double Kv = 2e5, double Kv_e = 5e5) {
    gaibu g;
    g.sentan_sw = 1;
    Solved r;
    get_s0m0(g, Kv, Kv_e, t, r.twm, elm, r.gnd, r.R, r.M0, r.S0, r.N0);
    return r;
}

// Cantilever of length h clamped at the ground (beam tables, e.g. Roark's
// Formulas for Stress and Strain): uniform q gives the free-end deflection
// q h^4 / 8EI and rotation q h^3 / 6EI, the clamp moment q h^2 / 2 and shear
// q h; an end force P gives P h^3 / 3EI and P h^2 / 2EI, an end moment M the
// rotation M h / EI and the deflection M h^2 / 2EI.
TEST(GetS0m0, UniformLoadAndUnitSolutionsOfTheCantilever) {
    const double h = 5.0, q = 12.0, EI = E * I;
    const Solved r = run(make_pile({2.5, 2.5}), loads({{2, 0.0, h, q, q}}));
    EXPECT_NEAR(r.R[1] / (q * std::pow(h, 4) / (8 * EI)), 1.0, 1e-9);
    EXPECT_NEAR(r.R[2] / (q * std::pow(h, 3) / (6 * EI)), 1.0, 1e-9);
    EXPECT_NEAR(r.R[4], q * h, 1e-8);          // -S at the ground: the load's total
    EXPECT_NEAR(r.R[5], q * h * h / 2, 1e-8);  // the clamp moment
    EXPECT_NEAR(r.R[0], 0.0, 1e-15);
    EXPECT_NEAR(r.R[3], 0.0, 1e-9);

    ASSERT_EQ(r.twm.n, 6);  // cut at 1, 2, 2.5, 3, 4 m
    const int neq = 18;
    // Unit transverse force -1 at the head.
    EXPECT_NEAR(r.twm.hen[neq + 1] / (-std::pow(h, 3) / (3 * EI)), 1.0, 1e-9);
    EXPECT_NEAR(r.twm.hen[neq + 2] / (h * h / (2 * EI)), 1.0, 1e-9);
    // Unit moment +1 at the head.
    EXPECT_NEAR(r.twm.hen[2 * neq + 2] / (h / EI), 1.0, 1e-9);
    EXPECT_NEAR(r.twm.hen[2 * neq + 1] / (-h * h / (2 * EI)), 1.0, 1e-9);
}

TEST(GetS0m0, PartialLoadEndingAtASubElementBoundary) {
    // Uniform q over the top b = 2 m of a 5 m cantilever (load at distance x
    // from the free end, by the unit-load deflection a^2 (3h - a) / 6EI with
    // a = h - x, integrated by hand):
    //   deflection = q / 6EI (3h^4/4 - h (h-b)^3 + (h-b)^4/4),
    //   clamp moment q b (h - b/2), shear q b.
    const double h = 5.0, b = 2.0, q = 10.0, EI = E * I;
    const Solved r = run(make_pile({5.0}), loads({{2, 0.0, b, q, q}}));
    const double defl = q / (6 * EI) * (0.75 * std::pow(h, 4) - h * std::pow(h - b, 3) + std::pow(h - b, 4) / 4);
    EXPECT_NEAR(r.R[1] / defl, 1.0, 1e-9);
    EXPECT_NEAR(r.R[5], q * b * (h - b / 2), 1e-8);
    EXPECT_NEAR(r.R[4], q * b, 1e-8);
}

TEST(GetS0m0, SquareRootLoadGrowsItsOffsetDownThePile) {
    // C sqrt(s) from the head over 4 m: total force 2/3 C h^1.5. Each
    // sub-element below the first carries the root from its own start depth.
    const double h = 4.0, C = 9.0;
    const Solved r = run(make_pile({4.0}), loads({{5, 0.0, h, C, 0.0}}));
    EXPECT_NEAR(r.R[4] / (2.0 / 3.0 * C * std::pow(h, 1.5)), 1.0, 1e-3);
}

TEST(GetS0m0, AxialLoadAndTheHeldHeadForce) {
    // Uniform axial q along the protrusion h: head displacement q h^2 / 2EA,
    // ground force q h (bar clamped at the ground). With the head held and the
    // embedded part a spring Kv_e, compatibility gives the head force
    // F = -(q h / Kv_e + q h^2 / 2EA) / (1 / Kv_e + h / EA).
    const double h = 6.0, q = 20.0, EA = E * A, kve = 5e5;
    const double kv = 1.0 / (1.0 / kve + h / EA);
    const Solved r = run(make_pile({6.0}), loads({{1, 0.0, h, q, q}}), kv, kve);
    EXPECT_NEAR(r.R[0] / (q * h * h / (2 * EA)), 1.0, 1e-9);
    EXPECT_NEAR(r.R[3], q * h, 1e-8);
    EXPECT_NEAR(r.N0 / (-(q * h / kve + q * h * h / (2 * EA)) * kv), 1.0, 1e-9);
    EXPECT_NEAR(r.R[1], 0.0, 1e-15);
}

TEST(GetS0m0, ProfilePointsAtWholeMetres) {
    // 2.0 + 1.5 m: the mark at 2 m falls on the element boundary and adds a
    // point but no sub-element.
    const Solved r = run(make_pile({2.0, 1.5}), loads({}));
    EXPECT_EQ(r.twm.n, 4);
    ASSERT_EQ(r.twm.n_poi, 4);
    const int node[4] = {0, 1, 2, 3};
    const double x[4] = {3.5, 2.5, 1.5, 0.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.twm.poi[i], node[i]) << i;
        EXPECT_DOUBLE_EQ(r.twm.x[i], x[i]) << i;
    }
    // Shorter than 1 m: the head point and one sub-element per element.
    const Solved s = run(make_pile({0.3, 0.3}), loads({{2, 0.0, 0.6, 1.0, 1.0}}));
    EXPECT_EQ(s.twm.n, 2);
    EXPECT_EQ(s.twm.n_poi, 1);
}

TEST(GetS0m0, EmptyListsAndNoProtrusionGiveZeros) {
    const Solved r = run(make_pile({3.0}), loads({}));
    for (double v : r.R) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(r.M0, 0.0);
    EXPECT_EQ(r.S0, 0.0);
    EXPECT_EQ(r.N0, 0.0);
    EXPECT_EQ(r.twm.n, 3);

    const Solved g = run(make_pile({}), loads({{2, 0.0, 1.0, 5.0, 5.0}}));
    for (double v : g.R) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(g.M0, 0.0);
    EXPECT_EQ(g.twm.n, 0);
    EXPECT_EQ(g.twm.n_poi, 1);
    EXPECT_EQ(g.gnd.n, 8);
}

TEST(GetS0m0, GroundModelHoldsTheEmbeddedElements) {
    const kui_elm elm = make_pile({2.0, 1.5});
    const Solved r = run(elm, loads({}));
    ASSERT_EQ(r.gnd.n, 8);
    EXPECT_EQ(r.gnd.sentan, 1);
    EXPECT_DOUBLE_EQ(r.gnd.tosyutu, 3.5);
    EXPECT_DOUBLE_EQ(r.gnd.zentyo, 43.5);
    EXPECT_EQ(r.gnd.kk[0], 30000.0);
    EXPECT_EQ(r.gnd.bt[7], elm.bt[9]);
}

// A load of zero length (a pressure diagram that breaks exactly at the
// curtain-plate bottom leaves one) carries nothing: the results are those
// of the list without it, never a stop.
TEST(GetS0m0, ZeroLengthLoadIsLeftOut) {
    const Solved with = run(make_pile({3.0}), loads({{2, 0.0, 2.0, 4.0, 4.0}, {2, 2.0, 2.0, 9.0, 9.0}}));
    const Solved without = run(make_pile({3.0}), loads({{2, 0.0, 2.0, 4.0, 4.0}}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(with.R[i], without.R[i]) << i;
    EXPECT_EQ(with.M0, without.M0);
    EXPECT_EQ(with.S0, without.S0);
    EXPECT_EQ(with.N0, without.N0);
}

}  // namespace
