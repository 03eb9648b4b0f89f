// Pile-footing joint by limit state (kei_gkui_t) and its block of cwall2.sik.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cw_genkai.h"
#include "test_support.h"

namespace {

// A steel pipe D 0.8 m in footing concrete f'ck 24 (gamma_c 1.3); push-in
// punching depth 0.2 m with pw 0.005, pull-out depth 0.15 m with pw 0.02;
// edge distance 50 cm (after the driver's conversion), embedment 0.1 m.
struct Joint {
    gaibu g{};
    hich h{};
    Joint() {
        g.pai = 3.141592653589793;
        g.fck_jbu = 24.0;
        g.gm_c[0] = 1.3;
        g.gi[0] = 1.1;
        g.gi[1] = 1.0;
        for (int k = 0; k < 4; ++k) g.gkui_sw[k] = 1;
        g.gkui_gb[0] = 1.3;
        g.gkui_gb[1] = 1.0;
        g.gkui_gb[2] = 1.1;
        g.gkui_gb[3] = 1.3;
        g.kui_heri[0] = g.kui_heri[1] = 50.0;
        h.n = 2;
        for (int r = 0; r < 2; ++r) {
            h.d[r] = 0.8;
            h.oshi_h[r] = 0.2;
            h.hiki_h[r] = 0.15;
            h.oshi_p[r] = 0.005;
            h.hiki_p[r] = 0.02;
            h.umekomi_v[r] = 0.1;
        }
    }
    gkui_t run(int s, int row, double N1, double N2, double S, double M) {
        gkui_t r{};
        kei_gkui_t(g, s, row, N1, N2, S, M, h, r);
        return r;
    }
};

TEST(KeiGkuiT, HandCalculationOfAFrontPipe) {
    Joint j;
    const gkui_t r = j.run(0, 0, 1000.0, -200.0, -100.0, -300.0);
    // JSCE punching shear (this system's formula): fcd = 24 / 1.3 = 18.5;
    // fpcd = 0.2 sqrt(18.5) = 0.8602 N/mm2 -> 860.2 kN/m2.
    EXPECT_DOUBLE_EQ(r.fcd, 18.5);
    EXPECT_DOUBLE_EQ(r.fpcd, 860.2);
    EXPECT_DOUBLE_EQ(r.u, 2.5133);  // pi x 0.8
    // bd = (1 / 0.2)^(1/4) = 1.495 -> 1.50; (1 / 0.15)^(1/4) = 1.61 -> cap 1.5.
    EXPECT_DOUBLE_EQ(r.bd[0], 1.5);
    EXPECT_DOUBLE_EQ(r.bd[1], 1.5);
    // bp = (0.5)^(1/3) = 0.79, (2)^(1/3) = 1.26; br = 1 + 1 / (1 + 0.25 u / d).
    EXPECT_DOUBLE_EQ(r.bp[0], 0.79);
    EXPECT_DOUBLE_EQ(r.bp[1], 1.26);
    EXPECT_DOUBLE_EQ(r.br[0], 1.24);
    EXPECT_DOUBLE_EQ(r.br[1], 1.19);
    EXPECT_DOUBLE_EQ(r.up[0], 3.1416);  // pi (0.8 + 0.2)
    EXPECT_DOUBLE_EQ(r.up[1], 2.9845);  // pi (0.8 + 0.15)
    // Mixed signs: both directions are checked.
    EXPECT_DOUBLE_EQ(r.vd[0], 1000.0);
    EXPECT_DOUBLE_EQ(r.vd[1], 200.0);
    // Vpcd = 1.5 x 0.79 x 1.24 x 860.2 x 3.1416 x 0.2 / 1.3 = 610.91
    EXPECT_DOUBLE_EQ(r.vpcd[0], 610.9);
    // 1.5 x 1.26 x 1.19 x 860.2 x 2.9845 x 0.15 / 1.3 = 666.24
    EXPECT_DOUBLE_EQ(r.vpcd[1], 666.2);
    EXPECT_NEAR(r.hip[0], 1.1 * 1000.0 / 610.9, 1e-12);
    EXPECT_EQ(r.gsw[0], 1);
    EXPECT_EQ(r.gsw_hiki, 1);
    // fbo1 = 0.11 x 24^(2/3) / 1.3 = 0.7040 N/mm2; ln = 1000 / (2.5133 x 704.0).
    EXPECT_DOUBLE_EQ(r.fbo1, 704.0);
    EXPECT_DOUBLE_EQ(r.ln, 0.565);
    // lm = sqrt(6 x 300 / (0.8 x 18.5 x 1000)) x 1.1 x 1.1 = 0.422
    EXPECT_DOUBLE_EQ(r.md, 300.0);
    EXPECT_DOUBLE_EQ(r.lm, 0.422);
    // Front row at its front edge: tauh = 100 / 0.5 / (0.2 + 0.8 + 1.0) = 100.
    EXPECT_EQ(r.yoko, GKUI_FRONT_EDGE);
    EXPECT_DOUBLE_EQ(r.ah, 0.5);
    EXPECT_DOUBLE_EQ(r.tauh, 100.0);
    EXPECT_DOUBLE_EQ(r.taua, 661.7);  // 860.2 / 1.3
    EXPECT_DOUBLE_EQ(r.nd, 1000.0);
}

TEST(KeiGkuiT, DirectionsSwitchesAndCaps) {
    Joint j;
    // Both axial forces in compression: no pull-out punching.
    gkui_t r = j.run(1, 1, 500.0, 800.0, 0.0, 0.0);
    EXPECT_EQ(r.gsw[0], 1);
    EXPECT_EQ(r.gsw_hiki, 0);
    EXPECT_DOUBLE_EQ(r.vd[1], 0.0);
    EXPECT_DOUBLE_EQ(r.vpcd[1], 0.0);
    EXPECT_DOUBLE_EQ(r.nd, 800.0);
    EXPECT_DOUBLE_EQ(r.ggi[0], 1.0);  // structure factor of the earthquake
    // No horizontal force: no edge, tauh 0, taua still given.
    EXPECT_EQ(r.yoko, GKUI_NO_EDGE);
    EXPECT_DOUBLE_EQ(r.tauh, 0.0);
    EXPECT_DOUBLE_EQ(r.taua, 661.7);

    // Both in tension: only the pull-out direction.
    r = j.run(0, 0, -500.0, -300.0, 0.0, 0.0);
    EXPECT_EQ(r.gsw[0], 0);
    EXPECT_EQ(r.gsw_hiki, 1);
    EXPECT_DOUBLE_EQ(r.vd[1], 300.0);

    // Strong concrete caps fpcd at 1.2 N/mm2.
    j.g.fck_jbu = 60.0;
    j.g.gm_c[0] = 1.0;
    EXPECT_DOUBLE_EQ(j.run(0, 0, 1.0, 1.0, 0, 0).fpcd, 1200.0);

    // All checks off: the material values, perimeters and forces remain.
    for (int& s : j.g.gkui_sw) s = 0;
    r = j.run(0, 0, 100.0, -50.0, 10.0, 20.0);
    EXPECT_DOUBLE_EQ(r.u, 2.5133);
    EXPECT_DOUBLE_EQ(r.vd[0], 100.0);
    EXPECT_DOUBLE_EQ(r.md, 20.0);
    EXPECT_DOUBLE_EQ(r.vpcd[0], 0.0);
    EXPECT_DOUBLE_EQ(r.ln, 0.0);
    EXPECT_DOUBLE_EQ(r.taua, 0.0);
}

// The design S is the pattern of largest magnitude of either sign; a
// pattern of the other sign loads the other edge with no more than |S|, so
// each edge the row has is checked with |S|: the front row at its front
// edge, the rear row at its rear edge, the one row at its nearer edge.
// Embedment 0.1 m, D 0.8 m, |S| 100 kN, tauh = |S| / a / (2 l + D + 2 a):
// a 0.5 m: 100 / 0.5 / (0.2 + 0.8 + 1.0) = 100.00;
// a 0.3 m: 100 / 0.3 / (0.2 + 0.8 + 0.6) = 208.333 -> 208.33.
TEST(KeiGkuiT, HorizontalPunchingAtTheRowsEdge) {
    struct Case {
        int rows, row;
        double front, rear;  // edge distances (cm)
        double S;
        int edge;
        double ah, tauh;
    };
    const Case cases[] = {
            {2, 0, 50.0, 30.0, -100.0, GKUI_FRONT_EDGE, 0.5, 100.0},
            {2, 0, 50.0, 30.0, 100.0, GKUI_FRONT_EDGE, 0.5, 100.0},
            {2, 1, 50.0, 30.0, 100.0, GKUI_REAR_EDGE, 0.3, 208.33},
            {2, 1, 50.0, 30.0, -100.0, GKUI_REAR_EDGE, 0.3, 208.33},
            // The one row has both edges: the nearer one governs.
            {1, 0, 50.0, 30.0, -100.0, GKUI_REAR_EDGE, 0.3, 208.33},
            {1, 0, 30.0, 50.0, 100.0, GKUI_FRONT_EDGE, 0.3, 208.33},
            // A force that rounds to nothing loads no edge.
            {1, 0, 50.0, 30.0, -0.0004, GKUI_NO_EDGE, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        Joint j;
        j.h.n = c.rows;
        j.g.kui_heri[0] = c.front;
        j.g.kui_heri[1] = c.rear;
        const gkui_t r = j.run(0, c.row, 100.0, 100.0, c.S, 0.0);
        SCOPED_TRACE(testing::Message() << c.rows << " rows, row " << c.row << ", S " << c.S);
        EXPECT_EQ(r.yoko, c.edge);
        EXPECT_DOUBLE_EQ(r.ah, c.ah);
        EXPECT_DOUBLE_EQ(r.tauh, c.tauh);
    }
}

TEST(KeiGkuiT, HSectionTakesTheLongerEmbedment) {
    Joint j;
    j.g.hkui_sw = 1;
    j.h.hb[0] = 0.3;  // flange width b
    j.h.hh[0] = 0.3;  // depth hd
    const gkui_t r = j.run(0, 0, 1000.0, 1000.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(r.u, 1.2);   // 2 (b + hd)
    EXPECT_DOUBLE_EQ(r.u2, 1.8);  // 2 (2 b + hd)
    // Design shear strength of concrete (JSCE Standard Specifications,
    // f_vcd = 0.20 f'cd^(1/3)), with f'cd = 24 / 1.3 = 18.5: 0.2 x 18.5^(1/3)
    // = 0.2 x 2.64477 = 0.52895 N/mm2 -> 529.0 kN/m2 (0.2 x 24^(1/3) would
    // give 576.9). First length 1000 / (1.8 x 704.0) = 0.789, second
    // 1000 / (2 (0.3 x 529.0 + 0.3 x 704.0)) = 1000 / 739.8 = 1.352.
    EXPECT_DOUBLE_EQ(r.fcd, 18.5);
    EXPECT_DOUBLE_EQ(r.fbo2, 529.0);
    EXPECT_EQ(r.lsw, 1);
    EXPECT_DOUBLE_EQ(r.ln, 1.352);
}

TEST(PGkuiT, TwelveLinesPerSituationAndRow) {
    gkui_t a{};
    a.gsw[0] = 1;
    a.gsw_hiki = 1;
    a.yoko = 1;
    a.ggc = 1.3;
    a.fpcd = 860.2;
    a.lsw = 0;
    a.ln = 0.565;
    const gkui_t* recs[4] = {&a, nullptr, &a, nullptr};
    char buf[8192] = {};
    std::FILE* fp = fmemopen(buf, sizeof buf, "w");
    ASSERT_NE(fp, nullptr);
    p_gkui_t(fp, recs, 1);
    std::fclose(fp);
    const std::string z5 = "0.000000 0.000000 0.000000 0.000000 0.000000\n";
    const std::string block =
        std::string("1 0 0 0 1\n") + z5 + z5 + "0 1 1.300000\n" + z5 +
        "0.000000 0.000000 860.200000 0.000000 0.000000 0.000000\n"
        "0.000000 0.000000 0.000000 0.000000 0.000000 0\n"
        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
        "0.565000 0.000000\n"
        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
    const std::string want = std::string("$gkui_t.h  杭頭部結合計算(限界状態設計法)\n") +
                             "0 0    #ケース番号\n" + block + "1 0    #ケース番号\n" + block;
    EXPECT_EQ(std::string(buf), want);
}

}  // namespace

namespace {

// A zero effective depth of the footing, or a zero pile perimeter, reached
// a division of the joint checks and printed inf; each now stops the run.
TEST(KeiGkuiT, ZeroDivisorOfTheJointChecksStops) {
    const auto with = [](auto change) {
        Joint j;
        change(j);
        j.run(0, 0, 1000.0, -200.0, 100.0, -300.0);
        std::exit(0);
    };
    EXPECT_EXIT(with([](Joint& j) { j.h.oshi_h[0] = 0.0; }), testing::ExitedWithCode(1),
                tqr::test::u8s(u8"杭頭結合部の照査"));
    EXPECT_EXIT(with([](Joint& j) { j.h.hiki_h[0] = 0.0; }), testing::ExitedWithCode(1),
                tqr::test::u8s(u8"杭頭結合部の照査"));
    EXPECT_EXIT(with([](Joint& j) { j.h.d[0] = 0.0; }), testing::ExitedWithCode(1), tqr::test::u8s(u8"杭頭結合部の照査"));
    EXPECT_EXIT(with([](Joint&) {}), testing::ExitedWithCode(0), "");
}

}  // namespace
