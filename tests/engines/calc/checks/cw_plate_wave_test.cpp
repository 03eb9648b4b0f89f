// Curtain-plate wave forces of the limit-state checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "cw_genkai.h"
#include "test_support.h"

namespace {

// Superstructure bottom at elevation +2.0 (depth 0), plate bottom at -2.0,
// mound crest at -8.0, seabed at -10.0; one fatigue wave at tide 0.0 with a
// given wave length of 60 m, normal incidence.
struct Site {
    gaibu g{};
    cw_hirou_rec f{};
    Site() {
        g.pai = 3.141592653589793;
        g.deg_rad = 0.01745329252;
        g.w0 = 10.1;
        g.ref_el = 2.0;
        g.jbu_kmen = 0.0;
        g.cw_kabu = 4.0;
        g.mound = 10.0;
        g.jiban = 12.0;
        g.hats_hni = 1;
        g.kijun_sw = 1;
        f.n = 1;
        f.tide = 0.0;
        f.lambda1 = f.lambda2 = 1.0;
        f.h_in[0] = 2.0;
        f.h13[0] = 1.0;
        f.h_sw[0] = 2;
        f.l_sw[0] = 2;
        f.l[0] = 60.0;
        f.el_hb[0] = -10.0;
    }
};

TEST(CwNamiHirou, GodaOnThePlate) {
    Site s;
    s.g.hats_sw = 1;
    cw_nami_hirou(s.g, s.f);
    EXPECT_DOUBLE_EQ(s.f.el_jbu, 2.0);
    EXPECT_DOUBLE_EQ(s.f.el_cw, -2.0);
    EXPECT_DOUBLE_EQ(s.f.h, 10.0);
    EXPECT_DOUBLE_EQ(s.f.d, 8.0);
    EXPECT_DOUBLE_EQ(s.f.hb[0], 10.0);
    EXPECT_DOUBLE_EQ(s.f.hd[0], 2.0);
    // Goda (1974) with this system's roundings: 2 pi h / L from a = pi x 10 / 60
    // = 0.524; alpha1 = 0.6 + 0.5 (2.096 / sinh 2.096)^2 = 0.737;
    // alpha2 = min(2/30 x (2/8)^2, 2 x 8 / 2) = 0.004; alpha3 = 1 - 0.8 (1 -
    // 1/cosh 1.048) = 0.700; p1 = 2 (0.737 + 0.004) 1.03 x 9.81 x 2 / 2.
    EXPECT_DOUBLE_EQ(s.f.alpha1[0], 0.737);
    EXPECT_DOUBLE_EQ(s.f.alpha2a[0], 0.004);
    EXPECT_DOUBLE_EQ(s.f.alpha2b[0], 8.0);
    EXPECT_DOUBLE_EQ(s.f.alpha2[0], 0.004);
    EXPECT_DOUBLE_EQ(s.f.alpha3[0], 0.7);
    EXPECT_DOUBLE_EQ(s.f.eta[0], 3.0);
    EXPECT_DOUBLE_EQ(s.f.p1[0], 14.975);
    EXPECT_DOUBLE_EQ(s.f.p2[0], 9.352);
    // p1 acts at the still water level, on the plate; the trough pressure
    // 5.05215 x 2 reaches the plate below 1 m.
    EXPECT_DOUBLE_EQ(s.f.p_cw[0][0], 14.975);
    EXPECT_DOUBLE_EQ(s.f.pt[0], 10.104);
    EXPECT_DOUBLE_EQ(s.f.p_cw[0][1], -10.104);

    // Breaking effect: 1.8 times the input height.
    s.f.h_sw[0] = 1;
    s.f.h_in[0] = 2.5;
    cw_nami_hirou(s.g, s.f);
    EXPECT_DOUBLE_EQ(s.f.hd[0], 4.5);
    EXPECT_DOUBLE_EQ(s.f.alpha2a[0], 0.021);  // 2/30 x (4.5 / 8)^2
}

TEST(CwNamiHirou, FishingPortBreakingWaveAtFortyFiveDegrees) {
    struct Case {
        double beta, p_h;
    };
    // Fishing-port rule: 0.75 w0 HD from 45 degrees, else 1.5 w0 HD cos^2.
    for (const Case c : {Case{45.0, 15.15}, Case{44.9, 15.203}}) {
        Site s;
        s.g.hats_sw = 2;
        s.g.kijun_sw = 2;
        s.f.h13[0] = 4.0;  // 2 H1/3 = d exactly: a breaking wave
        s.f.beta[0] = c.beta;
        cw_nami_hirou(s.g, s.f);
        EXPECT_EQ(s.f.kind[0][0], 2);
        EXPECT_EQ(s.f.kind[0][1], 2);
        EXPECT_DOUBLE_EQ(s.f.el_base, -10.0);
        EXPECT_DOUBLE_EQ(s.f.h, 10.0);
        EXPECT_DOUBLE_EQ(s.f.eta_c[0], 2.5);
        EXPECT_DOUBLE_EQ(s.f.p_h[0], c.p_h) << c.beta;
        EXPECT_DOUBLE_EQ(s.f.p_cw[0][0], c.p_h);
    }
}

TEST(CwNamiHirou, StandingWaveOfThePortStandard) {
    Site s;
    s.g.hats_sw = 2;  // 2 H1/3 = 2 < d = 8: a standing wave
    cw_nami_hirou(s.g, s.f);
    EXPECT_EQ(s.f.kind[0][0], 1);
    EXPECT_EQ(s.f.kind[0][1], 2);  // the port standard takes the simple trough
    // Sainflou with this system's roundings, k = 2 pi 10 / 60: delta0 = pi 2^2 /
    // 60 / tanh k = 0.268; p2 = 10.1 x 2 / cosh k = 12.623; p1 = (2 + 0.268)
    // (10.1 x 10 + 12.623) / (10 + 2 + 0.268) = 21.006; uniform 1.5 x 10.1 x 2.
    EXPECT_DOUBLE_EQ(s.f.eta_c[0], 0.268);
    EXPECT_DOUBLE_EQ(s.f.p2[0], 12.623);
    EXPECT_DOUBLE_EQ(s.f.p1[0], 21.006);
    EXPECT_DOUBLE_EQ(s.f.p_h[0], 30.3);
    EXPECT_DOUBLE_EQ(s.f.p_cw[0][0], 30.3);   // the uniform band covers the plate
    EXPECT_DOUBLE_EQ(s.f.p_cw[0][1], -10.104);  // 5.05215 x 2
}

TEST(CwNamiSiyou, UncheckedTideIsLeftAlone) {
    Site s;
    s.g.hats_sw = 1;
    s.g.lambda1 = s.g.lambda2 = 1.0;
    cw_siyou_rec v{};
    v.chk[1] = 1;
    v.tide[1] = 0.0;
    v.h_in[1] = 2.0;
    v.h_sw[1] = 2;
    v.l_sw[1] = 2;
    v.l[1] = 60.0;
    v.el_hb[1] = -10.0;
    v.p_cw[0][0] = 99.0;  // tide 0 not checked
    cw_nami_siyou(s.g, v);
    EXPECT_DOUBLE_EQ(v.p_cw[1][0], 14.975);  // as the fatigue twin above
    EXPECT_DOUBLE_EQ(v.h[1], 10.0);
    EXPECT_DOUBLE_EQ(v.p_cw[0][0], 99.0);
    EXPECT_DOUBLE_EQ(v.h[0], 0.0);
}

// The limit-state waves of Goda's formula: a ground at hb above the mound
// crest (-8.0) makes hb less than d and alpha2 negative: the run stops,
// naming the wave, its tide and both depths (hb 0.0 - (-7.5), d 8.0).
TEST(CwNamiGoda, GroundAtHbAboveTheMoundStops) {
    EXPECT_EXIT(
        {
            Site s;
            s.g.hats_sw = 1;
            s.f.n = 2;
            s.f.h_in[1] = 2.0;
            s.f.h_sw[1] = 2;
            s.f.l_sw[1] = 2;
            s.f.l[1] = 60.0;
            s.f.el_hb[1] = -7.5;
            cw_nami_hirou(s.g, s.f);
        },
        testing::ExitedWithCode(1),
        testing::HasSubstr(tqr::test::u8s(u8"疲労限界状態の波 2 (潮位 0.000): hbでの水深 "
                                          u8"hb=7.500 m がマウンド上の水深 d=8.000 m より小さいため合田式の "
                                          u8"α2 が負になります")));
    EXPECT_EXIT(
        {
            Site s;
            s.g.hats_sw = 1;
            cw_siyou_rec v{};
            v.chk[2] = 1;
            std::snprintf(v.tide_nm[2], SIYOU_NM_LEN, "L.W.L.");
            v.tide[2] = 0.0;
            v.h_in[2] = 2.0;
            v.h_sw[2] = 2;
            v.l_sw[2] = 2;
            v.l[2] = 60.0;
            v.el_hb[2] = -7.5;
            cw_nami_siyou(s.g, v);
        },
        testing::ExitedWithCode(1),
        testing::HasSubstr(tqr::test::u8s(u8"潮位 L.W.L. の使用限界状態の波: hbでの水深 "
                                          u8"hb=7.500 m がマウンド上の水深 d=8.000 m")));
}

TEST(CwHatsBun, SplitsInsideOnlyAndPlateMaximum) {
    cw_dist d;
    d.n = 1;
    d.el[0][0] = 4.0;
    d.el[0][1] = 0.0;
    d.pr[0][0] = 0.0;
    d.pr[0][1] = 10.0;
    cw_hats_bun(d.el, d.pr, d.n, 4.0);  // at an end: nothing
    EXPECT_EQ(d.n, 1);
    cw_hats_bun(d.el, d.pr, d.n, 1.0);
    ASSERT_EQ(d.n, 2);
    EXPECT_DOUBLE_EQ(d.el[0][1], 1.0);
    EXPECT_DOUBLE_EQ(d.pr[0][1], 7.5);
    EXPECT_DOUBLE_EQ(d.el[1][0], 1.0);
    EXPECT_DOUBLE_EQ(d.pr[1][0], 7.5);
    EXPECT_DOUBLE_EQ(d.pr[1][1], 10.0);
    // The plate from 3.0 down to 1.0 sees the cut value at its bottom.
    EXPECT_DOUBLE_EQ(cw_plate_max(d, 3.0, 1.0), 7.5);
    // A distribution ending above the plate gives nothing.
    EXPECT_DOUBLE_EQ(cw_plate_max(d, -1.0, -2.0), 0.0);
}

}  // namespace
