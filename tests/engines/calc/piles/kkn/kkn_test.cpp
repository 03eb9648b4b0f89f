// The C-type and S-type ground method: the ground coefficient from N, the
// table lookup and its errors, and the similarity law with the installed
// standard curves against a direct nonlinear solve of a real pile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cwdk.h"
#include "fatal_text.h"
#include "kkn.h"
#include "kkn_direct.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using kkn_test::Direct;
using kkn_test::direct_solve;

class KknFolder : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    void write(const std::string& name, const std::string& bytes) {
        tqr::test::write_bytes(dir_.file(name), bytes);
    }
    void install(const char* name) {
        write(name, tqr::test::read_bytes(tqr::test::build_program_folder() + "/" + name));
    }
    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

// ---------------------------------------------------------------------------
// Ground coefficient from N

TEST(KknKcs, EndPointsOfTheLinesAndZero) {
    // The two points of each line, and N = 0.
    EXPECT_DOUBLE_EQ(kkn_kcs(KKN_C, 1.0), 520.0);
    EXPECT_DOUBLE_EQ(kkn_kcs(KKN_C, 100.0), 8400.0);
    EXPECT_DOUBLE_EQ(kkn_kcs(KKN_S, 0.5), 550.0);
    EXPECT_DOUBLE_EQ(kkn_kcs(KKN_S, 100.0), 13000.0);
    EXPECT_DOUBLE_EQ(kkn_kcs(KKN_C, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(kkn_kcs(KKN_S, 0.00009), 0.0);
    // Hand calculation: C-type N = 10, log k = log 520 + (log 8400 - log 520) / 2
    // = 2.716003 + 0.604123 = 3.320126, k = 2089.98, rounded 2090.0.
    EXPECT_DOUBLE_EQ(kkn_kcs(KKN_C, 10.0), 2090.0);
}

// ---------------------------------------------------------------------------
// Table lookup on a small table

// Four rows; fields 1 and 5 are not read.
const char* const kTable =
    "# test table\r\n"
    "2.0,x,1.0,0.1,-1.0,x,-2.0,0.9\r\n"
    "1.0,x,0.5,0.0,-2.0,x,-3.0,0.7\r\n"
    "# a comment between rows\r\n"
    "0.0,x,0.0,-0.1,-3.0,x,-4.0,0.5\r\n"
    "-1.0,x,-0.5,-0.2,-4.0,x,-5.0,0.3\r\n";

TEST_F(KknFolder, LookupBracketsTheLoadAndAnEqualLoadIsRowA) {
    write("CGATA.MST", kTable);
    double p[2], m[2], l[2], y[2], i[2], l1[2];
    ASSERT_EQ(kkn_mst(KKN_C, 0.4, p, m, l, y, i, l1), 0);
    EXPECT_EQ(p[0], 1.0);
    EXPECT_EQ(p[1], 0.0);
    EXPECT_EQ(m[0], 0.5);
    EXPECT_EQ(l[1], -0.1);
    EXPECT_EQ(y[0], -2.0);
    EXPECT_EQ(i[1], -4.0);
    EXPECT_EQ(l1[0], 0.7);
    EXPECT_EQ(l1[1], 0.5);
    // Equal to a row: that row is row A, the next one row B.
    ASSERT_EQ(kkn_mst(KKN_C, 1.0, p, m, l, y, i, l1), 0);
    EXPECT_EQ(p[0], 1.0);
    EXPECT_EQ(p[1], 0.0);
    // Hand calculation: interpolation at 0.4 between (1.0, 0.5) and (0.0, 0.0) gives 0.2.
    EXPECT_DOUBLE_EQ(kkn_hokan(0.0, 0.4, 0.0, 0.5 - 0.0, 1.0 - 0.0), 0.2);
}

TEST_F(KknFolder, LookupStopsOutsideTheTableOrWithoutIt) {
    const auto lookup_type = [](int type, double x) {
        double p[2], m[2], l[2], y[2], i[2], l1[2];
        kkn_mst(type, x, p, m, l, y, i, l1);
    };
    EXPECT_EXIT(lookup_type(KKN_S, 0.0), testing::ExitedWithCode(1),
                fatal(u8"SGATA.MST がありません"));
    write("CGATA.MST", kTable);
    const auto lookup = [&](double x) { lookup_type(KKN_C, x); };
    EXPECT_EXIT(lookup(2.1), testing::ExitedWithCode(1),
                fatal(u8"荷重が CGATA.MST の範囲を超えています"));
    EXPECT_EXIT(lookup(-1.0), testing::ExitedWithCode(1),
                fatal(u8"荷重が CGATA.MST の範囲より小さすぎます"));
    EXPECT_EXIT(lookup(-3.0), testing::ExitedWithCode(1),
                fatal(u8"荷重が CGATA.MST の範囲より小さすぎます"));
    write("CGATA.MST", "2.0,x,1.0,0.1,-1.0,x,-2.0,0.9\r\n1.0,x,abc,0.0,-2.0,x,-3.0,0.7\r\n");
    EXPECT_EXIT(lookup(0.5), testing::ExitedWithCode(1),
                fatal(u8"CGATA.MST の 2 行目の 3 番目の値が読めません [abc]"));
    // A table without the depth of the first zero of the moment (seven
    // fields) cannot give the required embedment.
    write("CGATA.MST", "2.0,x,1.0,0.1,-1.0,x,-2.0\r\n1.0,x,0.5,0.0,-2.0,x,-3.0\r\n");
    EXPECT_EXIT(lookup(1.5), testing::ExitedWithCode(1),
                fatal(u8"CGATA.MST の 1 行目の項目数が正しくありません"));
    write("CGATA.MST", "1.0,x,1.0,0.1,-1.0,x,-2.0,0.9\r\n2.0,x,0.5,0.0,-2.0,x,-3.0,0.7\r\n");
    EXPECT_EXIT(lookup(0.5), testing::ExitedWithCode(1),
                fatal(u8"CGATA.MST の 2 行目の荷重が降順ではありません"));
    write("CGATA.MST", "# nothing\r\n");
    EXPECT_EXIT(lookup(0.5), testing::ExitedWithCode(1),
                fatal(u8"CGATA.MST にデータがありません"));
}

TEST(KknState, ZeroCoefficientLoadOrHeightStops) {
    k_nre r;
    EXPECT_EXIT(kkn_ratio(r, 5.0, kkn_kcs(KKN_C, 0.0), 0.868), testing::ExitedWithCode(1),
                fatal(u8"地盤係数が 0 です"));
    EXPECT_EXIT(kkn_ratio(r, 0.0, 1000.0, 1.0), testing::ExitedWithCode(1),
                fatal(u8"荷重の作用高さが 0 以下です"));
    kkn_ratio(r, 5.0, 1000.0, 1.0);
    r.i[0] = 0.001;
    EXPECT_EXIT(kkn_state(r, 0, KKN_C, 2.0e8, 0.0), testing::ExitedWithCode(1),
                fatal(u8"水平力の合計が 0 です"));
}

TEST(KknState, ScaleFactorsFollowTheSimilarityLaw) {
    // Hand calculation, S-type: log hr = 0.5, log eir = 1.2, log kr = 0.3:
    // load 7 (0.5) - 1.2 + 0.6 = 2.9; moment 8 (0.5) - 1.2 + 0.6 = 3.4;
    // slope 9 (0.5) - 2.4 + 0.6 = 2.7; deflection 10 (0.5) - 2.4 + 0.6 = 3.2.
    const kkn_expo s = kkn_exponents(KKN_S);
    EXPECT_DOUBLE_EQ(kkn_scale(s.n_p * 0.5, 1.2, 0.3), 2.9);
    EXPECT_DOUBLE_EQ(kkn_scale(s.n_m * 0.5, 1.2, 0.3), 3.4);
    EXPECT_DOUBLE_EQ(kkn_scale(s.n_i * 0.5, 2.4, 0.3), 2.7);
    EXPECT_DOUBLE_EQ(kkn_scale(s.n_y * 0.5, 2.4, 0.3), 3.2);
    // C-type: 5, 6, 7, 8.
    const kkn_expo c = kkn_exponents(KKN_C);
    EXPECT_DOUBLE_EQ(kkn_scale(c.n_p * 0.5, 1.2, 0.3), 1.9);
    EXPECT_DOUBLE_EQ(kkn_scale(c.n_y * 0.5, 2.4, 0.3), 2.2);
}

TEST(KknHenkei, WallTopDisplacementAddsItsThreeParts) {
    // Hand calculation: h_tot 10 m = 1000 cm, c_tawami 20 kN = 20000 N,
    // EI 3e5 kN m2 = 3e12 N cm2: y3 = 1000^3 x 20000 / 3e12 = 6.667 cm;
    // y2 = 0.004 x 1000 = 4.0 cm; y = 1.234 + 6.667 + 4.0 = 11.901 cm.
    k_nre r;
    kkn_henkei(r, 1, 3.0e5, 1.234, 0.004, 10.0, 20.0, 50.0);
    EXPECT_DOUBLE_EQ(r.y1[1], 1.234);
    EXPECT_DOUBLE_EQ(r.y3[1], 6.667);
    EXPECT_DOUBLE_EQ(r.y2[1], 4.0);
    EXPECT_NEAR(r.y[1], 11.901, 1e-9);
}

TEST(KknHenkei, MirrorLoadsGiveMirrorDisplacements) {
    // A wall is a linear member above the ground and the ground's response
    // is odd in the load: pushed the other way, the pile deflects and turns
    // the other way at the ground as well as above it. The standard curves
    // hold magnitudes, so the ground-level deflection y1 and the rotation
    // term y2 take the direction of the total force at the ground, and the
    // top displacement of a load and of its mirror image is the same.
    // Hand values of the case above: 1.234 + 6.667 + 4.0 = 11.901 cm each way;
    // a trough with y1 0.176, y3 -0.166 and y2 0.640 from the curves is
    // |-0.176 - 0.166 - 0.640| = 0.982 cm, not |0.176 - 0.166 + 0.640| = 0.650.
    const struct {
        double c_tawami, p_tot, y1, y3, y2, y;
    } cases[] = {
            {20.0, 50.0, 1.234, 6.667, 4.0, 11.901},
            {-20.0, -50.0, -1.234, -6.667, -4.0, 11.901},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p_tot);
        k_nre r;
        kkn_henkei(r, 0, 3.0e5, 1.234, 0.004, 10.0, c.c_tawami, c.p_tot);
        EXPECT_DOUBLE_EQ(r.y1[0], c.y1);
        EXPECT_DOUBLE_EQ(r.y3[0], c.y3);
        EXPECT_DOUBLE_EQ(r.y2[0], c.y2);
        EXPECT_NEAR(r.y[0], c.y, 1e-9);
    }
    // The trough: h_tot 1 m = 100 cm, EI 1e4 kN m2 = 1e11 N cm2, y3 = 100^3
    // C / 1e11 = -0.166 cm for C = -16.6 kN; i0 = 0.0064 gives |y2| 0.640.
    k_nre t;
    kkn_henkei(t, 0, 1.0e4, 0.176, 0.0064, 1.0, -16.6, -30.0);
    EXPECT_DOUBLE_EQ(t.y1[0], -0.176);
    EXPECT_DOUBLE_EQ(t.y3[0], -0.166);
    EXPECT_DOUBLE_EQ(t.y2[0], -0.640);
    EXPECT_NEAR(t.y[0], 0.982, 1e-9);
}

// ---------------------------------------------------------------------------
// The installed tables with the similarity law

class KknInstalled : public KknFolder {
protected:
    void SetUp() override {
        KknFolder::SetUp();
        install("CGATA.MST");
        install("SGATA.MST");
    }
};

TEST_F(KknInstalled, UnitRatiosReproduceTheTableRows) {
    // hr = eir = kr = 1 with the load of the row log P = 2 (P = 100 kN): the
    // results are the row's own values.
    for (int type : {KKN_C, KKN_S}) {
        FILE* fp = tqr::text::open(type == KKN_C ? "CGATA.MST" : "SGATA.MST", "rt");
        ASSERT_NE(fp, nullptr);
        char f[8][MST_FIELD_LEN] = {};
        char t[1][MST_TEXT_LEN] = {};
        double row[8] = {};
        for (int st; (st = get_mst_line(fp, f, 8, t, 1)) >= 0;) {
            if (st == 1 || std::atof(f[0]) != 2.0) continue;
            for (int c = 0; c < 8; ++c) row[c] = std::atof(f[c]);
            break;
        }
        std::fclose(fp);
        ASSERT_EQ(row[0], 2.0) << type;
        k_nre r;
        kkn_ratio(r, 1.0, 1000.0, 1.0);
        r.i[0] = 5e-5;  // with E = 2e8: EI = 10000
        kkn_state(r, 0, type, 2.0e8, 100.0);
        EXPECT_DOUBLE_EQ(r.log_p0[0], 2.0);
        EXPECT_DOUBLE_EQ(r.mmax[0], rnd_keta(std::pow(10.0, rnd_keta(row[2], 3)), 3)) << type;
        EXPECT_DOUBLE_EQ(r.lm[0], rnd_keta(std::pow(10.0, rnd_keta(row[3], 3)), 3)) << type;
        EXPECT_DOUBLE_EQ(r.y0[0], rnd_keta(100 * std::pow(10.0, rnd_keta(row[4], 3)), 3)) << type;
        EXPECT_NEAR(r.i0[0], std::pow(10.0, rnd_keta(row[6], 3)), 1e-6) << type;
        EXPECT_DOUBLE_EQ(r.lm1[0], rnd_keta(std::pow(10.0, rnd_keta(row[7], 3)), 3)) << type;
        // The embedment is measured from the first zero of the moment.
        EXPECT_DOUBLE_EQ(r.neire[0], rnd_keta(1.5 * r.lm1[0], 3));
    }
}

TEST_F(KknInstalled, HeadDisplacementOfAWallInOneLayerWithTheWidthOfThePile) {
    // Hand calculation. A sheet pile B = 0.8 m wide in one uniform layer of
    // k = 1250 (kc in kN/m^2.5, ks in kN/m^3.5): the ground resists the pile
    // with B k = 1000, so the pile with its load 100 kN at h = 1 m above the
    // ground and EI = 10000 kN m2 is the standard pile of the similarity law
    // (the PHRI method of the Technical Standards for Port and Harbour
    // Facilities in Japan, per metre of pile p = B kc y^0.5 on C-type and
    // p = B ks x y^0.5 on S-type ground, the standard pile's B k being 1000).
    // Its ground values are the row log P = 2 of the standard curves:
    // C-type log y = -1.55257 -> y0 = 10^-1.553 x 100 = 2.799 cm, log i =
    // -1.57927 -> i0 = 10^-1.579 = 0.026363; S-type log y = -1.32558 -> y0 =
    // 4.721 cm, log i = -1.42831 -> i0 = 10^-1.428 = 0.037325.
    // Wall top 1.5 m above the ground: the cantilever's own deflection under
    // the load at a = 1 m of L = 1.5 m (Roark's Formulas for Stress and
    // Strain, cantilever, intermediate load) is P a^2 (3L - a) / (6 EI) = 100 x 1 x
    // 3.5 / 60000 m = 0.583 cm (Q0 = P (3 - d) d^2 / 6 with d = a / L = 2/3,
    // 17.28395 kN), and the base's slope adds i0 x L: C-type 3.954 cm, S-type
    // 5.599 cm. Top displacement y0 + P a^2 (3L - a) / (6 EI) + i0 L:
    // C-type 2.799 + 0.583 + 3.954 = 7.336 cm; S-type 4.721 + 0.583 + 5.599 =
    // 10.903 cm. Without the width (k = 1250 against the standard 1000) the
    // ground would be a quarter stiffer and the wall would move less.
    const double Q0 = 100.0 * (3.0 - 2.0 / 3.0) * (2.0 / 3.0) * (2.0 / 3.0) / 6.0;
    const struct {
        int type;
        double y0, i0, y;
    } cases[] = {{KKN_C, 2.799, 0.026363, 7.336}, {KKN_S, 4.721, 0.037325, 10.903}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        k_nre r;
        kkn_ratio(r, 1.0, 1250.0, 0.8);
        EXPECT_EQ(r.k, 1250.0);  // the ground's own coefficient is kept
        EXPECT_DOUBLE_EQ(r.kr, 1.0);
        r.i[0] = 5e-5;  // with E = 2e8: EI = 10000
        kkn_state(r, 0, c.type, 2.0e8, 100.0);
        kkn_henkei(r, 0, 1.0e4, r.y0[0], r.i0[0], 1.5, Q0, 100.0);
        EXPECT_DOUBLE_EQ(r.y0[0], c.y0);
        EXPECT_NEAR(r.i0[0], c.i0, 1e-12);
        EXPECT_DOUBLE_EQ(r.y3[0], 0.583);
        EXPECT_NEAR(r.y[0], c.y, 1e-9);
    }
}

struct RealPile {
    int type;
    double H, h, I, k, B;  // k of the ground, B the pile's width: B k per metre of pile
};

TEST_F(KknInstalled, ScaledTableAgreesWithADirectSolveOfARealPile) {
    // E = 2e8 kN/m2; loads and heights of a free-standing wall's pile.
    const RealPile piles[] = {
        {KKN_C, 150.0, 4.0, 1.5e-3, 2500.0, 1.0},
        {KKN_S, 150.0, 4.0, 1.5e-3, 4000.0, 1.0},
        {KKN_C, 800.0, 12.0, 2.0e-2, 900.0, 1.0},
        {KKN_S, 40.0, 2.5, 4.0e-4, 12000.0, 1.0},
        // A sheet pile narrower than 1 m: the ground resists with B k.
        {KKN_C, 150.0, 4.0, 1.5e-3, 2500.0, 0.868},
        {KKN_S, 150.0, 4.0, 1.5e-3, 4000.0, 0.868},
    };
    for (const RealPile& p : piles) {
        const double EI = p.I * 2.0e8;
        const Direct d = direct_solve(p.type, p.H, p.h, EI, p.B * p.k, 48.0, 6000);
        k_nre r;
        kkn_ratio(r, p.h, p.k, p.B);
        r.i[0] = p.I;
        kkn_state(r, 0, p.type, 2.0e8, p.H);
        EXPECT_NEAR(r.mmax[0] / d.mmax, 1.0, 0.01) << p.type << " H " << p.H;
        EXPECT_NEAR(r.lm[0] / d.lm, 1.0, 0.01) << p.type << " H " << p.H;
        EXPECT_NEAR(r.y0[0] / d.y0_cm, 1.0, 0.01) << p.type << " H " << p.H;
        EXPECT_NEAR(r.i0[0] / d.slope, 1.0, 0.01) << p.type << " H " << p.H;
        EXPECT_NEAR(r.lm1[0] / d.lm1, 1.0, 0.01) << p.type << " H " << p.H;
    }
}

}  // namespace

namespace {

TEST(KknSections, HeadSectionAndTheWeakestOfTheUpperZone) {
    // Before corrosion: 3 m and 2 m of wall 12 mm, then 14 mm. After
    // corrosion: five elements; the upper zone is 5 m long, so the element
    // from 5 to 8 m is outside it. Two elements of the equal smallest
    // diameter 0.795: the deeper one (area 0.03) wins.
    const double bd[] = {0.8, 0.8, 0.8}, bt[] = {0.012, 0.012, 0.014};
    const double ba[] = {0.0297, 0.0297, 0.0346}, bi[] = {2.3e-3, 2.3e-3, 2.7e-3};
    const double bh[] = {3.0, 2.0, 10.0};
    const double ad[] = {0.798, 0.795, 0.797, 0.795, 0.790}, at[] = {0.011, 0.01, 0.011, 0.01, 0.009};
    const double aa[] = {0.027, 0.025, 0.026, 0.030, 0.020}, ai[] = {2.1e-3, 1.9e-3, 2.0e-3, 2.2e-3, 1.5e-3};
    const double ah[] = {1.0, 1.5, 1.5, 1.0, 3.0};
    k_nre r;
    kkn_sections(r, {ad, at, aa, ai, ah, 5}, {bd, bt, ba, bi, bh, 3});
    EXPECT_EQ(r.d[0], 0.8);
    EXPECT_EQ(r.a[0], 0.0297);
    EXPECT_EQ(r.i[0], 2.3e-3);
    EXPECT_EQ(r.d[1], 0.795);
    EXPECT_EQ(r.a[1], 0.030);
    EXPECT_EQ(r.i[1], 2.2e-3);
}

}  // namespace

namespace {

TEST(KknResultFile, RecordLinesOfBothStates) {
    // Distinct values per field, so that a swapped field shows.
    k_nre r;
    r.cs_a = 1, r.cs_b = 2, r.k = 3;
    r.hr = 4, r.log_hr = 5, r.kr = 6, r.log_kr = 7;
    for (int s = 0; s < 2; ++s) {
        const double b = 100 * (s + 1);
        r.d[s] = b + 1, r.a[s] = b + 2, r.i[s] = b + 3;
        r.eir[s] = b + 4, r.log_eir[s] = b + 5, r.log_sp[s] = b + 6, r.log_sm[s] = b + 7;
        r.log_si[s] = b + 8, r.log_sy[s] = b + 9;
        r.log_p0[s] = b + 10;
        for (int row = 0; row < 2; ++row) {
            const double c = b + 20 + 10 * row;
            r.tbl_p[s][row] = c + 1, r.tbl_m[s][row] = c + 2, r.tbl_l[s][row] = c + 3;
            r.tbl_y[s][row] = c + 4, r.tbl_i[s][row] = c + 5;
        }
        r.log_m0[s] = b + 41, r.log_l0[s] = b + 42, r.log_y0[s] = b + 43, r.log_i0[s] = b + 44;
        r.log_m[s] = b + 51, r.log_l[s] = b + 52, r.log_y[s] = b + 53, r.log_i[s] = b + 54;
        r.mmax[s] = b + 61, r.lm[s] = b + 62, r.y0[s] = b + 63, r.i0[s] = b + 64;
        r.y1[s] = b + 71, r.y3[s] = b + 72, r.y2[s] = b + 73, r.y[s] = b + 74;
        r.i_free[s] = b + 75;
        r.mmax_c[s] = b + 81, r.neire[s] = b + 82;
        r.tbl_l1[s][0] = b + 91, r.tbl_l1[s][1] = b + 92, r.log_l10[s] = b + 93, r.log_l1[s] = b + 94;
        r.lm1[s] = b + 95;
    }
    tqr::test::TempFolder dir;
    FILE* fp = tqr::text::open(dir.file("kuihan.sik"), "wt");
    ASSERT_NE(fp, nullptr);
    p_kuihan_knre(fp, r);
    std::fclose(fp);
    std::string want =
        "1.000000 2.000000 3.000000\r\n"
        "4.000000 5.000000 6.000000 7.000000\r\n";
    for (int s = 0; s < 2; ++s) {
        const std::string h = s == 0 ? "1" : "2";
        want += h + "01.000000 " + h + "02.000000 " + h + "03.000000\r\n";
        want += h + "04.000000 " + h + "05.000000 " + h + "06.000000 " + h + "07.000000 " + h +
                "08.000000 " + h + "09.000000\r\n";
        want += h + "10.000000\r\n";
        want += h + "21.000000 " + h + "22.000000 " + h + "23.000000 " + h + "24.000000 " + h +
                "25.000000\r\n";
        want += h + "31.000000 " + h + "32.000000 " + h + "33.000000 " + h + "34.000000 " + h +
                "35.000000\r\n";
        for (int k : {4, 5, 6})
            want += h + std::to_string(k) + "1.000000 " + h + std::to_string(k) + "2.000000 " + h +
                    std::to_string(k) + "3.000000 " + h + std::to_string(k) + "4.000000\r\n";
        // The displacement line ends with the free length's I_e.
        want += h + "71.000000 " + h + "72.000000 " + h + "73.000000 " + h + "74.000000 " + h + "75.0000000000\r\n";
        want += h + "81.000000 " + h + "82.000000\r\n";
        want += h + "91.000000 " + h + "92.000000 " + h + "93.000000 " + h + "94.000000 " + h +
                "95.000000\r\n";
    }
    EXPECT_EQ(tqr::test::read_bytes(dir.file("kuihan.sik")), want);
}

}  // namespace
