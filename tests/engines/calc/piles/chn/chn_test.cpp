// Chang's method: the closed forms of Chang (1937) for a long free-head pile
// (as given in the Japanese port design standard), the wall-top displacement
// and the characteristic value beta from the mean subgrade reaction over 1/beta.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chn.h"
#include "fatal_text.h"

namespace {

TEST(ChnClosedForms, MaximumMomentAndItsDepth) {
    // Chang (1937): Mmax = H / (2 beta) sqrt((1 + 2 beta h)^2 + 1)
    //   exp(-atan(1 / (1 + 2 beta h))), lm = atan(1 / (1 + 2 beta h)) / beta.
    // Hand calculation for H 100 kN, h 5 m, beta 0.3 /m: u = 4,
    // Mmax = 100 / 0.6 x sqrt(17) x exp(-atan 0.25) = 537.874 kN m, lm = 0.817 m.
    EXPECT_DOUBLE_EQ(chn_mmax(0.3, 5.0, 100.0), 537.874);
    EXPECT_DOUBLE_EQ(chn_lm(0.3, 5.0), 0.817);
    // The force takes the sign of the case moment M, whatever the sign of H.
    EXPECT_DOUBLE_EQ(chn_mmax(0.3, 5.0, chn_force(100.0, -500.0)), -537.874);
    EXPECT_DOUBLE_EQ(chn_mmax(0.3, 5.0, chn_force(-100.0, -500.0)), -537.874);
    EXPECT_DOUBLE_EQ(chn_mmax(0.3, 5.0, chn_force(-100.0, 500.0)), 537.874);
    // Load at the ground (h = 0): Mmax = H / (2 beta) sqrt 2 exp(-pi / 4)
    // = 100 / 0.6 x 1.414214 x 0.455938 = 107.466; lm = (pi / 4) / 0.3 = 2.618.
    EXPECT_DOUBLE_EQ(chn_mmax(0.3, 0.0, chn_force(100.0, 0.0)), 107.466);
    EXPECT_DOUBLE_EQ(chn_lm(0.3, 0.0), 2.618);
    // No lateral load: no moment.
    EXPECT_DOUBLE_EQ(chn_mmax(0.3, 0.0, chn_force(0.0, 0.0)), 0.0);
}

TEST(ChnClosedForms, MomentProfilePeaksAtTheClosedFormMaximum) {
    // Chang's moment in the ground, M(x) = -(H / beta) e^(-beta x)
    // (beta h cos beta x + (1 + beta h) sin beta x): M(0) = -H h, S(0) = -H,
    // and its extreme lies at lm with the size of Mmax.
    const double beta = 0.3, H = 100.0, h = 5.0;
    EXPECT_NEAR(chn_f(beta, H, h, 7.0, 0.0).mom, -500.0, 1e-9);
    EXPECT_NEAR(chn_f(beta, H, h, 7.0, 0.0).sen, -100.0, 1e-9);
    EXPECT_DOUBLE_EQ(chn_f(beta, H, h, 7.0, 3.0).jik, 7.0);
    double best = 0.0, at = 0.0;
    for (double x = 0.0; x < 10.0; x += 0.0001) {
        const double m = std::fabs(chn_f(beta, H, h, 0.0, x).mom);
        if (m > best) best = m, at = x;
    }
    EXPECT_NEAR(best, 537.874, 0.001);
    EXPECT_NEAR(at, 0.817, 0.0006);
    // The shear vanishes there.
    EXPECT_NEAR(chn_f(beta, H, h, 0.0, std::atan(0.25) / beta).sen, 0.0, 1e-9);
}

TEST(ChnHenkei, ThreePartsAddUpToTheTopDisplacement) {
    // One point load P at the wall top (h_p = h_tot = h): c_tawami = P a^2 (3 - a) / 6
    // with a = 1, i.e. P / 3. Chang (1937): the top of a free-head pile moves
    // by P / (3 EI beta^3) ((1 + beta h)^3 + 1/2).
    // Hand calculation: P 100 kN, h 5 m, beta 0.3 /m, EI = 2e8 x 1e-3 = 2e5 kN m2:
    //   y1 = P (1 + beta h) / (2 EI beta^3) = 100 x 2.5 / (2 x 2e5 x 0.027) = 2.315 cm,
    //   y2 = P h (1 + 2 beta h) / (2 EI beta^2) = 100 x 5 x 4 / (2 x 2e5 x 0.09) = 5.556 cm,
    //   y3 = P h^3 / (3 EI) = 100 x 125 / 6e5 = 2.083 cm,
    //   total 100 / (3 x 2e5 x 0.027) x (15.625 + 0.5) = 9.954 cm.
    c_cne r;
    r.beta[1] = 0.3;
    r.i[1] = 1e-3;
    r.kh[1] = 20000.0;
    ASSERT_EQ(chn_henkei(r, 1, 1, 2.0e5, 2.0e5, 100.0, 5.0, 5.0, 100.0 / 3.0), 0);
    EXPECT_DOUBLE_EQ(r.y1[1], 2.315);
    EXPECT_DOUBLE_EQ(r.y2[1], 5.556);
    EXPECT_DOUBLE_EQ(r.y3[1], 2.083);
    EXPECT_NEAR(r.y[1], 100.0 / (3 * 2e5 * 0.027) * (15.625 + 0.5) * 100.0, 0.002);
    // Subgrade reaction at the ground: 20000 x 2.315 / 100 = 463 kN/m2.
    EXPECT_NEAR(r.p_jiban[1], 463.0, 1e-9);
    // No load rows: nothing computed.
    c_cne none;
    EXPECT_EQ(chn_henkei(none, 0, 0, 2.0e5, 2.0e5, 100.0, 5.0, 5.0, 1.0), 1);
    EXPECT_EQ(none.y[0], 0.0);
}

// A pile of one element above the ground and embedded elements of the given
// lengths, K and second moments; E 2e8, width 1 m.
struct Pile {
    std::vector<double> hh{3.0}, kk{0.0}, e{2e8}, ii{1e-3}, bt{0.0};
    Pile& add(double l, double k, double i) {
        hh.push_back(l);
        kk.push_back(k);
        e.push_back(2e8);
        ii.push_back(i);
        bt.push_back(0.1);
        return *this;
    }
    chn_elm_view view() const { return {hh, kk, e, ii, bt, 1.0}; }
};

TEST(ChnBeta, MeanSubgradeReactionOverOneOverBeta) {
    // Uniform K 20000: beta = (K B / (4 E I))^(1/4) = (20000 / 8e5)^(1/4) = 0.39764.
    Pile u;
    for (int j = 0; j < 10; ++j) u.add(1.0, 20000.0, 1e-3);
    double kh = 0, beta = 0, inv = 0;
    ASSERT_EQ(chn_beta(u.view(), kh, beta, inv), 0);
    EXPECT_DOUBLE_EQ(kh, 20000.0);
    EXPECT_DOUBLE_EQ(beta, 0.398);
    EXPECT_DOUBLE_EQ(inv, 2.513);

    // K 10000 down to 2 m, 40000 below: z = 1/beta solves z^4 Kh(z) = 4 E I with
    // Kh(z) = (10000 x 2 + 40000 (z - 2)) / z, i.e. z^3 (z - 1.5) = 20: z = 2.6165,
    // Kh = 17069 (hand calculation by bisection below).
    Pile two;
    two.add(1.0, 10000.0, 1e-3).add(1.0, 10000.0, 1e-3);
    for (int j = 0; j < 8; ++j) two.add(1.0, 40000.0, 1e-3);
    double lo = 2.0, hi = 3.0;
    for (int k = 0; k < 60; ++k) {
        const double z = 0.5 * (lo + hi);
        (z * z * z * (z - 1.5) > 20.0 ? hi : lo) = z;
    }
    const double z = lo, k_mean = (20000.0 + 40000.0 * (z - 2.0)) / z;
    ASSERT_EQ(chn_beta(two.view(), kh, beta, inv), 0);
    EXPECT_NEAR(kh, k_mean, 0.5);
    EXPECT_NEAR(beta, 1.0 / z, 0.0005);

    // Embedded part shorter than 1/beta: not found.
    Pile shallow;
    shallow.add(2.0, 20000.0, 1e-3);
    EXPECT_EQ(chn_beta(shallow.view(), kh, beta, inv), 1);
}

// A section change within 1/beta below the ground (a joint or the boundary
// of a corrosion zone) is a wall of two sections there, not a wall without
// beta: each section gives beta with its own E I over the mean K, and the
// wall is computed with each. Uniform K 20000, B 1, E 2e8:
//   I 1e-3: beta = (20000 / (4 x 2e8 x 1e-3))^(1/4) = 0.39764, 1/beta 2.515 m;
//   I 5e-4: beta = (20000 / (4 x 2e8 x 5e-4))^(1/4) = 0.47287, 1/beta 2.115 m.
TEST(ChnBeta, EverySectionWithinOneOverBetaGivesItsOwnBeta) {
    struct Case {
        const char* what;
        double change;       // depth of the thinner section's top below the ground
        std::size_t count;   // sections within 1/beta
    };
    const Case cases[] = {
        {"change at 2.4 m, within 1/beta of the head section (2.515 m)", 2.4, 2},
        {"change at 2.512 m, just within 1/beta as printed (2.513 m)", 2.512, 2},
        {"change at 3 m, below 1/beta of either", 3.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pile p;
        p.add(c.change, 20000.0, 1e-3).add(5.0, 20000.0, 5e-4);
        std::vector<chn_ground_sec> secs;
        ASSERT_EQ(chn_ground_sections(p.view(), secs), 0);
        ASSERT_EQ(secs.size(), c.count);
        EXPECT_DOUBLE_EQ(secs[0].i, 1e-3);
        EXPECT_DOUBLE_EQ(secs[0].beta, 0.398);
        EXPECT_DOUBLE_EQ(secs[0].kh, 20000.0);
        if (c.count == 2) {
            EXPECT_DOUBLE_EQ(secs[1].i, 5e-4);
            EXPECT_DOUBLE_EQ(secs[1].beta, 0.473);
            EXPECT_DOUBLE_EQ(secs[1].beta_inv, 2.114);
        }
        // chn_beta gives the section at the ground, never a stop.
        double kh = 0, beta = 0, inv = 0, e = 0, i = 0;
        ASSERT_EQ(chn_beta(p.view(), kh, beta, inv, &e, &i), 0);
        EXPECT_DOUBLE_EQ(beta, 0.398);
        EXPECT_DOUBLE_EQ(i, 1e-3);
    }
    // A thin section at the ground, a thick one from 2.0 m: the thin one's
    // 1/beta (2.115 m) reaches the thick one, whose own 1/beta is 2.515 m.
    Pile q;
    q.add(2.0, 20000.0, 5e-4).add(5.0, 20000.0, 1e-3);
    std::vector<chn_ground_sec> secs;
    ASSERT_EQ(chn_ground_sections(q.view(), secs), 0);
    ASSERT_EQ(secs.size(), 2u);
    EXPECT_DOUBLE_EQ(secs[0].beta, 0.473);
    EXPECT_DOUBLE_EQ(secs[1].beta, 0.398);
}

}  // namespace

namespace {

TEST(ChnGauss, ProtrudingPartUnderRowsAndPointLoads) {
    // Ground 6 m below the top, top 1 m above the reference level.
    const double lg = 6.0, jbu_ten = -1.0;
    chn_loads q;
    // Kind 2: 10 kN/m from 1 to 3 m below the top.
    q.sw = {2};
    q.y_top = {1.0};
    q.y_bot = {3.0};
    q.p_top = {10.0};
    q.p_bot = {10.0};
    // Hand calculation at x = 5: F = 20 kN at 2 m, M = -20 x 3 = -60, S = -20.
    chn_sec f = chn_gauss(q, 50.0, 0.0, 0.0, 5.0, lg, jbu_ten);
    EXPECT_NEAR(f.mom, -60.0, 1e-9);
    EXPECT_NEAR(f.sen, -20.0, 1e-9);
    EXPECT_NEAR(f.jik, 50.0, 1e-9);
    // Cut at x = 2: F = 10 kN at 1.5 m, M = -5.
    f = chn_gauss(q, 0.0, 0.0, 0.0, 2.0, lg, jbu_ten);
    EXPECT_NEAR(f.mom, -5.0, 1e-9);
    EXPECT_NEAR(f.sen, -10.0, 1e-9);
    // A point load of 30 kN 4 m above the ground (2 m below the top) and head
    // forces H0 5, M0 7: at x = 5, M = -(5 x 5 + 60 + 7 + 30 x 3) = -182,
    // S = -(20 + 30 + 5) = -55.
    q.shu1_p = {30.0};
    q.shu1_h = {4.0};
    f = chn_gauss(q, 0.0, 5.0, 7.0, 5.0, lg, jbu_ten);
    EXPECT_NEAR(f.mom, -182.0, 1e-9);
    EXPECT_NEAR(f.sen, -55.0, 1e-9);
    // At the head only the head forces count.
    f = chn_gauss(q, 0.0, 5.0, 7.0, 0.0, lg, jbu_ten);
    EXPECT_NEAR(f.mom, -7.0, 1e-9);
    EXPECT_NEAR(f.sen, -5.0, 1e-9);
}

TEST(ChnGauss, SquareRootRowByGaussLegendre) {
    // Kind 5, p = 2 sqrt(z) from the reference level (z = 0) to 3 m below it; at
    // x = 5 below the top, 4 m below the reference level. Hand calculation:
    // F = 2 (2/3) 3^1.5 = 6.9282 kN, M = 2 (4 (2/3) 3^1.5 - (2/5) 3^2.5) = 15.2420 kN m.
    // Kind 4 (axial) of the same row adds F to N.
    chn_loads q;
    q.sw = {5, 4};
    q.y_top = {0.0, 0.0};
    q.y_bot = {3.0, 3.0};
    q.p_top = {2.0, 2.0};
    q.p_bot = {0.0, 0.0};
    const chn_sec f = chn_gauss(q, 1.0, 0.0, 0.0, 5.0, 6.0, -1.0);
    EXPECT_NEAR(f.sen, -6.9282, 0.01);
    EXPECT_NEAR(f.mom, -15.2420, 0.02);
    EXPECT_NEAR(f.jik, 1.0 + 6.9282, 0.01);
}

}  // namespace

namespace {

TEST(ChnStep, DepthWhereTheMomentFallsToHalfTheMaximum) {
    // Profile: head and 1 m above the ground (2 m below the top), then every
    // metre in the ground by Chang's moment for H 100 kN, h 5 m, beta 0.3.
    const double beta = 0.3, H = 100.0, h = 5.0, lg = 2.0;
    std::vector<double> x{0.0, 1.0, 2.0}, mom{-300.0, -400.0, -500.0}, sen{-100.0, -100.0, -100.0};
    for (int k = 1; k <= 12; ++k) {
        x.push_back(lg + k);
        mom.push_back(chn_f(beta, H, h, 0.0, k).mom);
        sen.push_back(chn_f(beta, H, h, 0.0, k).sen);
    }
    const int n = static_cast<int>(x.size());
    // Hand calculation: |M(z)| = (H / beta) e^(-beta z) (beta h cos beta z +
    // (1 + beta h) sin beta z) falls to 537.874 / 2 beyond its peak at 0.817 m;
    // the root by bisection on that closed form.
    const double half = 537.874 / 2.0;
    const auto m_abs = [&](double z) {
        return H / beta * std::exp(-beta * z) *
               (beta * h * std::cos(beta * z) + (1 + beta * h) * std::sin(beta * z));
    };
    double lo = 1.0, hi = 6.0;
    for (int k = 0; k < 60; ++k) {
        const double z = 0.5 * (lo + hi);
        (m_abs(z) > half ? lo : hi) = z;
    }
    EXPECT_NEAR(chn_step(x, mom, sen, n, lg, -half, beta, H, h), lg + lo, 0.001);
    // Never crossed: 0.
    EXPECT_EQ(chn_step(x, mom, sen, n, lg, 1000.0, beta, H, h), 0.0);
}

}  // namespace

namespace {

TEST(ChnMoment, LeverArmMomentAndDepthOfACase) {
    // H -100 kN, M -500 kN m: h = 5 m; with beta 0.3 the maximum moment of
    // Chang (1937) is 537.874 kN m, with the sign of M, at 0.817 m.
    c_cne r;
    r.beta[0] = 0.3;
    chn_moment(r, 0, -100.0, -500.0);
    EXPECT_DOUBLE_EQ(r.h[0], 5.0);
    EXPECT_DOUBLE_EQ(r.mmax[0], -537.874);
    EXPECT_DOUBLE_EQ(r.lm[0], 0.817);
    // No lateral load.
    chn_moment(r, 0, 0.0, 0.0);
    EXPECT_EQ(r.h[0], 0.0);
    EXPECT_EQ(r.mmax[0], 0.0);
    EXPECT_EQ(r.lm[0], 0.0);
}

}  // namespace
