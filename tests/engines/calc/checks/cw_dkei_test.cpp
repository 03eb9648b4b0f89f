// Curtain wall by allowable stress: the allowable stresses by f'ck and the
// bar selection of the 1 m strip (cw_dkei) with the modular ratio 15.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "cw_dkei.h"
#include "fatal_text.h"

namespace {

// Plate 0.4 m thick with 70 mm cover (d = 330 mm) on face 0 and 50 mm on
// face 1, bars at 200 mm, overhang 2 m, f'ck 24, steel 180 N/mm2. Case 1 is
// the trough of the H.W.L. wave.
struct Plate {
    gaibu g{};
    p_ki_case pk{};
    Plate() {
        g.fck_cw = 24.0;
        g.cw_sa = 180.0;
        g.cw_hari = 2.0;
        g.cw_type = 3;
        g.cw_sun[0] = 2.5;  // width c, along the wall
        g.cw_sun[1] = 0.4;  // height a of the plan section: the thickness
        g.cw_cover = 70.0;
        g.cw_pitch = 200.0;
        g.cw_cover2 = 50.0;
        g.cw_pitch2 = 250.0;
        std::strcpy(g.choi_nm[1], "H.W.L.");
        g.case_choi[1] = 1;
        g.case_kind[1] = 2;
        pk.kind[1] = 0;
    }
    cw_kisnk run(double w, int face = 0, int c = 1) {
        cw_kisnk r{};
        cw_dkei(g, pk, r, c, w, face);
        return r;
    }
};

TEST(CwAllow, BandsStartAtTheirLowerStrength) {
    // JSCE Standard Specifications for Concrete Structures, allowable stress
    // design: sigma_ca 7 / 9 / 11 / 14 and, for beam shear of a member without
    // shear reinforcement, tau_a1 0.4 / 0.45 / 0.5 / 0.55 N/mm2 at f'ck 18 /
    // 24 / 30 / 40, linear between (the punching values 0.8 ... 1.1 are for
    // a slab around a pile head, not for the cantilever plate).
    const struct {
        double fck, sca, ta;
    } cases[] = {{18.0, 7.0, 0.4},  {21.0, 8.0, 0.425}, {24.0, 9.0, 0.45},
                 {30.0, 11.0, 0.5}, {35.0, 12.5, 0.525}, {40.0, 14.0, 0.55}, {50.0, 14.0, 0.55}};
    for (const auto& c : cases) {
        double sca = 0.0, ta = 0.0;
        cw_allow(c.fck, sca, ta);
        EXPECT_NEAR(sca, c.sca, 1e-12) << c.fck;
        EXPECT_NEAR(ta, c.ta, 1e-12) << c.fck;
    }
    double sca = 0.0, ta = 0.0;
    EXPECT_EXIT(cw_allow(17.9, sca, ta), testing::ExitedWithCode(1),
                fatal(u8"コンクリート基準強度が 18(N/mm2) よりも小さい"));
}

TEST(CwDkei, BarSelectionAgainstAHandCalculation) {
    Plate t;
    const cw_kisnk r = t.run(30.0);
    EXPECT_STREQ(r.choi_nm, "H.W.L.");
    EXPECT_EQ(r.case_no, 1);
    EXPECT_EQ(r.ki_kind, 0);
    EXPECT_EQ(r.case_kind, 2);
    // M = 30 x 2^2 / 2 = 60 kN.m/m, S = 30 x 2 = 60 kN/m, d = 400 - 70.
    EXPECT_DOUBLE_EQ(r.M, 60.0);
    EXPECT_DOUBLE_EQ(r.S, 60.0);
    EXPECT_DOUBLE_EQ(r.h, 400.0);
    EXPECT_DOUBLE_EQ(r.d, 330.0);
    // Hand calculation, n = 15, b = 1000 mm:
    //   D16 (198.6 mm2): As = 993, p = 0.003009, k = sqrt((15p)^2 + 30p) - 15p
    //   = 0.2587, j = 0.9138, sigma_s = 60e6 / (993 x 0.9138 x 330) = 200.4 > 180;
    //   D19 (286.5 mm2): As = 1432.5, p = 0.004341, 15p = 0.065114,
    //   k = sqrt(0.0042398 + 0.130227) - 0.065114 = 0.36670 - 0.06511 = 0.30158,
    //   j = 1 - k / 3 = 0.89947,
    //   sigma_c = 2 x 60e6 / (0.30158 x 0.89947 x 1000 x 330^2) = 4.062 < 9,
    //   sigma_s = 60e6 / (1432.5 x 0.89947 x 330) = 141.11 < 180,
    //   tau = 60e3 / (1000 x 0.89947 x 330) = 0.2021 <= tau_a1 0.45.
    EXPECT_EQ(r.bar, 19);
    EXPECT_NEAR(r.bar_area, 286.5, 1e-9);
    EXPECT_NEAR(r.as, 1432.5, 1e-9);
    EXPECT_NEAR(r.p, 0.0043409, 1e-7);
    EXPECT_NEAR(r.k, 0.30158, 1e-5);
    EXPECT_NEAR(r.j, 0.89947, 1e-5);
    EXPECT_NEAR(r.sig_c, 4.062, 1e-3);
    EXPECT_NEAR(r.sig_s, 141.11, 1e-2);
    EXPECT_NEAR(r.tau, 0.2021, 1e-4);
    EXPECT_NEAR(r.sig_ca, 9.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.sig_sa, 180.0);
    EXPECT_NEAR(r.tau_a, 0.45, 1e-12);
}

TEST(CwDkei, TheSecondFaceTakesItsOwnCoverAndPitch) {
    Plate t;
    const cw_kisnk r = t.run(30.0, 1);
    EXPECT_DOUBLE_EQ(r.d, 350.0);
    EXPECT_DOUBLE_EQ(r.pitch, 250.0);
}

TEST(CwDkei, ASmallLoadTakesTheMinimumReinforcement) {
    // The search starts at D13 and at the minimum reinforcement of a face in
    // tension (see cw_as_min_test for the terms), so a light load no longer
    // keeps a bar the concrete standard does not admit. By hand:
    const struct {
        double fck, fyk, thickness, cover, pitch;
        int bar;
        double as_p, as_cr, as_min;
        const char* why;
    } cases[] = {
            // h 400, d 330, f'ck 24: As1 = 0.002 x 1000 x 330 = 660 mm2/m; D13
            // at 200 mm gives 633.5 < 660, D16 993.0. With D16 p = 0.003009, k
            // = 0.2587, j = 0.91377, z = j d = 301.5 mm: As2 = 44.187e6 / (345
            // x 301.5) = 424.8 (Mcr 44.187 kN.m/m as in cw_as_min_test).
            {24, 345, 0.4, 70, 200, 16, 660.0, 424.8, 660.0, "0.2 % of b d governs"},
            // h 250, d 180, f'ck 40, SD295, bars at 250 mm: As1 = 360; Mcr =
            // 28.052 kN.m/m; D13 506.8 (p 0.0028156, k 0.25145, j 0.91618, z
            // 164.9): As2 = 28.052e6 / (295 x 164.9) = 576.7 > 506.8; D16
            // 794.4 (p 0.0044133, k 0.30364, j 0.89879, z 161.8): As2 = 587.7
            // <= 794.4.
            {40, 295, 0.25, 70, 250, 16, 360.0, 587.7, 587.7, "the cracking moment governs"},
    };
    for (const auto& c : cases) {
        Plate t;
        t.g.fck_cw = c.fck;
        t.g.fyk = c.fyk;
        t.g.cw_sun[1] = c.thickness;
        t.g.cw_cover = c.cover;
        t.g.cw_pitch = c.pitch;
        const cw_kisnk r = t.run(0.5);
        EXPECT_EQ(r.bar, c.bar) << c.why;
        EXPECT_NEAR(r.as_min.as_p, c.as_p, 0.05) << c.why;
        EXPECT_NEAR(r.as_min.as_cr, c.as_cr, 0.05) << c.why;
        EXPECT_NEAR(r.as_min.as_min, c.as_min, 0.05) << c.why;
        EXPECT_NEAR(r.as_min.z, r.j * r.d, 0.05) << c.why;
        EXPECT_GE(r.as, r.as_min.as_min) << c.why;
    }
    // A face without load is in tension in no case: no minimum, and the
    // smallest bar D13 (stresses 0).
    Plate t;
    const cw_kisnk none = t.run(0.0, 0, CW_NO_LOAD);
    EXPECT_EQ(none.case_no, CW_NO_LOAD);
    EXPECT_STREQ(none.choi_nm, "");
    EXPECT_EQ(none.bar, 13);
    EXPECT_DOUBLE_EQ(none.sig_s, 0.0);
    EXPECT_DOUBLE_EQ(none.as_min.as_min, 0.0);
}

TEST(CwDkei, WithoutAYieldStrengthTheBarsAreTakenAsSD345) {
    // The fixture gives no fyk: the cracking term takes SD345's 345 N/mm2.
    Plate t;
    const cw_kisnk r = t.run(0.5);
    EXPECT_DOUBLE_EQ(r.as_min.fyk, 345.0);
}

TEST(CwDkei, AStressEqualToItsAllowableMovesToTheNextBar) {
    Plate t;
    const cw_kisnk d19 = t.run(30.0);
    ASSERT_EQ(d19.bar, 19);
    // sigma_s = M 10^6 / As / j / d of the D19 section, as the allowable.
    t.g.cw_sa = d19.M * 1.0e6 / d19.as / d19.j / d19.d;
    ASSERT_EQ(t.g.cw_sa, d19.sig_s);
    EXPECT_EQ(t.run(30.0).bar, 22);
}

TEST(CwDkei, ShearEqualToItsAllowablePasses) {
    // A short overhang: the minimum reinforcement (D16, 993 mm2/m against 660)
    // carries the moment, and the shear governs.
    Plate t;
    t.g.cw_hari = 0.1;
    t.g.cw_sa = 1000.0;
    const cw_kisnk probe = t.run(100.0);
    ASSERT_EQ(probe.bar, 16);
    // tau = S 1000 / 1000 / j / d with S = w l; find the load whose tau is
    // tau_a to the last bit (j and d do not depend on the load).
    auto tau_of = [&](double w) { return w * t.g.cw_hari * 1000.0 / 1000.0 / probe.j / probe.d; };
    double w = probe.tau_a * probe.j * probe.d / t.g.cw_hari;
    for (int i = 0; i < 64 && tau_of(w) > probe.tau_a; ++i) w = std::nextafter(w, 0.0);
    for (int i = 0; i < 64 && tau_of(w) < probe.tau_a; ++i) w = std::nextafter(w, 1e9);
    ASSERT_EQ(tau_of(w), probe.tau_a);
    const cw_kisnk r = t.run(w);
    ASSERT_EQ(r.bar, 16);
    EXPECT_EQ(r.tau, r.tau_a);
}

TEST(CwDkei, ShearAboveTheBeamValueIsKeptForThePageToFail) {
    // A thin plate under a large pressure: h 300 mm, cover 70 mm (d 230 mm),
    // overhang 1.25 m, f'ck 30 (tau_a1 0.5), 90 kN/m2: S = 90 x 1.25 =
    // 112.5 kN/m, M = 90 x 1.25^2 / 2 = 70.3125 kN.m/m. At 200 mm pitch D22
    // (As 1935.5, sigma_s 181.7) is just above 180, so D25: As 2533.5 mm2,
    // p 0.011015, k 0.4329, j 0.8557, sigma_c 7.18, sigma_s 141.0; tau =
    // 112.5e3 / (1000 x 0.8557 x 230) = 0.572, above 0.5 though below the
    // punching value 1.0. The run goes on: the record holds tau and tau_a1
    // and the section page prints OUT.
    Plate t;
    t.g.fck_cw = 30.0;
    t.g.cw_sun[1] = 0.3;
    t.g.cw_hari = 1.25;
    t.g.cw_sa = 180.0;
    const cw_kisnk r = t.run(90.0);
    EXPECT_DOUBLE_EQ(r.S, 112.5);
    EXPECT_DOUBLE_EQ(r.d, 230.0);
    EXPECT_EQ(r.bar, 25);
    EXPECT_NEAR(r.j, 0.8557, 1e-4);
    EXPECT_NEAR(r.tau, 0.572, 5e-4);
    EXPECT_NEAR(r.tau_a, 0.5, 1e-12);
    EXPECT_GT(r.tau, r.tau_a);
}

TEST(CwDkeiDeath, NoBarOfTheListIsEnough) {
    Plate t;
    EXPECT_EXIT(t.run(1000.0), testing::ExitedWithCode(1),
                fatal(u8"最大鉄筋(D41)でもカーテン版の応力度が許容応力度に収まりません (版厚または鉄筋ピッチを確認してください)"));
    // A plate 5 m thick: D41 at 200 mm (13.396 cm2 a bar, 6698 mm2/m) is
    // short of 0.2 % of 1000 x 4930 = 9860 mm2/m though its stresses pass
    // under a light load.
    t.g.cw_sun[1] = 5.0;
    EXPECT_EXIT(t.run(0.5), testing::ExitedWithCode(1),
                fatal(u8"最大鉄筋(D41)でもカーテン版の最小鉄筋量 9860.0(mm2/m) に足りません  As=6698.0(mm2/m) (版厚を確認してください)"));
}

}  // namespace
