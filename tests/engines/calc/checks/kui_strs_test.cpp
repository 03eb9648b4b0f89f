// Allowable-stress check of the pile sections (set_strs, set_strs2) and the
// soil-layer table along the pile (set_kuiso).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fatal_text.h"
#include "kui_strs.h"
#include "kui_strs_grade.h"

namespace {

// One entry of row 0 with the given forces and section.
p_kui_strs one_entry(double N, double M, double lr, double A, double Z) {
    p_kui_strs r{};
    r.n = 1;
    r.kui[0] = 0;
    r.N[0] = N;
    r.M[0] = M;
    r.lr[0] = lr;
    r.A[0] = A;
    r.Z[0] = Z;
    return r;
}

struct AllowCase {
    int grade;
    double lr;
    double sca;  // kN/m2
};

// Hand calculation of the allowable axial compressive stress of the port
// standard's steel-pipe piles, rounded to 0.1 N/mm2 (hundreds of kN/m2),
// the digit the stress pages print:
//  400 grade: 140 up to l/r 18; 140 - 0.82 (l/r - 18) up to 92;
//             1 200 000 / (6700 + (l/r)^2) beyond.
//  490 grade: 185 up to l/r 16; 185 - 1.2 (l/r - 16) up to 79;
//             1 200 000 / (5000 + (l/r)^2) beyond.
const AllowCase kAllow[] = {
    {1, 10.0, 140000.0},   // below the limit
    {1, 18.0, 140000.0},   // at the lower limit
    {1, 50.0, 113800.0},   // 140 - 0.82 x 32 = 113.76
    {1, 92.0, 79300.0},    // 140 - 0.82 x 74 = 79.32
    {1, 100.0, 71900.0},   // 1200000 / 16700 = 71.856
    {2, 16.0, 185000.0},
    {2, 79.0, 109400.0},   // 185 - 1.2 x 63 = 109.4
    {2, 100.0, 80000.0},   // 1200000 / 15000
    {3, 100.0, 80000.0},   // every grade but 1 is the 490 grade
};

TEST(KuiStrsTest, AllowableStressBySlendernessAndGrade) {
    gaibu g{};
    for (const AllowCase& c : kAllow) {
        p_kui_strs r = one_entry(0.0, 0.0, c.lr, 0.0, 0.0);
        const int grades[KUI_ROW_MAX] = {c.grade, c.grade};
        set_strs(g, 0, r, grades, 0);
        EXPECT_DOUBLE_EQ(r.sca[0], c.sca) << "grade " << c.grade << " l/r " << c.lr;
        EXPECT_DOUBLE_EQ(r.sta[0], c.grade == 1 ? 140000.0 : 185000.0);
    }
}

TEST(KuiStrsTest, GradeConstantsAreStoredInTheirOrder) {
    gaibu g{};
    p_kui_strs r = one_entry(0.0, 0.0, 30.0, 0.0, 0.0);
    r.n = 2;
    r.kui[1] = 1;
    const int grades[KUI_ROW_MAX] = {1, 2};
    set_strs(g, 0, r, grades, 0);
    // The result files' grade line: the limits again at 5 and 6, 0 at 7.
    const int k400[KUI_STRS_KT] = {18, 140, 18, 92, 140, 18, 92, 0, 6700};
    const int k490[KUI_STRS_KT] = {16, 185, 16, 79, 185, 16, 79, 0, 5000};
    int line[2][KUI_STRS_KT];
    kui_grade_line(r.grade[0], line[0]);
    kui_grade_line(r.grade[1], line[1]);
    for (int j = 0; j < KUI_STRS_KT; ++j) {
        EXPECT_EQ(line[0][j], k400[j]) << j;
        EXPECT_EQ(line[1][j], k490[j]) << j;
    }
    EXPECT_DOUBLE_EQ(r.grade[0].ka, 0.82);
    EXPECT_DOUBLE_EQ(r.grade[1].ka, 1.2);
    EXPECT_DOUBLE_EQ(r.grade[0].kb, 1200000.0);
    EXPECT_DOUBLE_EQ(r.grade[1].kb, 1200000.0);
}

TEST(KuiStrsTest, EarthquakeAndJointFactors) {
    gaibu g{};
    g.tugite_teigen = 80.0;
    const int grades[KUI_ROW_MAX] = {1, 1};
    // Earthquake alone: 140 x 1.5 = 210; at l/r 50: 113.76 x 1.5 = 170.64.
    p_kui_strs e = one_entry(0.0, 0.0, 50.0, 0.0, 0.0);
    set_strs(g, 1, e, grades, 0);
    EXPECT_DOUBLE_EQ(e.sta[0], 210000.0);
    EXPECT_DOUBLE_EQ(e.sca[0], 170600.0);  // 170.64 to 0.1
    // Earthquake at a joint keeping 80 %: 140 x 1.5 x 0.8 = 168;
    // 113.76 x 1.5 x 0.8 = 136.512.
    p_kui_strs j = one_entry(0.0, 0.0, 50.0, 0.0, 0.0);
    set_strs(g, 1, j, grades, 1);
    EXPECT_DOUBLE_EQ(j.sta[0], 168000.0);
    EXPECT_DOUBLE_EQ(j.sca[0], 136500.0);  // 136.512 to 0.1
    // The joint factor alone, no earthquake: 140 x 0.8 = 112.
    p_kui_strs n = one_entry(0.0, 0.0, 10.0, 0.0, 0.0);
    set_strs(g, 0, n, grades, 1);
    EXPECT_DOUBLE_EQ(n.sta[0], 112000.0);
    EXPECT_DOUBLE_EQ(n.sca[0], 112000.0);
}

TEST(KuiStrsTest, JointKeepingNoAllowableStressFails) {
    // tugite_teigen 0 keeps 0 % of the allowables: a stressed joint section
    // gets the failing ratio instead of a division by zero.
    gaibu g{};
    const int grades[KUI_ROW_MAX] = {1, 1};
    p_kui_strs r = one_entry(100.0, 50.0, 0.0, 0.01, 0.01);
    set_strs(g, 0, r, grades, 1);
    EXPECT_EQ(r.sta[0], 0.0);
    EXPECT_EQ(r.sca[0], 0.0);
    EXPECT_EQ(r.hi[0], KUI_HI_NO_ALLOW);
}

TEST(KuiStrsTest, StressesAndRatio) {
    gaibu g{};
    const int grades[KUI_ROW_MAX] = {1, 1};
    // Hand calculation: N 1234.56 kN on A 0.01 m2 = 123456 -> 123500;
    // M 500 kN.m on Z 0.01 m3 = 50000; ss = 173500, st = 73500;
    // ratio 123500 / 140000 + 50000 / 140000 = 1.239286.
    p_kui_strs r = one_entry(1234.56, 500.0, 18.0, 0.01, 0.01);
    set_strs(g, 0, r, grades, 0);
    EXPECT_DOUBLE_EQ(r.sc[0], 123500.0);
    EXPECT_DOUBLE_EQ(r.sb[0], 50000.0);
    EXPECT_DOUBLE_EQ(r.ss[0], 173500.0);
    EXPECT_DOUBLE_EQ(r.st[0], 73500.0);
    EXPECT_NEAR(r.hi[0], 173500.0 / 140000.0, 1e-12);
}

TEST(KuiStrsTest, PureTensionSection) {
    gaibu g{};
    const int grades[KUI_ROW_MAX] = {1, 1};
    // N -500 kN on 0.02 m2, no moment: sc -25000, ss < 0: no ratio.
    p_kui_strs r = one_entry(-500.0, 0.0, 18.0, 0.02, 0.01);
    set_strs(g, 0, r, grades, 0);
    EXPECT_DOUBLE_EQ(r.sc[0], -25000.0);
    EXPECT_DOUBLE_EQ(r.st[0], 25000.0);
    EXPECT_DOUBLE_EQ(r.ss[0], -25000.0);
    EXPECT_EQ(r.hi[0], 0.0);

    // The same at a profile point: the ratio is marked -1.
    kui_jyosu jy{};
    jy.row = 1;
    jy.a = {0.02};
    jy.z = {0.01};
    jy.chk[KUI_CHK_LR] = {18.0};
    jy.kui_pt.resize(2);
    jy.kui_pt[1].k = 2;
    jy.kui_pt[1].pt.resize(2);
    jy.kui_pt[1].pt[0].N = -500.0;
    set_strs2(0, jy, 1, 1, 0);
    const kui_pt_rec& p = jy.kui_pt[1].pt[0];
    EXPECT_DOUBLE_EQ(p.sc, -25000.0);
    EXPECT_DOUBLE_EQ(p.ss, -25000.0);
    EXPECT_EQ(p.hi, -1.0);
}

TEST(KuiStrsTest, ProfilePointTakesItsElementSection) {
    // Element 1 of the row: A 0.025, Z 0.005, l/r 92 (400 grade: 79000);
    // earthquake: sta 210000, sca 79.32 x 1.5 = 118.98 -> 119000.
    // N 1000 / 0.025 = 40000, M 300 / 0.005 = 60000.
    kui_jyosu jy{};
    jy.a = {0.1, 0.025};
    jy.z = {0.1, 0.005};
    jy.chk[KUI_CHK_LR] = {10.0, 92.0};
    jy.kui_pt.resize(1);
    jy.kui_pt[0].pt.resize(3);
    jy.kui_pt[0].pt[1].N = 1000.0;
    jy.kui_pt[0].pt[1].M = -300.0;
    set_strs2(1, jy, 1, 0, 1);
    const kui_pt_rec& p = jy.kui_pt[0].pt[1];
    EXPECT_DOUBLE_EQ(p.sta, 210000.0);
    EXPECT_DOUBLE_EQ(p.sca, 119000.0);
    EXPECT_DOUBLE_EQ(p.sc, 40000.0);
    EXPECT_DOUBLE_EQ(p.sb, -60000.0);
    EXPECT_DOUBLE_EQ(p.ss, -20000.0);
    EXPECT_DOUBLE_EQ(p.st, 100000.0);
    EXPECT_EQ(p.hi, -1.0);
    EXPECT_EQ(p.grade.lr_up, 92);
}

TEST(KuiStrsTest, EntryWithoutSectionGetsZeroStresses) {
    gaibu g{};
    const int grades[KUI_ROW_MAX] = {2, 2};
    p_kui_strs r{};
    r.n = 2;
    r.kui[1] = 1;  // joint entry of a row without a joint: no forces, no section
    set_strs(g, 0, r, grades, 1);
    EXPECT_EQ(r.sc[1], 0.0);
    EXPECT_EQ(r.sb[1], 0.0);
    EXPECT_EQ(r.hi[1], 0.0);
    EXPECT_DOUBLE_EQ(r.sca[1], 0.0);  // tugite_teigen 0 keeps nothing
    EXPECT_EQ(r.grade[1].sa, 185);
}

TEST(KuiStrsDeathTest, ZeroSectionUnderAForceNamesTheRow) {
    gaibu g{};
    const int grades[KUI_ROW_MAX] = {1, 1};
    p_kui_strs a = one_entry(100.0, 0.0, 18.0, 0.0, 0.01);
    a.kui[0] = 1;
    EXPECT_EXIT(set_strs(g, 0, a, grades, 0), testing::ExitedWithCode(1),
                fatal(u8"杭列1 の断面積が 0 のため応力度を計算できません"));
    p_kui_strs z = one_entry(0.0, 50.0, 18.0, 0.01, 0.0);
    EXPECT_EXIT(set_strs(g, 0, z, grades, 0), testing::ExitedWithCode(1),
                fatal(u8"杭列0 の断面係数が 0 のため応力度を計算できません"));
}

// ---------------------------------------------------------------------------
// Layer table

struct Soil {
    gaibu g{};
    hich h{};
    dosit s{};
    std::vector<double> len = std::vector<double>(DOSO_MAX), sn = len, cn = len;
    std::vector<int> kind = std::vector<int>(DOSO_MAX);
    int count = -1;
    Soil() {
        g.deg_rad = 0.01745329252;
        g.dasetu_sw = 1;
        h.n = 1;
    }
    void layer(double atu, double c0, double k, double N, int sw) {
        const int i = s.n++;
        s.atu[i] = atu;
        s.c0[i] = c0;
        s.k[i] = k;
        s.n_val[i] = s.n_in[i] = N;
        s.layer_sw[i] = sw;
    }
    void run(double start, int row = 0) { set_kuiso(g, row, h, start, s, len, sn, cn, kind, count); }
};

TEST(KuiSoTest, VerticalPileThroughSandClaySand) {
    // Head to ground 2 m, pile 12 m below the footing. Layers: sand 3 m (N 10),
    // clay 4 m (c = 20 + 2 z), sand 10 m (N 30, bearing). Hand calculation:
    // lengths 3, 4 and 12 - 9 = 3; clay mean (c(5) + c(9)) / 2 = (30 + 38) / 2.
    Soil t;
    t.h.len_net[0] = 12.0;
    t.layer(3.0, 0.0, 0.0, 10.0, 0);
    t.layer(4.0, 20.0, 2.0, 0.0, 1);
    t.layer(10.0, 0.0, 0.0, 30.0, 2);
    t.run(2.0);
    ASSERT_EQ(t.count, 3);
    const double len[] = {3.0, 4.0, 3.0}, sn[] = {10.0, 0.0, 30.0}, cn[] = {0.0, 34.0, 0.0};
    const int kind[] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(t.len[i], len[i], 1e-12) << i;
        EXPECT_EQ(t.sn[i], sn[i]) << i;
        EXPECT_NEAR(t.cn[i], cn[i], 1e-12) << i;
        EXPECT_EQ(t.kind[i], kind[i]) << i;
    }
}

TEST(KuiSoTest, InclinedPileEndingInClay) {
    // Batter 20 degrees, cos = 0.9396926; start 1 m, pile 10 m. Clay 4 m
    // then clay 20 m (depth z below the head). Along the axis:
    // 4 / cos = 4.256711; tip layer 10 - 5.256711 = 4.743289. Mean cohesion
    // between the depths of the layer ends: layer 0 with c = 5 + 3 z over
    // 0.939693 .. 4.939693: 13.819078; layer 1 with c = 10 + z over
    // 4.939693 .. 9.396926 (the tip): 17.168310.
    Soil t;
    t.h.kakudo[0] = 20.0;
    t.h.len_net[0] = 10.0;
    t.layer(4.0, 5.0, 3.0, 0.0, 0);
    t.layer(20.0, 10.0, 1.0, 0.0, 2);
    t.run(1.0);
    ASSERT_EQ(t.count, 2);
    EXPECT_NEAR(t.len[0], 4.256711, 1e-6);
    EXPECT_NEAR(t.len[1], 4.743289, 1e-6);
    EXPECT_NEAR(t.cn[0], 13.819078, 1e-6);
    EXPECT_NEAR(t.cn[1], 17.168310, 1e-6);
    EXPECT_EQ(t.sn[0], 0.0);
    EXPECT_EQ(t.sn[1], 0.0);
}

TEST(KuiSoTest, TipAboveTheBottomOfTheFirstLayer) {
    Soil t;
    t.h.len_net[0] = 4.0;
    t.layer(5.0, 0.0, 0.0, 15.0, 2);
    t.layer(5.0, 0.0, 0.0, 40.0, 2);
    t.run(2.0);
    ASSERT_EQ(t.count, 1);
    EXPECT_DOUBLE_EQ(t.len[0], 2.0);
    EXPECT_EQ(t.sn[0], 15.0);
    EXPECT_EQ(t.cn[0], 0.0);
}

TEST(KuiSoTest, FishingPortRulesGiveNValuesOfClay) {
    // dasetu_sw 3: a clay layer keeps its own N (7); one without N takes
    // N = qu_x x 0.001 x 2 c from its mean cohesion: c = 20 over 4 m of
    // constant cohesion, qu_x 100: 100 x 0.001 x 40 = 4. The tip layer is
    // evaluated over the part the pile reaches: c = 10 + 2 z from depth 8
    // to 10 gives 28, N 5.6.
    Soil t;
    t.g.dasetu_sw = 3;
    t.g.qu_x = 100.0;
    t.h.len_net[0] = 10.0;
    t.layer(4.0, 30.0, 0.0, 7.0, 0);
    t.layer(4.0, 20.0, 0.0, 0.0, 0);
    t.layer(10.0, 10.0, 2.0, 0.0, 2);
    t.run(0.0);
    ASSERT_EQ(t.count, 3);
    EXPECT_EQ(t.cn[0], 7.0);
    EXPECT_NEAR(t.cn[1], 4.0, 1e-12);
    EXPECT_NEAR(t.cn[2], 5.6, 1e-12);
    EXPECT_NEAR(t.len[2], 2.0, 1e-12);
}

TEST(KuiSoTest, CohesionLawOfTheRowsOwnReference) {
    // Row 1 with c = 10 + 1 (z + el0), el0 = c_el - ref_el = -3 - 1 = -4:
    // over depths 0 .. 6 the mean is 10 + (3 - 4) = 9, whatever the
    // settings' el0_dep (left by the reader from another row) holds.
    Soil t;
    t.g.ref_el = 1.0;
    t.g.el0_dep = 50.0;
    t.h.len_net[1] = 6.0;
    t.s.c_el = -3.0;
    t.layer(20.0, 10.0, 1.0, 0.0, 2);
    t.run(0.0, 1);
    ASSERT_EQ(t.count, 1);
    EXPECT_NEAR(t.cn[0], 9.0, 1e-12);
}

// The embedment of the tip into the bearing layers the soil ends with, from
// the elevations (the rule of the check list and the report,
// standards::open_pipe_tip_embedment). Superstructure bottom +2.0; layer
// tops 4, 20 and 28 m below it (elevations -2.0, -18.0, -26.0). Hand:
//   vertical, 30 m: tip 2 - 30 = -28.0, bearing top -26.0: L = 2.0;
//   the last two layers bearing: from -18.0, L = 10.0;
//   a bearing layer over a last one that is not: no embedment (the reader
//     refuses such a soil; the rule stays sound);
//   battered 15 deg, 30 m: tip 2 - 30 x 0.96592583 = -26.977775,
//     L = 0.977775 / 0.96592583 = 1.012262 -> 1.012;
//   vertical, 27 m: tip -25.0 above the top -26.0: 0.
TEST(KuiSoTest, EmbedmentOfTheTipIntoTheBearingLayers) {
    struct Case {
        const char* what;
        int kind[3];
        double batter, length, embed;
    };
    const Case cases[] = {
        {"vertical", {0, 0, 2}, 0.0, 30.0, 2.0},
        {"two bearing layers", {0, 2, 2}, 0.0, 30.0, 10.0},
        {"last layer not bearing", {0, 2, 0}, 0.0, 30.0, 0.0},
        {"battered", {0, 0, 2}, 15.0, 30.0, 1.012},
        {"tip above the layer", {0, 0, 2}, 0.0, 27.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Soil t;
        t.g.ref_el = 2.0;
        t.h.kakudo[0] = c.batter;
        t.h.len_net[0] = c.length;
        const double dep[] = {4.0, 20.0, 28.0};
        for (int i = 0; i < 3; ++i) {
            t.layer(i < 2 ? dep[i + 1] - dep[i] : 10.0, 0.0, 0.0, 20.0, c.kind[i]);
            t.s.dep[i] = dep[i];
        }
        EXPECT_NEAR(kuiso_embed(t.g, 0, t.h, t.s), c.embed, 1e-12);
    }
}

TEST(KuiSoTest, PileBelowTheLastLayerCountsEveryLayer) {
    Soil t;
    t.h.len_net[0] = 50.0;
    t.layer(3.0, 0.0, 0.0, 10.0, 0);
    t.layer(4.0, 0.0, 0.0, 20.0, 2);
    t.run(1.0);
    EXPECT_EQ(t.count, 2);
    EXPECT_DOUBLE_EQ(t.len[1], 4.0);
}

TEST(KuiSoDeathTest, TableTooSmallForTheLayersStops) {
    Soil t;
    t.h.len_net[0] = 20.0;
    for (int i = 0; i < 3; ++i) t.layer(3.0, 0.0, 0.0, 10.0, 0);
    t.len.resize(2);
    // Enough room when the tip lies in the second layer.
    t.h.len_net[0] = 5.0;
    t.run(0.0);
    EXPECT_EQ(t.count, 2);
    t.h.len_net[0] = 20.0;
    EXPECT_EXIT(t.run(0.0, 0), testing::ExitedWithCode(1),
                fatal(u8"杭列0 の土層数が支持力計算の層テーブル(2層)を超えます"));
}

}  // namespace
