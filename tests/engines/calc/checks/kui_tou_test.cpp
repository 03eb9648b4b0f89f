// Pile head by allowable stress: the bearing and punching stresses of the
// footing concrete (kei_kui_tou) and the allowable punching stress by f'ck.
#include <gtest/gtest.h>

#include "fatal_text.h"
#include "kui_tou.h"

namespace {

// Two wave cases (0 crest, 1 trough at a tide with uplift) and earthquake
// cases from 2 on. Steel pipes D 0.8 m embedded 0.1 m; footing thickness
// 0.2 m over the head (push-in) and 0.15 m for pull-out; edge distances 50 cm
// in front of the front row and 40 cm behind the rear row (already in cm).
struct Head {
    gaibu g{};
    hich h{};
    Head() {
        g.pai = 3.141592653589793;
        g.fck_jbu = 24.0;
        g.nami_cnt = 2;
        g.case_kind[0] = 1;
        g.case_kind[1] = 2;
        g.case_choi[0] = 0;
        g.case_choi[1] = 1;
        g.yoatu_sw[0] = 2;
        g.yoatu_sw[1] = 1;
        g.kui_heri[0] = 50.0;
        g.kui_heri[1] = 40.0;
        h.n = 2;
        for (int r = 0; r < 2; ++r) {
            h.d[r] = 0.8;
            h.umekomi_v[r] = 0.1;
            h.oshi_h[r] = 0.2;
            h.hiki_h[r] = 0.15;
        }
    }
    kui_tou run(int c, int row, double V, double H, double M) {
        kui_tou r{};
        kei_kui_tou(g, c, row, V, H, M, h, r);
        return r;
    }
};

TEST(KuiTouTa, LinearInTheConcreteStrength) {
    // The allowable punching shear stress table 18/0.8, 24/0.9, 30/1.0, 40/1.1.
    const struct {
        double fck, ta;
    } cases[] = {{18.0, 0.8}, {24.0, 0.9}, {27.0, 0.95}, {30.0, 1.0}, {35.0, 1.05}, {40.0, 1.1}};
    for (const auto& c : cases) EXPECT_NEAR(kui_tou_ta(c.fck), c.ta, 1e-12) << c.fck;
}

TEST(KuiTouTaDeath, StrengthOutsideTheTableStops) {
    EXPECT_EXIT(kui_tou_ta(17.9), testing::ExitedWithCode(1),
                fatal(u8"コンクリート基準強度が 18(N/mm2) よりも小さい"));
    EXPECT_EXIT(kui_tou_ta(40.1), testing::ExitedWithCode(1),
                fatal(u8"コンクリート基準強度が 40(N/mm2) よりも大きい"));
    Head t;
    t.g.fck_jbu = 40.1;
    EXPECT_EXIT(t.run(0, 0, 100.0, 0.0, 0.0), testing::ExitedWithCode(1),
                fatal(u8"コンクリート基準強度が 40(N/mm2) よりも大きい"));
}

TEST(KeiKuiTou, PushedFrontPipeInAWaveCase) {
    Head t;
    // The footing pushes the pile harbour-ward (H < 0): the pile bears on
    // the seaward concrete, towards the front edge.
    const kui_tou r = t.run(0, 0, 1000.0, -100.0, -50.0);
    EXPECT_EQ(r.case_sw, 0);
    EXPECT_EQ(r.oshi_sw, 1);
    EXPECT_EQ(r.yoko_sw, 1);
    EXPECT_DOUBLE_EQ(r.D, 800.0);
    EXPECT_DOUBLE_EQ(r.le, 100.0);
    EXPECT_DOUBLE_EQ(r.h, 200.0);
    EXPECT_DOUBLE_EQ(r.a, 500.0);
    EXPECT_DOUBLE_EQ(r.M, -50.0);
    EXPECT_DOUBLE_EQ(r.pm, 50.0);
    // Hand calculation, f'ck 24: sba = 0.3 x 24 = 7.2; ta = 0.9.
    EXPECT_NEAR(r.sba, 7.2, 1e-12);
    EXPECT_NEAR(r.ta, 0.9, 1e-12);
    // scv = 4 x 1000e3 / (pi 800^2) = 1.989 -> 1.99
    EXPECT_DOUBLE_EQ(r.scv, 1.99);
    // tv = 1000e3 / (pi (800 + 200) 200) = 1.592 -> 1.59
    EXPECT_DOUBLE_EQ(r.tv, 1.59);
    // sch = 100e3 / (800 x 100) + 6 x 50e6 / (800 x 100^2) = 1.25 + 37.5
    EXPECT_DOUBLE_EQ(r.sch, 38.75);
    // th = 100e3 / (500 (2 x 100 + 800 + 2 x 500)) = 0.1
    EXPECT_DOUBLE_EQ(r.th, 0.1);
}

TEST(KeiKuiTou, PulledRearPipeInAnEarthquakeCase) {
    Head t;
    const kui_tou r = t.run(2, 1, -500.0, 80.0, 20.0);
    EXPECT_EQ(r.case_sw, 1);
    EXPECT_EQ(r.oshi_sw, 2);
    EXPECT_DOUBLE_EQ(r.h, 150.0);  // the pull-out thickness
    EXPECT_DOUBLE_EQ(r.V, -500.0);
    EXPECT_DOUBLE_EQ(r.pv, 500.0);
    // Earthquake: sba = 0.45 x 24 = 10.8; ta unchanged.
    EXPECT_NEAR(r.sba, 10.8, 1e-12);
    EXPECT_NEAR(r.ta, 0.9, 1e-12);
    // scv = 4 x 500e3 / (pi 800^2) = 0.9947 -> 0.99
    EXPECT_DOUBLE_EQ(r.scv, 0.99);
    // tv = 500e3 / (pi (800 + 150) 150) = 1.117 -> 1.12
    EXPECT_DOUBLE_EQ(r.tv, 1.12);
    // sch = 80e3 / 80000 + 6 x 20e6 / 8e6 = 1 + 15
    EXPECT_DOUBLE_EQ(r.sch, 16.0);
    // The footing pushes the rear row seaward (H > 0): the pile bears on the
    // harbour-side concrete, towards the rear edge (40 cm = 400 mm):
    // th = 80e3 / (400 (200 + 800 + 800)) = 0.111 -> 0.11
    EXPECT_EQ(r.yoko_sw, 1);
    EXPECT_DOUBLE_EQ(r.a, 400.0);
    EXPECT_DOUBLE_EQ(r.th, 0.11);
}

// The edge the pile pushes against, by row and sign of H (the footing's
// force on the pile, positive seaward): the front edge (50 cm) for H < 0,
// the rear edge (40 cm) for H > 0, each only where the row has it; the one
// row of a one-row structure has both. H 30 kN, le 100, D 800:
// th = 30e3 / (a (2 x 100 + 800 + 2 a)).
TEST(KeiKuiTou, HorizontalPunchingTowardsTheEdgeThePilePushesAgainst) {
    const struct {
        int rows, row;
        double H;
        int yoko;
        double a, th;
    } cases[] = {
        {2, 0, -30.0, 1, 500.0, 0.03},  // 30e3 / (500 x 2000) = 0.030
        {2, 0, 30.0, 0, 0.0, 0.0},      // towards the rear row: no edge
        {2, 1, 30.0, 1, 400.0, 0.04},   // 30e3 / (400 x 1800) = 0.0417 -> 0.04
        {2, 1, -30.0, 0, 0.0, 0.0},     // towards the front row: no edge
        {2, 1, 0.0, 0, 0.0, 0.0},       // no force, no edge
        {1, 0, -30.0, 1, 500.0, 0.03},  // one row: front edge
        {1, 0, 30.0, 1, 400.0, 0.04},   // one row: rear edge
    };
    for (const auto& c : cases) {
        Head t;
        t.h.n = c.rows;
        const kui_tou r = t.run(0, c.row, 100.0, c.H, 0.0);
        EXPECT_EQ(r.yoko_sw, c.yoko) << c.rows << " " << c.row << " " << c.H;
        EXPECT_DOUBLE_EQ(r.a, c.a) << c.rows << " " << c.row << " " << c.H;
        EXPECT_DOUBLE_EQ(r.th, c.th) << c.rows << " " << c.row << " " << c.H;
    }
}

// KURODA (one row, D 1600 mm embedded 1600 mm, 900 mm over the head, f'ck
// 24), its first H.H.W.L. crest case as kuihan.sik gives it: V 459.375 kN,
// H -209.718 kN (the footing pushes the pile harbour-ward), M -250.359
// kN.m; the front edge distance cut to 0.15 m. By hand:
// th = 209.718e3 / (150 x (2 x 1600 + 1600 + 2 x 150)) = 209718 / 765000
//    = 0.2741 -> 0.27 N/mm2, within ta = 0.9 (f'ck 24).
TEST(KeiKuiTou, KurodaCrestChecksTheFrontEdge) {
    Head t;
    t.h.n = 1;
    t.h.d[0] = 1.6;
    t.h.umekomi_v[0] = 1.6;
    t.h.oshi_h[0] = 0.9;
    t.g.kui_heri[0] = 15.0;
    const kui_tou r = t.run(0, 0, 459.375, -209.718, -250.359);
    EXPECT_EQ(r.yoko_sw, 1);
    EXPECT_DOUBLE_EQ(r.a, 150.0);
    EXPECT_DOUBLE_EQ(r.th, 0.27);
    EXPECT_NEAR(r.ta, 0.9, 1e-12);
}

TEST(KeiKuiTou, TroughWithUpliftTakesTheEarthquakeBearingStress) {
    Head t;
    const kui_tou r = t.run(1, 0, 100.0, 0.0, 0.0);
    EXPECT_EQ(r.case_sw, 0);
    EXPECT_NEAR(r.sba, 10.8, 1e-12);
}

TEST(KeiKuiTou, HSectionBearsOnItsOutline) {
    Head t;
    t.g.hkui_sw = 1;
    t.h.d[0] = 0.3;
    t.h.hh[0] = 0.3;
    t.h.hb[0] = 0.3;
    const kui_tou r = t.run(0, 0, 900.0, 50.0, 30.0);
    EXPECT_DOUBLE_EQ(r.b, 300.0);
    EXPECT_DOUBLE_EQ(r.hd, 300.0);
    // scv = 900e3 / (300 x 300) = 10
    EXPECT_DOUBLE_EQ(r.scv, 10.0);
    // tv = 900e3 / ((2 pi 200 + 2 (300 + 300)) 200) = 1.832 -> 1.83
    EXPECT_DOUBLE_EQ(r.tv, 1.83);
    // sch = 50e3 / (300 x 100) + 6 x 30e6 / (300 x 100^2) = 1.667 + 60 -> 61.67
    EXPECT_DOUBLE_EQ(r.sch, 61.67);
}

TEST(KeiKuiTouDeath, EmbedmentPunchingThicknessAndEdgeDistanceMustBePositive) {
    Head t;
    t.h.umekomi_v[0] = 0.0;
    EXPECT_EXIT(t.run(0, 0, 100.0, 0.0, 0.0), testing::ExitedWithCode(1),
                fatal(u8"杭の埋め込み長が 0.000000 なので計算できません"));
    Head u;
    u.h.hiki_h[1] = -0.1;
    EXPECT_EXIT(u.run(0, 1, -100.0, 0.0, 0.0), testing::ExitedWithCode(1),
                fatal(u8"押し抜きせん断のためのｈが不正　h=-100.000000"));
    // Towards the front edge (front row, H < 0) with no edge distance: the
    // horizontal punching stress would be H / 0.
    Head w;
    w.g.kui_heri[0] = 0.0;
    EXPECT_EXIT(w.run(0, 0, 100.0, -10.0, 0.0), testing::ExitedWithCode(1),
                fatal(u8"（杭寸法・上部工）杭の縁端距離（杭の中心から上部工の端までの距離から杭径の半分を引いた値）が 0.000 m "
                      u8"のため、水平方向の押し抜きせん断を計算できません。杭間隔（杭寸法）か上部工の形状（上部工）を確かめて下さい"));
    // A pile beyond the superstructure's edge: the distance is given in
    // metres, as on the screens (-555 cm is -5.550 m, never -5550.000 m).
    Head x;
    x.g.kui_heri[0] = -555.0;
    EXPECT_EXIT(x.run(0, 0, 100.0, -10.0, 0.0), testing::ExitedWithCode(1),
                fatal(u8"（杭寸法・上部工）杭の縁端距離（杭の中心から上部工の端までの距離から杭径の半分を引いた値）が -5.550 m "
                      u8"のため、水平方向の押し抜きせん断を計算できません。杭間隔（杭寸法）か上部工の形状（上部工）を確かめて下さい"));
    // Away from the edge nothing divides by it.
    EXPECT_EQ(w.run(0, 0, 100.0, 10.0, 0.0).yoko_sw, 0);
}

}  // namespace
