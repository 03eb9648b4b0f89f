// Pile element model: element boundaries, sections with corrosion and from the
// catalogue, K by the layer's K method with the batter factor, the pile
// constants and the trace file.
#include <gtest/gtest.h>

#include <tuple>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calc_input_util.h"
#include "fatal_text.h"
#include "loads_util.h"
#include "kui_elm.h"
#include "test_support.h"

namespace {

constexpr double E = 2.0e8;

// Pipe section by the textbook formulas A = pi/4 (D^2 - d^2), I = pi/64 (D^4 - d^4).
double pipe_a(double D, double t) { return M_PI / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t)); }
double pipe_i(double D, double t) { return M_PI / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4)); }
double beta_of(double K, double B, double I) { return std::pow(K * B / (4.0 * E * I), 0.25); }

// One pile row in a fresh folder (the trace file is written there): a
// vertical 1000 x 12 mm pipe of 30 m below the superstructure bottom at
// elevation 0, one corrosion zone from the head at 0.02 mm/year for 50 years
// (c = 1 mm), ground at depth 10 m, two layers with K given.
class PileRow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        g.young = E;
        g.deg_rad = 0.01745329252;
        g.sentan_sw = 1;
        g.kui_kan = 2.5;
        g.kui_teigen1[0] = g.kui_teigen2[0] = 1.0;
        g.taiyo_y = 50.0;
        g.fsk[0].n = 1;
        g.fsk[0].top[0] = 0.0;
        g.fsk[0].btm[0] = -999.0;
        g.fsk[0].rate[0] = 0.02;
        h.n = 1;
        h.len_net[0] = 30.0;
        h.d[0] = 1.0;
        h.t1[0] = 0.012;
        h.tugite[0] = 1e38;
        soil.n = 2;
        soil.dep[0] = 10.0;
        soil.atu[0] = 5.0;
        soil.dep[1] = 15.0;
        soil.atu[1] = 984.0;
        soil.dep[2] = 999.0;
        soil.kh[0] = 30000.0;
        soil.kh[1] = 60000.0;
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }
    void build(int f = 0, int side = 0) { set_kui_elm(env, f, 0, side, h, A, B, soil, jy); }

    tqr::test::TempFolder dir_;
    char old_[4096] = {};
    gaibu g;
    kt_kui kt;
    hk_kui hk;
    kui_env env{g, kt, hk};
    hich h;
    dosit soil;
    kui_elm A, B;
    kui_jyosu jy;
};

TEST_F(PileRow, VerticalPileElementsSectionsAndK) {
    build();
    ASSERT_EQ(A.n, 3);
    ASSERT_EQ(B.n, 3);
    EXPECT_EQ(A.sentan, 1);
    EXPECT_EQ(A.jiban_no, 1);
    EXPECT_DOUBLE_EQ(A.tosyutu, 10.0);  // vertical: the ground depth
    EXPECT_DOUBLE_EQ(A.zentyo, 30.0);
    EXPECT_DOUBLE_EQ(A.haba, 1.0);
    const double hh[3] = {10.0, 5.0, 15.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(A.hh[i], hh[i]) << i;
        EXPECT_DOUBLE_EQ(A.e[i], E);
        // c = 0.02 mm x 50 years = 1 mm off the wall, 2 mm off the diameter.
        EXPECT_NEAR(A.d[i], 0.998, 1e-12);
        EXPECT_NEAR(A.t[i], 0.011, 1e-12);
        EXPECT_NEAR(A.a[i], pipe_a(0.998, 0.011), 1e-12);
        EXPECT_NEAR(A.ii[i], pipe_i(0.998, 0.011), 1e-12);
        EXPECT_NEAR(B.a[i], pipe_a(1.0, 0.012), 1e-12);
        EXPECT_NEAR(jy.dz[i], hh[i], 1e-12);
    }
    // Above the ground K and beta are 0; below, K as given (vertical: factor 1)
    // and beta = (K D / 4 E I)^(1/4) with D the corroded diameter.
    EXPECT_EQ(A.kk[0], 0.0);
    EXPECT_EQ(A.bt[0], 0.0);
    EXPECT_DOUBLE_EQ(A.kk[1], 30000.0);
    EXPECT_DOUBLE_EQ(A.kk[2], 60000.0);
    EXPECT_NEAR(A.bt[1], beta_of(30000.0, 0.998, pipe_i(0.998, 0.011)), 1e-12);
    EXPECT_NEAR(B.bt[2], beta_of(60000.0, 1.0, pipe_i(1.0, 0.012)), 1e-12);
    // The smallest area of both records, in both.
    EXPECT_NEAR(A.kui_a, pipe_a(0.998, 0.011), 1e-12);
    EXPECT_EQ(B.kui_a, A.kui_a);
    EXPECT_EQ(A.min_d, 0.0);

    // Pile constants on case 0.
    EXPECT_EQ(jy.n, 3);
    EXPECT_EQ(jy.elm.n, 3);
    EXPECT_EQ(jy.elm.kk[2], A.kk[2]);
    EXPECT_EQ(jy.tugite, 1e38);
    EXPECT_NEAR(jy.z[1], pipe_i(0.998, 0.011) / 0.499, 1e-12);
    EXPECT_NEAR(jy.r[1], std::sqrt(pipe_i(0.998, 0.011) / pipe_a(0.998, 0.011)), 1e-12);
    EXPECT_NEAR(jy.z0[1], pipe_i(1.0, 0.012) / 0.5, 1e-12);
    ASSERT_EQ(jy.kui_pt.size(), 50u);
    EXPECT_EQ(jy.kui_pt[49].k, 4);
    EXPECT_EQ(jy.kui_pt[49].pt.size(), 4u);
    EXPECT_EQ(jy.mmax_x.size(), 50u);
}

TEST_F(PileRow, PileConstantsOnlyOnCaseZero) {
    build(1);
    EXPECT_EQ(jy.n, 0);
    EXPECT_TRUE(jy.kui_pt.empty());
}

TEST_F(PileRow, CoincidingLimitAddsNoElementAndTakesTheLowerZone) {
    // A second zone from elevation -10 (the ground) at 0.04 mm/year.
    g.fsk[0].n = 2;
    g.fsk[0].btm[0] = -10.0;
    g.fsk[0].top[1] = -10.0;
    g.fsk[0].btm[1] = -999.0;
    g.fsk[0].rate[1] = 0.04;
    build();
    ASSERT_EQ(A.n, 3);
    EXPECT_NEAR(A.t[0], 0.011, 1e-12);
    EXPECT_NEAR(A.t[1], 0.010, 1e-12);  // 0.04 x 50 = 2 mm
    EXPECT_NEAR(A.d[2], 0.996, 1e-12);
}

// The L.W.L. at +1.000 (a depth of -1 m below the superstructure bottom at
// elevation 0): cathodic protection acts from elevation 0 down, the whole
// zone from the head.
constexpr double LWL_ONE_METRE_UP = -1.0;

TEST_F(PileRow, CathodicProtectionSlowsCorrosion) {
    // 30 of the 50 years protected at 90 %: c = 20 x 0.02 + 0.1 x 30 x 0.02 = 0.46 mm.
    g.choi[LWL_TIDE] = LWL_ONE_METRE_UP;
    g.fsk[0].prot[0] = 1.0;
    g.boshoku_y = 30.0;
    g.boshoku_rt = 0.9;
    build();
    EXPECT_NEAR(A.t[0], 0.012 - 0.00046, 1e-12);
}

// Protection effective longer than the service life (KURODA.pxn has 50
// years of protection on a 40-year life): only the service life is
// protected, and no rate or protection makes a section grow.
TEST_F(PileRow, ProtectionBeyondTheServiceLifeCountsOnlyTheServiceLife) {
    g.choi[LWL_TIDE] = LWL_ONE_METRE_UP;
    g.fsk[0].prot[0] = 1.0;
    g.taiyo_y = 40.0;
    g.boshoku_y = 50.0;
    g.boshoku_rt = 0.9;
    build();
    // Hand calculation: protected years min(50, 40) = 40;
    // c = (40 - 40) x 0.02 + (1 - 0.9) x 40 x 0.02 = 0.08 mm
    // (unbounded: -10 x 0.02 + 0.1 x 50 x 0.02 = -0.1 mm, a thicker wall).
    EXPECT_NEAR(A.t[0], 0.012 - 0.00008, 1e-12);
    EXPECT_NEAR(A.d[0], 1.0 - 0.00016, 1e-12);

    // A protection rate above 1 would subtract corrosion: hand calculation
    // (1 - 1.5) x 40 x 0.02 = -0.4 mm, held at 0, the nominal section.
    g.boshoku_rt = 1.5;
    build();
    EXPECT_DOUBLE_EQ(A.t[0], 0.012);
    EXPECT_DOUBLE_EQ(A.d[0], 1.0);
}

// Cathodic protection acts only below the L.W.L. - 1 m (port standard):
// with the L.W.L. at the superstructure bottom (elevation 0) the zone
// coded as protected from the head is divided at elevation -1, a depth of
// 1 m. Hand: above it c = 0.02 x 50 = 1 mm (undivided); below it, 30 of the
// 50 years at 90 %: c = 20 x 0.02 + 0.1 x 30 x 0.02 = 0.46 mm. A zone
// wholly above the level corrodes undivided and adds no boundary.
TEST_F(PileRow, ProtectionActsOnlyBelowTheLowWaterLevelLessOneMetre) {
    g.fsk[0].prot[0] = 1.0;
    g.boshoku_y = 30.0;
    g.boshoku_rt = 0.9;
    build();
    ASSERT_EQ(A.n, 4);
    const double hh[4] = {1.0, 9.0, 5.0, 15.0};
    const double c[4] = {0.001, 0.00046, 0.00046, 0.00046};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(A.hh[i], hh[i]) << i;
        EXPECT_NEAR(A.t[i], 0.012 - c[i], 1e-12) << i;
        EXPECT_NEAR(A.d[i], 1.0 - 2.0 * c[i], 1e-12) << i;
    }

    // One zone from the head to elevation -0.5 (protected), the next bare:
    // the first lies wholly above the level, the second takes its own rate.
    g.fsk[0].n = 2;
    g.fsk[0].btm[0] = -0.5;
    g.fsk[0].top[1] = -0.5;
    g.fsk[0].btm[1] = -999.0;
    g.fsk[0].rate[1] = 0.04;
    build();
    ASSERT_EQ(A.n, 4);
    EXPECT_DOUBLE_EQ(A.hh[0], 0.5);
    EXPECT_NEAR(A.t[0], 0.011, 1e-12);  // 0.02 x 50 = 1 mm, the protection not taken
    EXPECT_NEAR(A.t[1], 0.010, 1e-12);  // 0.04 x 50 = 2 mm
}

TEST_F(PileRow, ElementAtTheJointUsesTheLowerThicknessAndFactor) {
    h.tugite[0] = 20.0;
    h.t2[0] = 0.009;
    g.kui_teigen2[0] = 0.9;
    g.fsk[0].rate[0] = 0.0;
    build();
    ASSERT_EQ(A.n, 4);  // 0, 10, 15, 20, 30
    EXPECT_DOUBLE_EQ(A.hh[2], 5.0);
    EXPECT_DOUBLE_EQ(A.t[2], 0.012);
    EXPECT_DOUBLE_EQ(A.t[3], 0.009);
    EXPECT_NEAR(A.a[3], 0.9 * pipe_a(1.0, 0.009), 1e-12);
    EXPECT_NEAR(A.ii[3], 0.9 * pipe_i(1.0, 0.009), 1e-12);
}

TEST_F(PileRow, JointBelowThePileTipKeepsOnePart) {
    h.tugite[0] = 35.0;
    h.t2[0] = 0.009;
    build();
    ASSERT_EQ(A.n, 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(A.t[i], 0.011, 1e-12);
}

TEST_F(PileRow, ZoneStartingBelowTheHeadStillGivesElementsFromTheHead) {
    // The zone starts 2 m below the head: the head element takes its rate.
    g.fsk[0].top[0] = -2.0;
    build();
    ASSERT_EQ(A.n, 4);  // 0, 2, 10, 15, 30
    EXPECT_DOUBLE_EQ(A.hh[0], 2.0);
    EXPECT_NEAR(A.t[0], 0.011, 1e-12);
    double sum = 0;
    for (int i = 0; i < A.n; ++i) sum += A.hh[i];
    EXPECT_NEAR(sum, 30.0, 1e-9);
}

TEST_F(PileRow, BatterPileLengthsAlongTheAxisAndSideReversesTheFactor) {
    h.kakudo[0] = 10.0;
    const double cs = std::cos(10.0 * 0.01745329252);
    build(0, 0);
    EXPECT_DOUBLE_EQ(A.tosyutu, rnd_keta(10.0 / cs, 3));
    EXPECT_DOUBLE_EQ(A.hh[1], rnd_keta(15.0 / cs - 10.0 / cs, 3));
    EXPECT_NEAR(A.kk[1], 30000.0 * 0.74, 1e-9);  // leaning away from the load
    // The tip element ends exactly at the pile length.
    EXPECT_NEAR(A.hh[0] + A.hh[1] + A.hh[2], 30.0, 1e-9);
    build(1, 1);
    EXPECT_NEAR(A.kk[1], 30000.0 * 1.34, 1e-9);  // leaning into it
}

TEST_F(PileRow, CatalogueSectionOnlyWithoutCorrosion) {
    kt.n = 1;
    kt.dia = {1000.0};
    kt.cnt = {1};
    kt.col1 = {{12.0}};
    kt.col2 = {{372.0}};
    kt.col3 = {{454000.0}};
    kt.col4 = {{9080.0}};
    kt.col5 = {{34.9}};
    g.cat_sw[0] = 1;
    g.fsk[0].n = 2;  // uncorroded from the ground down
    g.fsk[0].btm[0] = -10.0;
    g.fsk[0].top[1] = -10.0;
    g.fsk[0].btm[1] = -999.0;
    g.kui_teigen1[0] = 0.8;
    build();
    // Corroded head element: the computed section.
    EXPECT_NEAR(A.a[0], 0.8 * pipe_a(0.998, 0.011), 1e-12);
    // Uncorroded: catalogue cm2 / 1e4 and cm4 / 1e8, times the factor.
    EXPECT_NEAR(A.a[1], 0.8 * 0.0372, 1e-12);
    EXPECT_NEAR(A.ii[1], 0.8 * 0.00454, 1e-12);
    EXPECT_NEAR(B.a[0], 0.8 * 0.0372, 1e-12);
    EXPECT_NEAR(jy.z[1], 0.8 * 0.00908, 1e-12);  // cm3 / 1e6
    EXPECT_NEAR(jy.r[1], 0.349, 1e-12);          // cm / 100
    EXPECT_NEAR(jy.z[0], 0.8 * pipe_i(0.998, 0.011) / 0.499, 1e-12);
}

TEST_F(PileRow, SectionMissingFromTheCatalogueStops) {
    g.cat_sw[0] = 1;
    EXPECT_EXIT(build(), testing::ExitedWithCode(1), testing::ContainsRegex("Kt_s_jpn\\.kui"));
}

TEST_F(PileRow, HPileDimensionsLessTwiceTheCorrosion) {
    g.hkui_sw = 1;
    h.hh[0] = 0.4;
    h.hb[0] = 0.2;
    h.tw[0] = 0.008;
    h.tf[0] = 0.013;
    build();
    ASSERT_EQ(A.h_h.size(), 3u);
    EXPECT_NEAR(A.h_h[0], 0.398, 1e-12);
    EXPECT_NEAR(A.h_tw[0], 0.006, 1e-12);
    EXPECT_NEAR(A.d[0], 0.398, 1e-12);  // strong axis: the depth bends
    EXPECT_NEAR(A.t[0], 0.198, 1e-12);
    double a = 0, i = 0;
    set_I_h(0.398, 0.198, 0.006, 0.011, 0, a, i);
    EXPECT_NEAR(A.a[0], a, 1e-15);
    EXPECT_NEAR(A.ii[0], i, 1e-15);
}

// A 400 x 200 x 8 x 13 H-section. c = rate x 50 years: 3 mm per face leaves
// every plate positive, 5 mm per face eats the 8 mm web.
class HPileRow : public PileRow {
protected:
    void SetUp() override {
        PileRow::SetUp();
        g.hkui_sw = 1;
        h.hh[0] = 0.4;
        h.hb[0] = 0.2;
        h.tw[0] = 0.008;
        h.tf[0] = 0.013;
    }
};

TEST_F(HPileRow, PositiveWebAfterCorrosionKeepsTheHSectionFormulas) {
    g.fsk[0].rate[0] = 0.06;  // c = 3 mm
    build();
    // Hand calculation with H 394, B 194, tw 2, tf 7 mm, web height
    // hw = H - 2 tf = 380 mm:
    //   A = hw tw + 2 B tf = 760 + 2716 = 3476 mm2 = 34.76 cm2
    //   Ix = (B H^3 - (B - tw) hw^3) / 12
    //      = (194 x 394^3 - 192 x 380^3) / 12 = 110 849 574.67 mm4 = 11084.957 cm4
    //   Iy = (2 tf B^3 + hw tw^3) / 12 = (14 x 194^3 + 380 x 8) / 12 = 8 518 534.67 mm4
    EXPECT_NEAR(A.a[0] * 1e4, 34.76, 1e-9);
    EXPECT_NEAR(A.ii[0] * 1e8, 11084.957467, 1e-5);
    EXPECT_NEAR(A.h_tw[0], 0.002, 1e-12);
    EXPECT_NEAR(A.h_tf[0], 0.007, 1e-12);
    h.jiku[0] = 1;
    build();
    EXPECT_NEAR(A.ii[0] * 1e8, 851.853467, 1e-5);
    // The record without corrosion keeps the nominal plates:
    // A = 374 x 8 + 2 x 200 x 13 = 8192 mm2.
    EXPECT_NEAR(B.a[0] * 1e4, 81.92, 1e-9);
}

// The soil reaction acts on the face the pile pushes: bending about its
// strong axis an H pile pushes a flange (width B), about its weak axis the
// side of depth H (Japanese Specifications for Highway Bridges, Part IV:
// the loaded width of the pile in beta = (kh D / 4EI)^(1/4)). c = 1 mm:
// H 398, B 198, tw 6, tf 11 mm, hw = 376 mm, A = 6612 mm2,
//   Ix = (198 x 398^3 - 192 x 376^3) / 12 = 189 721 052 mm4,
//   Iy = (2 x 11 x 198^3 + 376 x 6^3) / 12 = 14 237 820 mm4.
// The plane of the load bends the pile about the axis of its setting and
// buckling along the row about the other one (Specifications for Highway
// Bridges, Part II: each axis of a compression member with its own length
// and radius): the pile constants hold the radius of the bending axis
// (r_bend) and that of the other axis (r, along the row). Set along the row:
// r_bend = sqrt(Ix / A) = sqrt(28693.46) = 169.391 mm, r = sqrt(Iy / A) =
// sqrt(2153.33) = 46.404 mm; set perpendicular to it, the two change places
// (along the row the strong axis: 169.391, not the weak 46.404).
TEST_F(HPileRow, SoilTakesTheFaceItIsPushedOnAndEachAxisItsRadius) {
    const double Ix = 189721052e-12, Iy = 14237820e-12, r_strong = 169.39139e-3, r_weak = 46.40399e-3;
    const struct {
        int axis;
        double width, I, r_bend, r_row;
    } cases[] = {{0, 0.198, Ix, r_strong, r_weak}, {1, 0.398, Iy, r_weak, r_strong}};
    for (const auto& c : cases) {
        h.jiku[0] = c.axis;
        build();
        EXPECT_NEAR(A.ii[1], c.I, 1e-15) << c.axis;
        EXPECT_DOUBLE_EQ(A.kk[1], 30000.0) << c.axis;
        EXPECT_NEAR(A.bt[1], beta_of(30000.0, c.width, c.I), 1e-12) << c.axis;
        EXPECT_NEAR(jy.r_bend[1], c.r_bend, 1e-8) << c.axis;
        EXPECT_NEAR(jy.r[1], c.r_row, 1e-8) << c.axis;
    }
}

// A user section wider than deep (H 200, B 400, tw 8, tf 13 mm, c = 1 mm:
// H 198, B 398, tw 6, tf 11 mm, hw = 176 mm, A = 9812 mm2):
//   Ix = (398 x 198^3 - 392 x 176^3) / 12 = 79 361 318.7 mm4, r_x = 89.934 mm;
//   Iy = (2 x 11 x 398^3 + 176 x 6^3) / 12 = 115 585 286.7 mm4, r_y = 108.536 mm.
// Along the row it buckles about the axis it is not bent about: r_y when
// set along the row (bent about x, here the smaller radius, which the plane
// of the load then takes), r_x when set perpendicular to it. (The section
// properties by the parallel-axis theorem.)
TEST_F(HPileRow, WideSectionTakesAlongTheRowTheAxisItIsNotBentAbout) {
    h.hh[0] = 0.2;
    h.hb[0] = 0.4;
    for (const auto& [axis, r_bend, r_row] : {std::tuple{0, 89.93436e-3, 108.53567e-3}, std::tuple{1, 108.53567e-3, 89.93436e-3}}) {
        h.jiku[0] = axis;
        build();
        EXPECT_NEAR(jy.r_bend[1], r_bend, 1e-8) << axis;
        EXPECT_NEAR(jy.r[1], r_row, 1e-8) << axis;
    }
}

TEST_F(HPileRow, PlateCorrodedAwayStopsNamingRowZoneAndPlate) {
    g.fsk[0].rate[0] = 0.1;  // c = 5 mm: tw 8 - 10 = -2 mm
    EXPECT_EXIT(build(), testing::ExitedWithCode(1),
                fatal(u8"前杭 腐食範囲1 (上限 +0.000 m) で腐食後のウェブ厚 tw が 0 以下になります "
                      u8"(8.0 - 2 x 5.0 = -2.0 mm) (腐食速度と耐用年数を確認してください)"));
}

TEST_F(HPileRow, EachPlateIsCheckedInTheZoneThatCorrodesIt) {
    // A second zone from -5 m (in the air above the ground at 10 m depth)
    // that corrodes 7 mm per face: the web goes first, then the flange.
    g.fsk[0].n = 2;
    g.fsk[0].btm[0] = -5.0;
    g.fsk[0].top[1] = -5.0;
    g.fsk[0].btm[1] = -999.0;
    g.fsk[0].rate[1] = 0.14;
    h.tw[0] = 0.016;
    EXPECT_EXIT(build(), testing::ExitedWithCode(1),
                fatal(u8"前杭 腐食範囲2 (上限 -5.000 m) で腐食後のフランジ厚 tf が 0 以下になります "
                      u8"(13.0 - 2 x 7.0 = -1.0 mm) (腐食速度と耐用年数を確認してください)"));
    // Exactly zero is no section either.
    h.tf[0] = 0.014;
    h.tw[0] = 0.014;
    EXPECT_EXIT(build(), testing::ExitedWithCode(1),
                fatal(u8"前杭 腐食範囲2 (上限 -5.000 m) で腐食後のウェブ厚 tw が 0 以下になります "
                      u8"(14.0 - 2 x 7.0 = 0.0 mm) (腐食速度と耐用年数を確認してください)"));
}

// A steel pipe whose wall corrodes through (4 mm wall, 0.1 mm/year for 50
// years: c = 5 mm) once ran on with a negative area and second moment to a
// head displacement of metres; it stops naming the row, the zone and the
// values. So does any element whose section is not positive (a section
// factor of 0 here).
TEST_F(PileRow, PipeWallCorrodedThroughStopsNamingRowZoneAndValues) {
    h.d[0] = 0.8;
    h.t1[0] = 0.004;
    g.fsk[0].rate[0] = 0.1;
    EXPECT_EXIT(build(), testing::ExitedWithCode(1),
                fatal(u8"（杭寸法）前杭 腐食範囲1 (上限 +0.000 m) で腐食後の肉厚が 0 以下になります "
                      u8"(厚さ １ 4.0 - 腐食代 5.0 = -1.0 mm)。杭の厚さか腐食速度（基本条件－条件その２）を見直して下さい"));
}

TEST_F(PileRow, ElementWithoutAPositiveSectionStops) {
    g.kui_teigen1[0] = 0.0;
    EXPECT_EXIT(build(), testing::ExitedWithCode(1),
                fatal(u8"（杭寸法）前杭 杭頭から 0.000 m の要素の断面が正しくありません (断面積 0.00 cm2、"
                      u8"断面二次モーメント 0.0 cm4)。杭の寸法、断面諸元の低減率、腐食速度を見直して下さい"));
}

// The example of the issue through tqrcal: SAMPLE's front pile as 800 x 4 mm
// with 5 mm of corrosion in its first zone stops before any result is written.
TEST(PipeRun, WallCorrodedThroughStopsTqrcal) {
    Project_input d = loads_test::sample("SAMPLE.pxn");
    d.Kui_catalog[0] = 0;
    d.Kui_dia[0] = 800.0;
    d.Kui_t1[0] = 4.0;
    d.Service_life = 50;
    d.Fsk_data[0].Fsk_rate[0] = 0.1;
    d.Fsk_data[0].Fsk_prot[0] = 0;
    tqr::test::ProgramFolder pf;
    const auto out = calc_test::run_tqrcal_in(pf, d);
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_NE(out.err.find(tqr::test::u8s(u8"で腐食後の肉厚が 0 以下になります (厚さ １ 4.0 - 腐食代 5.0 = -1.0 mm)")),
              std::string::npos)
        << out.err;
    EXPECT_FALSE(tqr::test::exists(pf.file("kuihan.sik")));
}

// A one-row H-section document (428 x 407 x 20 x 35, 40 years, the deck's
// underside at +2.0) with a splash zone that takes 10 mm per face: tqrcal
// stops before any result is written.
TEST(HPileRun, WebCorrodedAwayStopsTqrcal) {
    Project_input d = loads_test::sample("tests/fixtures/documents/h_section_one_row_inner_excavation.pxn");
    ASSERT_EQ(d.Hsec_tw[0], 20.0);
    d.Fsk_data[0].Fsk_rate[0] = 0.25;
    tqr::test::ProgramFolder pf;
    const auto out = calc_test::run_tqrcal_in(pf, d);
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_EQ(out.err, tqr::test::u8s(u8"error\n前杭 腐食範囲1 (上限 +2.000 m) で腐食後のウェブ厚 tw が 0 以下になります "
                                      u8"(20.0 - 2 x 10.0 = 0.0 mm) (腐食速度と耐用年数を確認してください)\n"));
    EXPECT_FALSE(tqr::test::exists(pf.file("kuihan.sik")));
}

// The H-section fixture (428 x 407 x 20 x 35, grade 490), its earthquake
// case from the harbour side. Each axis takes its own end conditions
// (Specifications for Highway Bridges, Part II, the table of effective
// buckling lengths): in the plane of the load the one row turns with its
// heads, a cantilever about the strong axis, 2 (h + 1/beta) = 2 x 10.723 =
// 21.446 m; along the row the deck holds the heads against turning, h +
// 1/beta = 10.723 m about the weak axis; the larger l/r governs sigma_ca. The
// check governs at 8.859 m from the head, corroded by 1.2 mm a face to 425.6 x
// 404.6 x 17.6 x 32.6 mm. By hand:
//   A = 2 x 404.6 x 32.6 + 360.4 x 17.6 = 32 722.96 mm2
//   Ix = (404.6 x 425.6^3 - 387.0 x 360.4^3) / 12 = 1.0896e9 mm4, r_x =
//   182.475 mm -> 18.25 cm (r to 0.01 cm, as the page prints it); Iy = (2 x
//   32.6 x 404.6^3 + 360.4 x 17.6^3) / 12 = 3.6003e8 mm4, r_y = 104.893 mm
//   -> 10.49 cm
//   l/r in the plane 2144.6 / 18.25 = 117.512 > along the row 1072.3 / 10.49
//   = 102.221: the plane governs
//   sigma_ca = 1.5 x 1 200 000 / (5000 + 117.512^2) = 95.7 N/mm2
//   the deck holds the compression flange at the head: l = h + 1/beta =
//   10.723 m over the narrowest flange within it, the splash zone's 391 mm:
//   l/b = 27.425, 185 - 3.8 (27.425 - 4.0) = 96.0, x 1.5 = 144.0 N/mm2
//   sigma_c = 574.95 kN / 327.23 cm2 = 17.6, sigma_b = 1256.185 kN.m /
//   5120.21 cm3 = 245.3 (the run's forces there)
//   ratio = 17.6 / 95.7 + 245.3 / 144.0 = 0.184 + 1.703 = 1.887 (out)
// (the splash zone, 412 x 391 x 4 x 19, r_x 0.190 m: l/r 112.874, sigma_ca
// 101.5 reduced by its web to 23.5, 32.5 / 23.5 + 47.4 / 144.0 = 1.712).
TEST(HPileRun, EarthquakeCaseTakesEachAxisWithItsOwnLength) {
    Project_input d = loads_test::sample("tests/fixtures/documents/h_section_one_row_inner_excavation.pxn");
    tqr::test::ProgramFolder pf;
    ASSERT_EQ(calc_test::run_tqrcal_in(pf, d).exit_code, 0);
    const auto lines = calc_test::split_lines(tqr::test::read_bytes(pf.file("kuihan.sik")));
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("$ 杭の応力を求める", 0) != 0) ++at;
    // One row: per case a head line, two counts and two five-line records.
    // Five wave cases, the three crests that carry the uplift, then the
    // earthquake pair: the harbour-side case is the tenth.
    constexpr int CASE_LINES = 13, EQ_HARBOUR = 9;
    at += 1 + CASE_LINES * EQ_HARBOUR;
    ASSERT_LT(at + 6, lines.size());
    double kui, N, M, lk, r, lr, sta, sca, A, Z, sc, sb, hi;
    ASSERT_EQ(std::sscanf(lines[at + 2].c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &kui, &N, &M, &lk, &r, &lr, &sta,
                          &sca), 8);
    ASSERT_EQ(std::sscanf(lines[at + 3].c_str(), "%lf %lf %lf %lf", &A, &Z, &sc, &sb), 4);
    ASSERT_EQ(std::sscanf(lines[at + 4].c_str(), "%lf", &hi), 1);
    EXPECT_NEAR(A, 327.2296, 1e-9);  // cm2
    EXPECT_NEAR(r, 18.25, 1e-9);     // cm, the strong axis
    EXPECT_NEAR(lk, 2144.6, 1e-9);
    EXPECT_NEAR(lr, 117.512, 1e-9);
    EXPECT_NEAR(sca, 95.7, 1e-9);
    EXPECT_NEAR(sta, 144.0, 1e-9);
    EXPECT_NEAR(sc, 17.6, 1e-9);
    EXPECT_NEAR(sb, 245.3, 1e-9);
    EXPECT_NEAR(hi, 17.6 / 95.7 + 245.3 / 144.0, 5e-7);  // printed to 6 decimals
    EXPECT_GT(hi, 1.0);
    // The fifth line ends with both axes, the flange's length and what the
    // length is made of: h 8.5 m, 1/beta 2.223 m.
    double v[20];
    ASSERT_EQ(std::sscanf(lines[at + 6].c_str(),
                          "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf", &v[0],
                          &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10], &v[11], &v[12], &v[13],
                          &v[14], &v[15], &v[16], &v[17], &v[18], &v[19]),
              20);
    EXPECT_NEAR(v[10], 2144.6, 1e-9);  // in the plane
    EXPECT_NEAR(v[11], 18.25, 1e-9);
    EXPECT_NEAR(v[12], 1072.3, 1e-9);  // along the row
    EXPECT_NEAR(v[13], 10.49, 1e-9);
    EXPECT_NEAR(v[14], 1072.3, 1e-9);  // the flange's
    EXPECT_NEAR(v[15], 8.5, 1e-9);
    EXPECT_NEAR(v[16], 2.223, 1e-9);
    EXPECT_NEAR(v[15] + v[16], 10.723, 1e-9);
}

TEST_F(PileRow, SheetPileWidth) {
    g.kozo_sw = 1;
    h.tugite_kei[0] = 3;
    build();
    EXPECT_DOUBLE_EQ(A.haba, 1.180);  // 1.0 m + 180 mm joint
    h.tugite_kei[0] = 5;
    h.tugite_kan[0] = 0.25;
    build();
    EXPECT_DOUBLE_EQ(A.haba, 1.25);  // given joint width + D
    // The free-standing type takes the pile spacing as the width in beta.
    EXPECT_NEAR(A.bt[1], beta_of(30000.0, 2.5, pipe_i(0.998, 0.011)), 1e-12);
}

TEST_F(PileRow, TraceBlockIsAppendedPerCall) {
    build();
    build(1);
    std::string block = "《前　杭》\r\n層数      ,3\r\n先端支持  ,1\r\n地表面番号,1\r\n";
    char buf[256];
    std::snprintf(buf, sizeof buf, "突出長    ,10.00000\r\n全長      ,30.00000\r\n最小断面積,%1.5f\r\n", A.kui_a);
    block += buf;
    block += "最小径    ,0.00000\r\nヤング係数,杭径,断面積,二次モーメント,層長さ,Ｋ値,β\r\n";
    for (int i = 0; i < 3; ++i) {
        std::snprintf(buf, sizeof buf, "%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f,%1.8f\r\n", A.e[i],
                      A.d[i], A.a[i], A.ii[i], A.hh[i], A.kk[i], A.bt[i]);
        block += buf;
    }
    block += "\r\n\r\n";
    EXPECT_EQ(tqr::test::read_bytes(dir_.file("kui_elm2.csv")), block + block);
}

// ---------------------------------------------------------------------------

TEST(SetKh, BatterFactorTable) {
    const struct {
        double theta, factor;
    } rows[] = {{0, 1.0},     {5, 0.87},   {10, 0.74},  {15, 0.62},  {20, 0.50},  {25, 0.415},
                {30, 0.33},   {-5, 1.17},  {-10, 1.34}, {-15, 1.535}, {-20, 1.73}, {-30, 2.24}};
    for (const auto& r : rows) EXPECT_NEAR(set_kh(r.theta, 1000.0), 1000.0 * r.factor, 1e-9) << r.theta;
    // Continuous across the bands.
    for (double t : {10.0, 20.0, -10.0, -20.0}) {
        EXPECT_NEAR(set_kh(t + 1e-9, 1.0), set_kh(t - 1e-9, 1.0), 1e-7) << t;
    }
}

TEST(SetKhDeathTest, BeyondThirtyDegreesStops) {
    EXPECT_EXIT(set_kh(30.000001, 1.0), testing::ExitedWithCode(1),
                fatal(u8"(set_kh) 杭の傾斜角が０から３０度の範囲にありません [30.000001]"));
    EXPECT_EXIT(set_kh(-31.0, 1.0), testing::ExitedWithCode(1),
                fatal(u8"(set_kh) 杭の傾斜角が０から３０度の範囲にありません [31.000000]"));
}

// Road-bridge K: K = (alpha / 0.3) E0 (B_H / 0.3)^(-3/4) with B_H = sqrt(D / beta)
// and beta = (K D / 4 E I)^(1/4) (Japan Road Association, Specifications for
// Highway Bridges IV, horizontal subgrade reaction). The fixed point found
// here by bisection, independently of the engine's iteration.
double road_bridge_k(double alpha_e0, double D, double B, double I) {
    auto k_of = [&](double beta) { return alpha_e0 / 0.3 * std::pow(std::sqrt(D / beta) / 0.3, -0.75); };
    double lo = 1e-4, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (beta_of(k_of(mid), B, I) > mid ? lo : hi) = mid;
    }
    return k_of(lo);
}

class KMethods : public testing::Test {
protected:
    void SetUp() override {
        g.young = E;
        soil.n = 1;
        soil.dep[0] = 0.0;
        soil.atu[0] = 999.0;
        mlkuielm(r, 1);
        r.e[0] = E;
        r.d[0] = 1.0;
        r.ii[0] = pipe_i(1.0, 0.012);
        r.haba = 1.0;
    }
    double k2(int k_sw, double N, double given) {
        soil.K_sw[0] = k_sw;
        soil.n_val[0] = N;
        soil.kh[0] = given;
        return cnvnek2(env, 0, 0, r, soil);
    }
    gaibu g;
    kt_kui kt;
    hk_kui hk;
    kui_env env{g, kt, hk};
    dosit soil;
    kui_elm r;
};

TEST_F(KMethods, TableMethods) {
    EXPECT_DOUBLE_EQ(k2(0, 10, 12345.0), 12345.0);
    EXPECT_DOUBLE_EQ(k2(1, 10, 0), 15000.0);  // 1500 N
    EXPECT_DOUBLE_EQ(k2(5, 4, 0), 6000.0);
    EXPECT_NEAR(k2(2, 1, 0), 2000.0, 1e-9);   // Yokoyama's chart ends
    EXPECT_NEAR(k2(2, 50, 0), 100000.0, 1e-7);
    EXPECT_DOUBLE_EQ(cnvnek(env, 1, 1.0, 10, 0, 1, E), 15000.0);
    EXPECT_NEAR(cnvnek(env, 2, 1.0, 50, 0, 1, E), 100000.0, 1e-7);
    env.jisin_sw = 1;  // only the road-bridge methods are doubled
    EXPECT_DOUBLE_EQ(k2(0, 10, 12345.0), 12345.0);
    EXPECT_DOUBLE_EQ(k2(1, 10, 0), 15000.0);
}

TEST_F(KMethods, RoadBridgeIterationAndEarthquakeDoubling) {
    const double I = r.ii[0];
    const double k3 = k2(3, 10, 0);
    EXPECT_NEAR(k3 / road_bridge_k(28000.0, 1.0, 1.0, I), 1.0, 1e-4);
    const double k4 = k2(4, 0, 50000.0);
    EXPECT_NEAR(k4 / road_bridge_k(200000.0, 1.0, 1.0, I), 1.0, 1e-4);
    env.jisin_sw = 1;
    EXPECT_NEAR(k2(3, 10, 0), 2.0 * k3, 1e-9 * k3);
    EXPECT_NEAR(k2(4, 0, 50000.0), 2.0 * k4, 1e-9 * k4);

    env.jisin_sw = 0;
    EXPECT_NEAR(cnvnek(env, 3, 1.0, 10, 0, I, E) / road_bridge_k(28000.0, 1.0, 1.0, I), 1.0, 1e-5);
    env.jisin_sw = 1;  // the normal-time K, doubled
    EXPECT_NEAR(cnvnek(env, 3, 1.0, 10, 0, I, E) / road_bridge_k(28000.0, 1.0, 1.0, I), 2.0, 2e-5);
    // A given alpha is not doubled.
    g.alpha_e = 2.0;
    EXPECT_NEAR(cnvnek(env, 4, 1.0, 0, 50000.0, I, E) / road_bridge_k(100000.0, 1.0, 1.0, I), 1.0,
                1e-5);
}

TEST_F(KMethods, RoadBridgeMeanOverOneOverBeta) {
    // Two layers: 1 m of N 2, then N 20. 1/beta is a few metres, so the mean
    // lies between the two, and K uses the element's own layer.
    soil.n = 2;
    soil.atu[0] = 1.0;
    soil.dep[1] = 1.0;
    soil.atu[1] = 998.0;
    soil.K_sw[0] = soil.K_sw[1] = 3;
    soil.n_val[0] = 2;
    soil.n_val[1] = 20;
    const double k_top = cnvnek2(env, 0, 0, r, soil);
    const double k_low = cnvnek2(env, 0, 1, r, soil);
    EXPECT_NEAR(k_low / k_top, 10.0, 1e-9);  // same beta, E0 ratio 10
    EXPECT_LT(k_low, road_bridge_k(56000.0, 1.0, 1.0, r.ii[0]));
}

TEST_F(KMethods, UnknownMethodStops) {
    EXPECT_EXIT(k2(6, 1, 0), testing::ExitedWithCode(1), fatal(u8"(cnvnek) K_swの値がおかしい   K_sw=6"));
    EXPECT_EXIT(cnvnek(env, -1, 1, 1, 0, 1, E), testing::ExitedWithCode(1),
                fatal(u8"(cnvnek) K_swの値がおかしい   K_sw=-1"));
}

TEST(ElementFill, NegativeLengthStops) {
    gaibu g;
    hich h;
    kui_elm r;
    mlkuielm2(r, 1);
    EXPECT_EXIT(otsk_rout(g, 0, 0, r, h, 1e38, 0.01, 0, 2.0, 1.0, 1.0), testing::ExitedWithCode(1),
                fatal(u8"(otsk_rout)  杭の区間長が 0.0 より小さい"));
    EXPECT_EXIT(htsk_rout(g, 0, 0, r, h, 1e38, 0.01, 0, 2.0, 1.0, 1.0), testing::ExitedWithCode(1),
                fatal(u8"(htsk_rout)  杭の区間長が 0.0 より小さい"));
}

}  // namespace
