// Allowable bending stress of H piles bent about their strong axis: the
// lateral-torsional buckling of the compression flange.
//
// Source of every expected value: Specifications for Highway Bridges,
// Part II (steel bridges), the allowable bending compressive stress of the
// compression flange of an I section, l the distance between its fixed
// points and b its width (N/mm2):
//   SS400 class: Aw/Ac <= 2: 140 up to l/b 4.5, 140 - 2.4 (l/b - 4.5) up to 30;
//                Aw/Ac > 2:  140 up to K l/b 9, 140 - 1.2 (K l/b - 9) up to l/b 30;
//   SM490 class: Aw/Ac <= 2: 185 up to l/b 4.0, 185 - 3.8 (l/b - 4.0) up to 30;
//                Aw/Ac > 2:  185 up to K l/b 8, 185 - 1.9 (K l/b - 8) up to l/b 30;
//   K = sqrt(3 + Aw / (2 Ac)), Aw the web area, Ac the area of the flange.
#include <gtest/gtest.h>

#include <cmath>

#include "kui_strs.h"
#include "kui_strs_grade.h"

namespace {

struct LtbCase {
    const char* what;
    int base;
    double lb, aw_ac, sba;
};

const LtbCase kLtb[] = {
    // The sample HSECTION, H.H.W.L. crest: l 7.265 m, b 0.407 m: l/b 17.850,
    // 185 - 3.8 x 13.850 = 132.37 -> 132.4 (185 before).
    {"490, HSECTION by hand", 185, 7.265 / 0.407, 0.503, 132.4},
    {"490, at the knee", 185, 4.0, 0.5, 185.0},
    {"490, short flange", 185, 2.0, 0.5, 185.0},
    {"400, at the knee", 140, 4.5, 0.5, 140.0},
    // 140 - 2.4 x (10 - 4.5) = 126.8
    {"400, l/b 10", 140, 10.0, 0.5, 126.8},
    // The end of the range: 140 - 2.4 x 25.5 = 78.8, 185 - 3.8 x 26 = 86.2.
    {"400, l/b 30", 140, 30.0, 0.5, 78.8},
    {"490, l/b 30", 185, 30.0, 0.5, 86.2},
    // Beyond it the value at 30 stands (the check fails, see below): the
    // sample LIMIT2 as it was, l 15.021 m, b 0.407 m, l/b 36.9.
    {"490, LIMIT2 as it was", 185, 15.021 / 0.407, 0.503, 86.2},
    // Aw/Ac = 2: K = 2, both forms agree: 185 - 3.8 x 6 = 162.2.
    {"490, Aw = 2 Ac", 185, 10.0, 2.0, 162.2},
    // Aw/Ac = 4: K = sqrt(5) = 2.2361, K l/b = 22.361:
    // 140 - 1.2 x 13.361 = 123.97 -> 124.0; 185 - 1.9 x 14.361 = 157.71 -> 157.7.
    {"400, heavy web", 140, 10.0, 4.0, 124.0},
    {"490, heavy web", 185, 10.0, 4.0, 157.7},
};

TEST(KuiSbaLtb, RoadBridgeRuleByClassSlendernessAndWeb) {
    for (const LtbCase& c : kLtb) {
        EXPECT_NEAR(kui_sba_ltb(c.base, c.lb, c.aw_ac), c.sba, 1e-9) << c.what;
    }
}

// The flange of an H element: H 428, B 407, tw 20, tf 35 mm: Aw = (428 -
// 70) x 20 = 7160 mm2, Ac = 407 x 35 = 14245 mm2, Aw/Ac = 0.5026. Bent
// about its weak axis, or a pipe, the rule does not apply.
TEST(KuiSbaLtb, FlangeOfTheElementBentAboutItsStrongAxis) {
    kui_elm e{};
    e.n = 2;
    e.hh = {3.0, 5.0};
    e.h_h = {0.428, 0.426};
    e.h_b = {0.407, 0.405};
    e.h_tw = {0.020, 0.018};
    e.h_tf = {0.035, 0.033};
    const kui_ltb f = kui_ltb_of(e, 0, true);
    EXPECT_DOUBLE_EQ(f.b, 0.407);
    EXPECT_NEAR(f.aw_ac, 7160.0 / 14245.0, 1e-12);
    EXPECT_EQ(kui_ltb_of(e, 0, false).b, 0.0);
    // The element at a length from the head, as the section check takes it.
    EXPECT_DOUBLE_EQ(kui_ltb_at(e, 3.0, true).b, 0.407);
    EXPECT_DOUBLE_EQ(kui_ltb_at(e, 3.01, true).b, 0.405);
    kui_elm pipe{};
    pipe.n = 1;
    pipe.hh = {8.0};
    EXPECT_EQ(kui_ltb_at(pipe, 2.0, true).b, 0.0);
    // The compression flange is unrestrained over the whole buckling length
    // from the head: a length that reaches the second element (from 3 m)
    // takes its narrower flange, 0.405 m, for every section of the pile;
    // a shorter one the section's own.
    const kui_ltb own = kui_ltb_of(e, 0, true);
    EXPECT_DOUBLE_EQ(kui_ltb_over(e, 2.5, own).b, 0.407);
    EXPECT_DOUBLE_EQ(kui_ltb_over(e, 3.5, own).b, 0.405);
    EXPECT_NEAR(kui_ltb_over(e, 3.5, own).aw_ac, (0.426 - 0.066) * 0.018 / (0.405 * 0.033), 1e-12);
    EXPECT_EQ(kui_ltb_over(e, 3.5, kui_ltb{}).b, 0.0);
}

// One check section of LIMIT2's former rear pile, a rolled H-428 x 407
// bent about its strong axis (A 356.5 cm2, Z 5511.4 cm3, flange 0.407 m,
// Aw/Ac 0.503) under M 357.555 kN.m, with the axial force N (kN), the
// buckling length lk (m) and the slenderness lr given.
p_kui_strs rolled_h_section(double N, double lk, double lr) {
    p_kui_strs r{};
    r.n = 1;
    r.N[0] = N;
    r.M[0] = 357.555;
    r.lk[0] = lk;
    r.lr[0] = lr;
    r.A[0] = 356.5e-4;
    r.Z[0] = 5511.4e-6;
    // The flange's length is the buckling length here (two rows).
    r.ltb[0] = {0.407, 0.503, lk};
    return r;
}

// The section check: the sample LIMIT2 as it was, rear pile, H.H.W.L. crest
// (engine's printed values): N 497.067 kN, A 356.5 cm2, M 357.555 kN.m,
// Z 5511.4 cm3, l 15.021 m, l/r 143.057, b 0.407 m, grade 490:
//   sigma_c = 13.9, sigma_b = 64.9, sigma_ca = 1 200 000 / (5000 + 143.057^2) = 47.12 -> 47.1;
//   l/b = 36.9 > 30: sigma_ba = 86.2 (its value at 30), the ratio 13.9 /
//   47.1 + 64.9 / 86.2 = 1.048; the l/b limit fails as a check of its own.
// In an earthquake both allowables carry 1.5; a pipe keeps 185.
TEST(KuiSbaLtb, SectionCheckTakesTheFlangeAllowable) {
    p_kui_strs r = rolled_h_section(497.067, 15.021, 143.057);
    gaibu g{};
    const int grades[KUI_ROW_MAX] = {2, 2};
    set_strs(g, 0, r, grades, 0);
    EXPECT_DOUBLE_EQ(r.sta[0], 86200.0);
    EXPECT_DOUBLE_EQ(r.sca[0], 47100.0);
    EXPECT_NEAR(r.hi[0], 13900.0 / 47100.0 + 64900.0 / 86200.0, 1e-12);
    EXPECT_TRUE(kui_ltb_beyond(r.lk[0], r.ltb[0]));
    EXPECT_FALSE(kui_ltb_beyond(7.265, kui_ltb{0.407, 0.503}));
    set_strs(g, 1, r, grades, 0);
    EXPECT_NEAR(r.sta[0], 1.5 * 86200.0, 1e-9);
    r.ltb[0] = {};
    set_strs(g, 0, r, grades, 0);
    EXPECT_DOUBLE_EQ(r.sta[0], 185000.0);
}

// A pulled H pile: its tension side does not buckle and is held to the
// allowable tensile stress, its compression side to the allowable bending
// stress of the flange (road-bridge rule for axial tension with bending).
// N -500 kN, M 357.555 kN.m, A 356.5 cm2, Z 5511.4 cm3, SM490 class:
//   sigma_t = 500 / 356.5 = 14.0, sigma_b = 357.555 / 5511.4 = 64.9 N/mm2;
//   tension side 14.0 + 64.9 = 78.9 against 185;
//   compression side 64.9 - 14.0 = 50.9 against sigma_ba.
// l/b 17.850 (l 7.265 m): sigma_ba = 185 - 3.8 (17.850 - 4.0) = 132.37 -> 132.4,
//   tension side governs: 78.9 / 185 = 0.426 (0.596 against sigma_ba);
// l/b 28.000 (l 11.396 m): sigma_ba = 185 - 3.8 x 24 = 93.8,
//   compression side governs: 50.9 / 93.8 = 0.543.
TEST(KuiSbaLtb, PulledPileSidesTakeTheirOwnAllowables) {
    struct Case {
        double lk, sta, use;
    };
    const Case cases[] = {{7.265, 132400.0, 78.9 / 185.0}, {11.396, 93800.0, 50.9 / 93.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lk);
        p_kui_strs r = rolled_h_section(-500.0, c.lk, 100.0);
        gaibu g{};
        const int grades[KUI_ROW_MAX] = {2, 2};
        set_strs(g, 0, r, grades, 0);
        EXPECT_DOUBLE_EQ(r.sta[0], c.sta);
        EXPECT_DOUBLE_EQ(r.sta_t[0], 185000.0);
        EXPECT_DOUBLE_EQ(r.st[0], 78900.0);
        EXPECT_DOUBLE_EQ(r.ss[0], 50900.0);
        EXPECT_NEAR(kui_strs_use(r, 0), c.use, 1e-12);
    }
}

}  // namespace
