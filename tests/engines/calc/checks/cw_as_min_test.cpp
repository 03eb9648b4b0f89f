// The curtain plate's minimum tension reinforcement: the larger of 0.2 % of
// b d (the concrete standard's minimum for a member governed by bending) and
// the area whose yield moment carries the cracking moment of the gross
// section, As fyk z >= Mcr = fbck Z, with the concrete standard's flexural
// cracking strength fbck = k0b k1b ftk.
#include <gtest/gtest.h>

#include "cw_as_min.h"

namespace {

TEST(CwAsMin, BothTermsAgainstHandCalculations) {
    // By hand, JSCE Standard Specifications for Concrete Structures
    // (material properties): ftk = 0.23 f'ck^(2/3); Gf = 10 dmax^(1/3)
    // f'ck^(1/3) N/m with dmax 25 mm; lch = Gf Ec / ftk^2; k0b = 1 + 1 /
    // (0.85 + 4.5 h / lch); k1b = 0.55 / h^(1/4) but at least 0.4 (h in m);
    // Ec from the standard's table (24: 25, 30: 28, 40: 31 kN/mm2). Each term
    // is taken with the digits the page prints (ftk, lch, k0b, k1b, fbck and
    // Mcr to 0.001, Gf, z and the areas to 0.1), so that its lines recompute.
    //  - f'ck 24, h 0.40 m: ftk = 0.23 x 8.3203 = 1.914; Gf = 10 x 600^(1/3)
    //    = 84.3; lch = 84.3 x 25e9 / 1.914e6^2 = 0.575 m; k0b = 1 + 1 / (0.85
    //    + 4.5 x 0.4 / 0.575) = 1.251; k1b = 0.55 / 0.79527 = 0.692; fbck =
    //    1.251 x 0.692 x 1.914 = 1.657; Mcr = 1.657 x 1000 x 400^2 / 6 / 10^6
    //    = 44.187 kN.m/m; As2 = 44.187e6 / (345 x 297.0) = 431.2 < As1 = 0.002
    //    x 1000 x 330 = 660.0.
    //  - f'ck 40, h 0.25 m: ftk = 0.23 x 11.696 = 2.690; Gf = 10 x 1000^(1/3)
    //    = 100.0; lch = 100 x 31e9 / 2.690e6^2 = 0.428 m; k0b = 1 + 1 / (0.85
    //    + 2.62850) = 1.287; k1b = 0.55 / 0.70711 = 0.778; fbck = 1.287 x 0.778
    //    x 2.690 = 2.693; Mcr = 2.693 x 1000 x 250^2 / 6 / 10^6 = 28.052; As2 =
    //    28.052e6 / (295 x 162.0) = 587.0 > As1 = 360.0: a thin plate of
    //    strong concrete is held by the cracking moment.
    //  - f'ck 30, h 4.0 m: 0.55 / 4^(1/4) = 0.389, held at 0.4; ftk = 2.221,
    //    Gf 90.9, lch = 90.9 x 28e9 / 2.221e6^2 = 0.516, k0b = 1 + 1 / (0.85 +
    //    34.884) = 1.028; fbck = 1.028 x 0.4 x 2.221 = 0.913, Mcr = 0.913 x
    //    1000 x 4000^2 / 6 / 10^6 = 2434.667; As2 = 2434.667e6 / (345 x 3510)
    //    = 2010.5 < As1 7800.0.
    const struct {
        double fck, ec, fyk, h, d, z;
        double ftk, lch, k0b, k1b, fbck, mcr, as_p, as_cr, as_min;
    } cases[] = {
            {24, 25, 345, 400, 330, 297, 1.914, 0.575, 1.251, 0.692, 1.657, 44.187, 660.0, 431.2, 660.0},
            {40, 31, 295, 250, 180, 162, 2.690, 0.428, 1.287, 0.778, 2.693, 28.052, 360.0, 587.0, 587.0},
            {30, 28, 345, 4000, 3900, 3510, 2.221, 0.516, 1.028, 0.400, 0.913, 2434.667, 7800.0, 2010.5, 7800.0},
    };
    for (const auto& c : cases) {
        const cw_as_min m = cw_as_min_of(c.fck, c.ec, c.fyk, c.h, c.d, c.z);
        EXPECT_NEAR(m.ftk, c.ftk, 1e-9) << c.fck;
        EXPECT_NEAR(m.lch, c.lch, 1e-9) << c.fck;
        EXPECT_NEAR(m.k0b, c.k0b, 1e-9) << c.fck;
        EXPECT_NEAR(m.k1b, c.k1b, 1e-9) << c.fck;
        EXPECT_NEAR(m.fbck, c.fbck, 1e-9) << c.fck;
        EXPECT_NEAR(m.zg, 1000.0 * c.h * c.h / 6.0, 1e-6) << c.fck;
        EXPECT_NEAR(m.mcr, c.mcr, 1e-9) << c.fck;
        EXPECT_NEAR(m.as_p, c.as_p, 1e-9) << c.fck;
        EXPECT_NEAR(m.as_cr, c.as_cr, 1e-9) << c.fck;
        EXPECT_NEAR(m.as_min, c.as_min, 1e-9) << c.fck;
    }
}

TEST(CwAsMin, NoYieldStrengthLeavesOnlyTheRatioTerm) {
    // A lever arm or yield strength of 0 gives no cracking term (no division
    // by zero); the ratio term still holds.
    const cw_as_min m = cw_as_min_of(24, 25, 0.0, 400, 330, 297);
    EXPECT_DOUBLE_EQ(m.as_cr, 0.0);
    EXPECT_DOUBLE_EQ(m.as_min, 660.0);
}

}  // namespace
