// Wave force on the piles (below the curtain plate, or from the still
// water level without one): Morison's equation with the kinematics of
// linear (small-amplitude) wave theory, checked against hand calculations.
//
// Sources: Morison's equation f = 1/2 rho CD D u|u| + rho CM A du/dt, with
// CD 1.0 and CM 2.0 for a circular cylinder and CD 2.0, CM 2.19 for a square
// prism face-on (the drag and inertia coefficient tables of the technical
// standards for port and harbour facilities); the horizontal orbital velocity
// of linear wave theory u = (pi H / T) cosh k(h + z) / sinh kh cos(kx - wt),
// largest under the crest and the trough where du/dt is zero.
#include <gtest/gtest.h>

#include <cmath>

#include "cwdk.h"
#include "kui_nami.h"
#include "set_tskj.h"

namespace {

// The sample breakwater at H.H.W.L. +2.8 under the wave crest: pile head
// (superstructure bottom) +3.0, curtain-plate bottom -5.0, sea bed -12.0,
// so depths below the head: tide 0.2, plate bottom 8.0, bed 15.0. Hmax
// 3.6 m (a breaking wave, given as Hmax), T 8 s, L 81.384 m; two rows of
// 1500 mm pipes; sea water 10.1 kN/m3.
class PileWave : public testing::Test {
protected:
    void SetUp() override {
        g.deg_rad = 0.01745329252;
        g.w0 = 10.1;
        g.ref_el = 3.0;
        g.kozo_sw = 0;
        g.kei_sw = 0;
        g.hats_sw = 1;
        g.nami_cnt = 2;
        g.jbu_case_cnt = 2;
        g.case_kind[0] = 3;  // Goda's breaking crest
        g.case_kind[1] = 2;  // the trough
        g.choi[0] = 0.2;
        g.saiha_sw[0] = 1;
        g.nami_h[0] = 3.6;
        g.shuki[0] = 8.0;
        g.hacho[0] = 81.384;
        g.cw_kabu = 8.0;
        g.hats_kabu = 15.0;
        g.jiban = 15.0;
        r.hich.n = 2;
        for (int row = 0; row < 2; ++row) {
            r.hich.d[row] = 1.5;
            r.dosit[row].n = 1;
            r.dosit[row].dep[0] = 15.0;
        }
    }
    const kui_nami& rec(int c, int row) const { return nami[c * KUI_ROW_MAX + row]; }

    gaibu g;
    inp_rec r;
    std::vector<kui_nami> nami;
};

TEST_F(PileWave, SampleCrestDragByHand) {
    kei_kui_nami(g, r, nami);
    const kui_nami& n = rec(0, 0);
    ASSERT_EQ(n.on, 1);
    EXPECT_EQ(n.phase, NAMI_CREST);
    EXPECT_DOUBLE_EQ(n.H, 3.6);
    EXPECT_NEAR(n.h, 14.8, 1e-12);
    // k = 2 pi / 81.384 = 0.0772042; w = 2 pi / 8 = 0.7853982; kh = 1.142622,
    // sinh kh = 1.407998.
    EXPECT_NEAR(n.k, 0.0772042, 1e-7);
    EXPECT_NEAR(n.omega, 0.7853982, 1e-7);
    // rho = w0 / g = 10.1 / 9.81 = 1.029562 t/m3 (the g of the unit weights).
    EXPECT_NEAR(n.rho, 1.029562, 1e-6);
    EXPECT_DOUBLE_EQ(n.cd, 1.0);
    EXPECT_DOUBLE_EQ(n.cm, 2.0);
    // u at the bed (s = 0): pi 3.6 / 8 / 1.407998 = 1.004062 m/s; at the plate
    // bottom (s = 7.0): x cosh(0.540429) = 1.154290 m/s.
    EXPECT_NEAR(n.u2, 1.004062, 1e-6);
    EXPECT_NEAR(n.u1, 1.154290, 1e-6);
    // f = 1/2 rho CD D u^2 = 0.5 x 1.029562 x 1.0 x 1.5 x u^2: 0.778457 kN/m at
    // the bed (u^2 1.008140), 1.028830 at the plate (u^2 1.332385).
    EXPECT_NEAR(n.f2, 0.778457, 1e-6);
    EXPECT_NEAR(n.f1, 1.028830, 1e-6);
    // F = 0.778457 [s/2 + sinh(2ks)/(4k)] from 0 to 7 = 0.778457 x 7.722415
    // = 6.01157 kN a pile, harbourwards (negative as the crest's plate load);
    // its height above the bed: [s^2/4 + s sinh(2ks)/(4k) - cosh(2ks)/(8k^2)]
    // / 7.722415 = 28.316887 / 7.722415 = 3.6668 m, depth 15.0 - 3.6668.
    EXPECT_NEAR(n.F, -6.01157, 1e-5);
    EXPECT_NEAR(n.zf, 15.0 - 3.66684, 1e-5);
    // The rear row sees the same incident wave (conservative: it stands in
    // the transmitted wave).
    EXPECT_NEAR(rec(0, 1).F, n.F, 1e-12);
}

TEST_F(PileWave, TroughDragTurnsSeawardWithTheVelocity) {
    // The same wave at the trough: u = -(pi H/T) cosh/sinh, du/dt again 0;
    // the drag keeps its size and acts seawards, as the trough's plate load
    // (case 1 stands at the same tide).
    kei_kui_nami(g, r, nami);
    EXPECT_EQ(rec(1, 0).phase, NAMI_TROUGH);
    EXPECT_NEAR(rec(1, 0).F, 6.01157, 1e-5);
    tskj pile;
    set_tskj_nami(g, r, nami, 1, 0, pile);
    ASSERT_GT(pile.n, 0);
    for (int i = 0; i < pile.n; ++i) EXPECT_GT(pile.q[i][0], 0.0) << i;
}

TEST_F(PileWave, GodaHeightFromH13AndNoForceWhereNoWaterIsBelowThePlate) {
    // Not breaking: Goda's Hmax = 1.8 H1/3 = 1.8 x 2.0 = 3.6, the same drag.
    g.saiha_sw[0] = 0;
    g.nami_h[0] = 2.0;
    g.case_kind[0] = 1;
    // The rear row's ground at the plate bottom: nothing in the water below.
    r.dosit[1].dep[0] = 8.0;
    kei_kui_nami(g, r, nami);
    EXPECT_NEAR(rec(0, 0).H, 3.6, 1e-12);
    EXPECT_NEAR(rec(0, 0).F, -6.01157, 1e-5);
    EXPECT_EQ(rec(0, 1).on, 0);
    // Neither the free-standing wall nor the sheet-pile methods take it.
    g.kozo_sw = 1;
    kei_kui_nami(g, r, nami);
    EXPECT_EQ(rec(0, 0).on, 0);
}

TEST_F(PileWave, HSectionTakesTheRectangleWithItsFacingWidth) {
    // H-428 x 407 facing the flow with its flange width 0.407 m: CD 2.0
    // (square prism face-on). F = 1/2 rho 2.0 0.407 A^2 x 7.722415 with
    // A = 1.004062: 0.5 x 1.029562 x 2.0 x 0.407 x 1.008140 x 7.722415
    // = 3.26227 kN.
    g.hkui_sw = 1;
    r.hich.d[0] = 0.407;
    kei_kui_nami(g, r, nami);
    const kui_nami& n = rec(0, 0);
    EXPECT_EQ(n.h_sec, 1);
    EXPECT_DOUBLE_EQ(n.cd, 2.0);
    EXPECT_DOUBLE_EQ(n.cm, 2.19);
    EXPECT_NEAR(n.F, -3.26227, 1e-5);
}

// Waves short against the depth, loaded from the still water level (the
// plate 0.1 m below the head, above the tide): deep water, where
// cosh(k s) / sinh(kh) = e^k(s-h) to the last digit, so u = pi H / T at the
// surface, next to nothing at the bed, and F = 1/2 rho CD D (pi H / T)^2 / (2k) at a
// depth 1 / (2k) below the still water level. Hand, rho 1.029562, D 1.5:
//   H 0.2 m, T 1 s, L 1.561 m (14.8 m of water): k = 4.025103, kh = 59.57;
//     u = 0.628319 m/s, C = 0.5 x 1.029562 x 1.5 x 0.394784 = 0.304841,
//     F = 0.304841 / 8.050205 = 0.0378675 kN, zf = 0.2 + 0.124220;
//   H 1 mm, T 0.08 s, L 0.010 m (a ripple): k = 628.3185, kh = 9299, where
//     sinh(kh) and sinh(2 k s) pass the range of a double (the force came
//     out NaN); u = 0.0392699 m/s, C = 0.00119079, F = 0.00119079 /
//     1256.637 = 9.47597e-7 kN, zf = 0.2 + 0.000796.
TEST_F(PileWave, ShortWavesInDeepWaterByTheirExponentialForm) {
    struct Case {
        double H, T, L;
        double u1, F, zf;
    };
    const Case cases[] = {
        {0.2, 1.0, 1.561, 0.628319, 0.0378675, 0.324220},
        {0.001, 0.08, 0.010, 0.0392699, 9.47597e-7, 0.200796},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        g.cw_kabu = 0.1;
        g.nami_h[0] = c.H;
        g.shuki[0] = c.T;
        g.hacho[0] = c.L;
        kei_kui_nami(g, r, nami);
        const kui_nami& n = rec(0, 0);
        ASSERT_EQ(n.on, 1);
        EXPECT_EQ(n.top_kind, NAMI_TOP_SWL);
        EXPECT_NEAR(n.u1, c.u1, 1e-6 * c.u1);
        EXPECT_LT(n.u2, 1e-20);  // 2 (pi H / T) e^-kh at the bed
        EXPECT_NEAR(n.F, -c.F, 1e-5 * c.F);
        EXPECT_NEAR(n.zf, c.zf, 1e-6);
    }
}

TEST_F(PileWave, MemberLoadsAreChordsOfTheDragOnTheInclinedAxis) {
    kei_kui_nami(g, r, nami);
    // The rear row battered 15 degrees: positions along the axis z / cos,
    // transverse f cos^2 and axial f sin cos per metre of axis.
    r.hich.kakudo[1] = 15.0;
    tskj front, rear;
    set_tskj_nami(g, r, nami, 0, 0, front);
    set_tskj_nami(g, r, nami, 0, 1, rear);
    // 7 m in pieces of 0.5 m: 14 loads, 28 on the inclined row.
    ASSERT_EQ(front.n, 14);
    ASSERT_EQ(rear.n, 28);
    EXPECT_EQ(front.sw[0], 2);
    EXPECT_NEAR(front.x[0][0], 8.0, 1e-12);
    EXPECT_NEAR(front.x[13][1], 15.0, 1e-12);
    EXPECT_NEAR(front.q[0][0], -1.028830, 1e-6);
    EXPECT_NEAR(front.q[13][1], -0.778457, 1e-6);
    // The chords hold the exact force within 0.05 %.
    double sum = 0.0;
    for (int i = 0; i < front.n; ++i) sum += (front.q[i][0] + front.q[i][1]) / 2.0 * (front.x[i][1] - front.x[i][0]);
    EXPECT_NEAR(sum / -6.01157, 1.0, 5e-4);
    const double cs = std::cos(15.0 * 0.01745329252), sn = std::sin(15.0 * 0.01745329252);
    EXPECT_EQ(rear.sw[0], 2);
    EXPECT_EQ(rear.sw[1], 1);
    EXPECT_NEAR(rear.x[0][0], 8.0 / cs, 1e-12);
    EXPECT_NEAR(rear.q[0][0], -1.028830 * cs * cs, 1e-6);
    EXPECT_NEAR(rear.q[1][0], -1.028830 * sn * cs, 1e-6);
}

TEST_F(PileWave, UserLoadsBelowThePlateActOnEveryPileOverItsWidth) {
    // A user list for case 0 (elevations; ref_el 3.0): +1.0 to -5.0 on the
    // plate, -5.0 to -12.0 below it at 20 and 10 kN/m2. The formula's drag is
    // not added; below the plate each row takes p x 1.5 m down to its ground.
    kajyu& u = r.tohen[0][1];
    mlkajyu(u, 4);
    u.n = 2;
    u.lev[0] = {1.0, -5.0};
    u.prs[0] = {30.0, 30.0};
    u.lev[1] = {-5.0, -12.0};
    u.prs[1] = {20.0, 10.0};
    r.dosit[1].dep[0] = 11.5;  // the rear row's ground at -8.5
    kei_kui_nami(g, r, nami);
    EXPECT_EQ(rec(0, 0).on, 0);
    EXPECT_EQ(rec(0, 0).src, NAMI_SRC_USER_ROWS);
    tskj front, rear;
    set_tskj_nami(g, r, nami, 0, 0, front);
    set_tskj_nami(g, r, nami, 0, 1, rear);
    ASSERT_EQ(front.n, 1);
    EXPECT_NEAR(front.x[0][0], 8.0, 1e-12);
    EXPECT_NEAR(front.x[0][1], 15.0, 1e-12);
    EXPECT_NEAR(front.q[0][0], -30.0, 1e-12);
    EXPECT_NEAR(front.q[0][1], -15.0, 1e-12);
    // Cut at -8.5: 20 - 3.5 x 10 / 7 = 15 kN/m2.
    ASSERT_EQ(rear.n, 1);
    EXPECT_NEAR(rear.x[0][1], 11.5, 1e-12);
    EXPECT_NEAR(rear.q[0][1], -22.5, 1e-12);
}

TEST_F(PileWave, WithoutAPlateThePilesStandInTheWholeWaveDownFromTheStillWaterLevel) {
    // The plate bottom at the superstructure bottom (+3.0): nothing hangs in
    // the water, the piles take the flow from the still water level (+2.8,
    // depth 0.2) to the bed, s = 0 .. 14.8 above it. Linear theory has no flow
    // above the still water level. By hand, with rho = w0/g = 10.100/9.81 =
    // 1.029562 t/m3: F = 0.778457 [s/2 + sinh(2ks)/(4k)]
    // from 0 to 14.8 = 0.778457 x 23.147743 = 18.0195 kN a pile; the
    // resultant's height above the bed [s^2/4 + s sinh(2ks)/(4k) -
    // cosh(2ks)/(8k^2)] / 23.147743 = 8.8422 m; u at the water level
    // 1.004062 cosh(1.142622) = 1.733994 m/s, f = 2.321714 kN/m.
    g.cw_kabu = 0.0;
    kei_kui_nami(g, r, nami);
    for (int row = 0; row < 2; ++row) {
        const kui_nami& n = rec(0, row);
        SCOPED_TRACE(row);
        ASSERT_EQ(n.on, 1);
        EXPECT_EQ(n.src, NAMI_SRC_FORMULA);
        EXPECT_EQ(n.top_kind, NAMI_TOP_SWL);
        EXPECT_NEAR(n.z1, 0.2, 1e-12);
        EXPECT_NEAR(n.F, -18.0195, 1e-4);
        EXPECT_NEAR(n.zf, 15.0 - 8.84218, 1e-5);
        EXPECT_NEAR(n.u1, 1.733994, 1e-6);
        EXPECT_NEAR(n.f1, 2.321714, 1e-6);
    }
    // Both rows carry it as member loads from the water level down (the front
    // row too, though no plate loads it).
    tskj front;
    set_tskj_nami(g, r, nami, 0, 0, front);
    ASSERT_GT(front.n, 0);
    EXPECT_NEAR(front.x[0][0], 0.2, 1e-12);
    EXPECT_NEAR(front.x[front.n - 1][1], 15.0, 1e-12);
    double sum = 0.0;
    for (int i = 0; i < front.n; ++i) sum += (front.q[i][0] + front.q[i][1]) / 2.0 * (front.x[i][1] - front.x[i][0]);
    EXPECT_NEAR(sum / -18.0195, 1.0, 5e-4);
}

TEST_F(PileWave, TheForceNeverFallsAsThePlateBottomRises) {
    // The plate bottom swept from -5.0 (depth 8.0) up to the superstructure
    // bottom in steps of 0.25 m: the loaded part only grows, so the force
    // grows; from the still water level up it stays at the whole wave's
    // 18.0195 kN (above: 6.0116 at -5.0 and 9.5264 at -2.0, s 0 .. 10.0, by
    // the same integral: 0.778457 x 12.237578).
    double last = 0.0;
    for (int i = 0; i <= 32; ++i) {
        g.cw_kabu = 8.0 - 0.25 * i;
        kei_kui_nami(g, r, nami);
        const double F = -rec(0, 0).F;
        SCOPED_TRACE(g.cw_kabu);
        EXPECT_GE(F, last - 1e-12);
        last = F;
        if (g.cw_kabu == 8.0) {
            EXPECT_NEAR(F, 6.01157, 1e-5);
        } else if (g.cw_kabu == 5.0) {
            EXPECT_NEAR(F, 9.52643, 1e-5);
        } else if (g.cw_kabu <= 0.2) {
            EXPECT_NEAR(F, 18.0195, 1e-4);
        }
    }
}

TEST_F(PileWave, WithoutAPlateUnderWaterTheLoadBeginsAtThePileHead) {
    // The still water level 0.5 m above the superstructure bottom (depth
    // -0.5): h = 15.5 m, sinh(kh) = 1.503431, A = pi 3.6 / 8 / 1.503431 =
    // 0.940327 m/s, C = 1/2 1.029562 x 1.5 x A^2 = 0.682765 kN/m; the piles
    // stand in water from the head (s = 15.0) to the bed: F = 0.682765 x
    // [s/2 + sinh(2ks)/(4k)] at 15.0 = 0.682765 x 23.751823 = 16.2169 kN.
    g.cw_kabu = 0.0;
    g.choi[0] = -0.5;
    kei_kui_nami(g, r, nami);
    const kui_nami& n = rec(0, 0);
    ASSERT_EQ(n.on, 1);
    EXPECT_EQ(n.top_kind, NAMI_TOP_HEAD);
    EXPECT_NEAR(n.z1, 0.0, 1e-12);
    EXPECT_NEAR(n.F, -16.2169, 1e-4);
}

TEST_F(PileWave, AUserCaseKeepsItsTidesWaveUnlessItsRowsReachBelowThePlate) {
    // Rows down to the plate bottom -5.0 at most: the user's loads are the
    // plate's, the piles below take the drag of the tide's wave (H.H.W.L.
    // Hmax 3.6 m, T 8 s): 6.0116 kN as in the formula case.
    kajyu& u = r.tohen[0][1];
    mlkajyu(u, 4);
    u.n = 1;
    u.lev[0] = {1.0, -5.0};
    u.prs[0] = {30.0, 30.0};
    struct Case {
        const char* what;
        double lowest;   // the user's lowest level
        double height;   // the tide's wave height
        int src;
        double F;        // the drag a pile takes
    };
    const Case cases[] = {
        {"rows end at the plate bottom", -5.0, 3.6, NAMI_SRC_TIDE_WAVE, -6.01157},
        {"rows end above the plate bottom", -3.0, 3.6, NAMI_SRC_TIDE_WAVE, -6.01157},
        {"rows reach below the plate bottom", -8.0, 3.6, NAMI_SRC_USER_ROWS, 0.0},
        {"no wave height given", -5.0, 0.0, NAMI_SRC_NO_WAVE, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        u.lev[0][1] = c.lowest;
        g.nami_h[0] = c.height;
        kei_kui_nami(g, r, nami);
        const kui_nami& n = rec(0, 0);
        EXPECT_EQ(n.src, c.src);
        EXPECT_EQ(n.on, c.F != 0.0 ? 1 : 0);
        EXPECT_TRUE(nami_shown(n));
        EXPECT_NEAR(n.F, c.F, 1e-5);
        // The member loads of the rear row: the drag below the plate, the
        // user's pressure over the pile's width, or nothing.
        tskj rear;
        set_tskj_nami(g, r, nami, 0, 1, rear);
        if (c.src == NAMI_SRC_TIDE_WAVE) {
            ASSERT_EQ(rear.n, 14);
            EXPECT_NEAR(rear.q[0][0], -1.028830, 1e-6);
        } else if (c.src == NAMI_SRC_USER_ROWS) {
            // -5.0 .. -8.0 at 30 kN/m2 over 1.5 m.
            ASSERT_EQ(rear.n, 1);
            EXPECT_NEAR(rear.x[0][1], 11.0, 1e-12);
            EXPECT_NEAR(rear.q[0][0], -45.0, 1e-12);
        } else {
            EXPECT_EQ(rear.n, 0);
        }
    }
}

}  // namespace
