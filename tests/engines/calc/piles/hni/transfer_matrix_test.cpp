// Field matrices of a beam on elastic foundation, pile-head springs against
// the closed forms of a long pile, the state along the pile, and the axial
// spring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fatal_text.h"
#include "kui_elm.h"

namespace {

constexpr double E = 2.0e8;

double pipe_a(double D, double t) { return M_PI / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t)); }
double pipe_i(double D, double t) { return M_PI / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4)); }

// A 1000 x 12 mm pipe: a protrusion of length h (no soil), then `ne`
// embedded elements of length le each with K and beta (B = D = 1 m).
kui_elm make_pile(double h, int ne, double le, double K, int sentan = 1) {
    const int n = ne + (h > 0 ? 1 : 0);
    kui_elm r;
    mlkuielm(r, n);
    r.n = n;
    r.sentan = sentan;
    r.tosyutu = h;
    r.zentyo = h + ne * le;
    const double I = pipe_i(1.0, 0.012);
    const double beta = std::pow(K * 1.0 / (4.0 * E * I), 0.25);
    for (int i = 0; i < n; ++i) {
        const bool free = h > 0 && i == 0;
        r.e[i] = E;
        r.d[i] = 1.0;
        r.a[i] = pipe_a(1.0, 0.012);
        r.ii[i] = I;
        r.hh[i] = free ? h : le;
        r.kk[i] = free ? 0.0 : K;
        r.bt[i] = free ? 0.0 : beta;
    }
    return r;
}

TEST(SetTmat, ZeroBetaIsTheFreeBeam) {
    // Free cantilever piece, l = 2, EI = 3 (beam theory: y = y0 - l theta0 -
    // l^2 M0 / 2EI - l^3 S0 / 6EI, theta = theta0 + l M0 / EI + l^2 S0 / 2EI).
    kui_mat4 m;
    set_tmat(0.0, 2.0, 3.0, m);
    const kui_mat4 want = {1, -2, -4.0 / 6.0, -8.0 / 18.0, 0, 1, 2.0 / 3.0, 4.0 / 6.0,
                           0, 0, 1, 2,        0,           0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(m[i], want[i]) << i;
    // A very soft foundation tends to the free beam.
    kui_mat4 s;
    set_tmat(1e-3, 2.0, 3.0, s);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(s[i], want[i], 1e-5) << i;
}

TEST(SetTmat, ProductOfPiecesIsTheWholeLength) {
    // A field matrix carries the state: two pieces of 1.5 m equal one of 3 m.
    kui_mat4 a, b;
    set_tmat(0.4, 1.5, 5e5, a);
    set_tmat(0.4, 3.0, 5e5, b);
    const kui_state in = {0.01, -0.002, 50.0, 20.0};
    kui_state mid, out;
    tmat_x_v3(0.4, 1.5, 5e5, in, mid);
    tmat_x_v3(0.4, 1.5, 5e5, mid, out);
    for (int i = 0; i < 4; ++i) {
        double whole = 0;
        for (int j = 0; j < 4; ++j) whole += b[i * 4 + j] * in[j];
        EXPECT_NEAR(out[i], whole, 1e-9 * (1 + std::fabs(whole))) << i;
    }
}

struct SpringCase {
    double h;  // protrusion
    int sentan;
};

class LongPileSprings : public testing::TestWithParam<SpringCase> {};

// A 40 m embedded pile in uniform ground (beta L about 12) acts as a
// semi-infinite beam. With u = 1 + beta h the head springs of the fixed-head
// pile are (Japan Road Association, Specifications for Highway Bridges IV,
// pile-head spring constants; for h = 0 Hetenyi's semi-infinite beam):
//   K1 = 12 EI beta^3 / (u^3 + 2)           (4 EI beta^3 at h = 0)
//   K2 = K3 = 6 EI beta^2 u / (u^3 + 2)     (2 EI beta^2)
//   K4 = 4 EI beta (u^3 + 0.5) / (u (u^3 + 2))  (2 EI beta)
TEST_P(LongPileSprings, MatchTheClosedForms) {
    const SpringCase c = GetParam();
    hich h;
    h.n = 1;
    kui_kiso k;
    k.hich = &h;
    k.elm[0] = make_pile(c.h, 8, 5.0, 30000.0, c.sentan);
    set_k124(k);
    const double EI = E * pipe_i(1.0, 0.012);
    const double b = k.elm[0].bt[c.h > 0 ? 1 : 0];
    const double u = 1 + b * c.h;
    const double K1 = 12 * EI * b * b * b / (u * u * u + 2);
    const double K2 = 6 * EI * b * b * u / (u * u * u + 2);
    const double K4 = 4 * EI * b * (u * u * u + 0.5) / (u * (u * u * u + 2));
    // Stored order K3, K4, K1, K2.
    EXPECT_NEAR(k.kk[0][2] / K1, 1.0, 1e-4);
    EXPECT_NEAR(k.kk[0][3] / K2, 1.0, 1e-4);
    EXPECT_NEAR(k.kk[0][0] / K2, 1.0, 1e-4);
    EXPECT_NEAR(k.kk[0][1] / K4, 1.0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(TipConditions, LongPileSprings,
                         testing::Values(SpringCase{0.0, 1}, SpringCase{0.0, 2},
                                         SpringCase{0.0, 3}, SpringCase{6.0, 1},
                                         SpringCase{15.0, 3}),
                         [](const testing::TestParamInfo<SpringCase>& i) {
                             return "h" + std::to_string(static_cast<int>(i.param.h)) + "_tip" +
                                    std::to_string(i.param.sentan);
                         });

TEST(SetVmat, StateAlongTheLongPileUnderAHeadShear) {
    tmat t;
    make_trnsf(make_pile(0.0, 8, 5.0, 30000.0), t);
    ASSERT_EQ(t.n, 8);
    double c[4];
    const double H = 100.0;
    set_vmat(1, 0.0, H, t, c);
    // Hetenyi, semi-infinite beam with an end force and a free end rotation:
    // y0 = H / (2 EI beta^3), theta0 = H / (2 EI beta^2) (magnitudes).
    const double EI = E * pipe_i(1.0, 0.012);
    const double b = std::pow(30000.0 / (4 * EI), 0.25);
    const kui_state& head = t.vmat[0];
    EXPECT_NEAR(std::fabs(head[0]) / (H / (2 * EI * b * b * b)), 1.0, 1e-4);
    EXPECT_NEAR(std::fabs(head[1]) / (H / (2 * EI * b * b)), 1.0, 1e-4);
    EXPECT_DOUBLE_EQ(head[2], 0.0);
    EXPECT_DOUBLE_EQ(head[3], H);
    // The head satisfies M = -(c0 y + c1 theta), S = -(c2 y + c3 theta).
    EXPECT_NEAR(-(c[0] * head[0] + c[1] * head[1]), 0.0, 1e-6 * H);
    EXPECT_NEAR(-(c[2] * head[0] + c[3] * head[1]), H, 1e-6 * H);
    // Free tip: moment and shear vanish at the end of the last segment.
    EXPECT_NEAR(t.vmat[8][2], 0.0, 1e-4 * H);
    EXPECT_NEAR(t.vmat[8][3], 0.0, 1e-4 * H);

    set_vmat(1, 0.0, 0.0, t, c);
    for (const kui_state& s : t.vmat) {
        for (double v : s) EXPECT_EQ(v, 0.0);
    }
}

TEST(SetVmatDeathTest, UnknownTipConditionStops) {
    tmat t;
    make_trnsf(make_pile(0.0, 2, 5.0, 30000.0, 4), t);
    double c[4];
    EXPECT_EXIT(set_vmat(0, 0, 0, t, c), testing::ExitedWithCode(1),
                fatal(u8"杭先端条件がおかしい  sw=4"));
}

TEST(SetVmatDeathTest, PileWithoutSoilAndFreeTipStops) {
    // A floating pile has no stiffness against the head displacement.
    tmat t;
    make_trnsf(make_pile(5.0, 0, 0.0, 0.0, 1), t);
    double c[4];
    EXPECT_EXIT(set_vmat(1, 0, 1, t, c), testing::ExitedWithCode(1),
                fatal(u8"杭の伝達マトリックスが特異で解けません"));
}

// Axial spring: Kv = 1 / (1 / Kv_e + f), Kv_e = a A E / L_e, f = h / (A E)
// for a protrusion h (hand calculation of the series springs).
struct KvCase {
    int dasetu_sw, kv_sw, uckm_sw;
    double le, a;  // embedded length (D = 1 m) and the coefficient a by hand
};

TEST(SetKv, CoefficientTableAndSeriesSpring) {
    const KvCase cases[] = {
        {1, 0, 0, 30, 0.014 * 30 + 0.78}, {1, 1, 0, 30, 0.014 * 30 + 0.72},
        {1, 0, 1, 30, 0.017 * 30 - 0.014}, {1, 1, 2, 30, 0.017 * 30 - 0.014},
        {2, 0, 0, 30, 0.009 * 30 + 0.39}, {3, 1, 0, 30, 0.010 * 30 + 0.36},
        {1, 2, 0, 30, 1.0},                {3, 5, 0, 30, 1.0},
        {1, 0, 0, 5, 0.014 * 10 + 0.78},   // L/D below 10 counts as 10
    };
    const double A = pipe_a(1.0, 0.012);
    for (const KvCase& c : cases) {
        gaibu g;
        g.young = E;
        g.dasetu_sw = c.dasetu_sw;
        g.kv_sw = c.kv_sw;
        g.uckm_sw = c.uckm_sw;
        hich h;
        h.n = 1;
        kui_kiso k;
        k.hich = &h;
        k.elm[0] = make_pile(4.0, 2, c.le / 2, 30000.0);
        set_kv(g, k);
        const double kve = c.a * A * E / c.le;
        EXPECT_NEAR(k.kv_e[0], kve, 1e-9 * kve) << c.dasetu_sw << c.kv_sw << c.uckm_sw << c.le;
        EXPECT_DOUBLE_EQ(k.kv[0], rnd_keta(1.0 / (1.0 / kve + 4.0 / (A * E)), 3));
        EXPECT_DOUBLE_EQ(k.elm[0].min_d, 1.0);
        EXPECT_DOUBLE_EQ(k.elm[0].kui_a, 0.037);
    }
}

TEST(SetKv, EntirelyEmbeddedPile) {
    gaibu g;
    g.young = E;
    g.dasetu_sw = 1;
    hich h;
    h.n = 1;
    kui_kiso k;
    k.hich = &h;
    k.elm[0] = make_pile(0.0, 3, 10.0, 30000.0);
    set_kv(g, k);
    EXPECT_DOUBLE_EQ(k.kv[0], rnd_keta(k.kv_e[0], 3));
}

TEST(SetKvDeathTest, BadInstallationMethodStops) {
    gaibu g;
    g.young = E;
    g.dasetu_sw = 4;
    hich h;
    h.n = 1;
    kui_kiso k;
    k.hich = &h;
    k.elm[0] = make_pile(0.0, 3, 10.0, 30000.0);
    EXPECT_EXIT(set_kv(g, k), testing::ExitedWithCode(1), fatal(u8"杭打設工法の入力値が不正  sw=4"));
}

}  // namespace
