// Axial bearing capacity of driven and inner-excavated piles, the push/pull
// decision, the self weights and the curtain-plate weight, the negative skin
// friction values, and the stops for impossible input.
//
// Every expected value is a hand calculation written next to it. Rounding:
// r1 and r3 are to 1 and 3 decimals; the numbers are chosen so that no value
// falls on a rounding tie.
#include <gtest/gtest.h>

#include <vector>

#include "fatal_text.h"
#include "kui_ru.h"

namespace {

constexpr double PI = 3.141592653589793;

struct Elm {
    double len, d, a;
};

// Pipe element model, elements from the head down.
kui_elm pipe_elm(const std::vector<Elm>& es) {
    kui_elm r;
    r.n = static_cast<int>(es.size());
    for (const Elm& e : es) {
        r.hh.push_back(e.len);
        r.d.push_back(e.d);
        r.a.push_back(e.a);
    }
    return r;
}

// H-section element model of one element with the corroded dimensions.
kui_elm h_elm(double len, double a, double H, double B, double tw, double tf) {
    kui_elm r;
    r.n = 1;
    r.hh = {len};
    r.a = {a};
    r.d = {H};
    r.h_h = {H};
    r.h_b = {B};
    r.h_tw = {tw};
    r.h_tf = {tf};
    return r;
}

struct Layer {
    double l, n, c;
    int sw;
};

void set_layers(ru_sou& t, const std::vector<Layer>& ls) {
    t.cnt = static_cast<int>(ls.size());
    for (int i = 0; i < t.cnt; ++i) {
        t.l[i] = ls[i].l;
        t.n[i] = ls[i].n;
        t.c[i] = ls[i].c;
        t.sw[i] = ls[i].sw;
    }
}

// The same for a driven pile standing vertically with its tip at the end of
// the table: its embedment into the bearing layer (the driver's, from the
// elevations) is the length of the bearing layers the table ends with.
void set_layers(p_ru_uckm& r, const std::vector<Layer>& ls) {
    set_layers(r.sou, ls);
    r.embed = 0.0;
    for (auto l = ls.rbegin(); l != ls.rend() && l->sw == SOU_SHIJI; ++l) r.embed += l->l;
}

// The pile of most tests: a vertical front pipe 800 x 12 mm, 30 m below the
// superstructure, no joint, the tide 2 m below the superstructure bottom.
// Element model: 10 m with A = 0.029 m2, then 20 m with A = 0.028 m2 down
// to the tip of D = 0.8 m.
// Hand calculation of the shared values:
//   tip area A = r3(pi 0.8^2 / 4) = r3(0.502655) = 0.503; U = r3(pi 0.8) = r3(2.513274) = 2.513;
//   A1 = r3(pi/4 (0.8^2 - 0.776^2)) = r3(0.0297069) = 0.030;
//   water line s_w = 2.0: W1 = r3((77 x 30 - 10.1 x 28) 0.030) = r3(2027.2 x 0.03) = 60.816;
//   corroded: 77 x 0.029 x 2 + 66.9 x 0.029 x 8 + 66.9 x 0.028 x 20 = 57.4508;
//   curtain plate h = 3, area 0.5, 24 kN/m3, tide 2 m down: h_w = 1,
//   Wc = r3((24 x 3 - 10.1 x 1) 0.5) = 30.95.
class Bearing : public testing::Test {
protected:
    void SetUp() override {
        g.pai = PI;
        g.w0 = 10.1;
        g.deg_rad = 0.01745329252;
        g.kijun_sw = 1;
        g.dasetu_sw = 1;
        g.kozo_sw = 0;
        g.jiju_oshi_sw = 0;
        g.jiju_hiki_sw = 1;
        g.cw_jyu_sw = 1;
        g.cw_kabu = 3.0;
        g.cw_area = 0.5;
        g.cw_w_air = 24.0;
        g.sen_n[0] = 30.0;
        g.hei_n[0] = 24.0;
        g.uckm_alpha[0] = 0.6;
    }
    void driven(double P, int sw = 0, double choi = 2.0, double kakudo = 0.0) {
        stuckmra(g, sw, 0.8, 0.012, 140000.0, P, 30.0, choi, uc, nf, 0, 0.0, 1e38, 0, elm, kakudo);
    }
    void inner(double P, int row = 0, int sw = 0) {
        stnkbrra(g, sw, 0.8, 0.012, 140000.0, P, 30.0, 2.0, nk, nf, row, 0.0, 1e38, 0, elm, 0.0);
    }

    gaibu g{};
    kui_elm elm = pipe_elm({{10.0, 0.8, 0.029}, {20.0, 0.8, 0.028}});
    p_ru_uckm uc{};
    p_ru_nkbr nk{};
    p_neg_f nf{};
};

// Three layers: 8 m sand N = 5 with negative friction (kind 1), 12 m clay
// c = 120 (kind 0, capped at 100), 5 m sand N = 30 bearing layer (kind 2).
const std::vector<Layer> kThree = {{8.0004, 5.0, 0.0, 1}, {12.0, 0.0, 120.0, 0}, {5.0, 30.0, 0.0, 2}};

TEST_F(Bearing, DrivenPipeThreeLayersPushed) {
    set_layers(uc, kThree);
    driven(1000.0);
    // Hand calculation, Ru = r1((sum 2 N L + sum c L) U + 300 N A alpha):
    //   layer lengths r3: 8.0, 12.0, 5.0;
    //   2 N L: 2 x 5 x 8 = 80, 2 x 30 x 5 = 300 -> 380; c L: 100 x 12 = 1200 (c capped to 100);
    //   N at the tip = (N1 + N2) / 2 = (30 + 24) / 2 = 27, qd = r3(300 x 27) = 8100;
    //   Ru = r1(1580 x 2.513 + 8100 x 0.503 x 0.6) = r1(3970.54 + 2444.58) = r1(6415.12) = 6415.1;
    //   Ra = Ru / 2.5 = 2566.04 (ordinary situation, pushed).
    EXPECT_EQ(uc.hiki, 0);
    EXPECT_EQ(uc.sou.l[0], 8.0);
    EXPECT_DOUBLE_EQ(uc.sum_sn, 380.0);
    EXPECT_DOUBLE_EQ(uc.sum_cl, 1200.0);
    EXPECT_EQ(uc.sou.c[1], 100.0);
    EXPECT_EQ(uc.sou.n[1], 0.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_sn[0], 80.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_cl[1], 1200.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_sn[2], 300.0);
    EXPECT_DOUBLE_EQ(uc.a_sen, 0.503);
    EXPECT_DOUBLE_EQ(uc.u, 2.513);
    EXPECT_DOUBLE_EQ(uc.d_sen, 0.8);
    EXPECT_DOUBLE_EQ(uc.w_sen, 0.8);
    EXPECT_EQ(uc.sen_k, 30);
    EXPECT_DOUBLE_EQ(uc.n1, 30.0);
    EXPECT_DOUBLE_EQ(uc.n2, 24.0);
    EXPECT_DOUBLE_EQ(uc.qd, 8100.0);
    EXPECT_DOUBLE_EQ(uc.sen_f, 300.0);
    EXPECT_DOUBLE_EQ(uc.alpha, 0.6);
    EXPECT_NEAR(uc.a_eff, 0.3018, 1e-12);
    EXPECT_DOUBLE_EQ(uc.ru, 6415.1);
    EXPECT_DOUBLE_EQ(uc.ru_oshi, 6415.1);
    EXPECT_DOUBLE_EQ(uc.fs, 2.5);
    EXPECT_NEAR(uc.ra, 2566.04, 1e-9);
    EXPECT_DOUBLE_EQ(uc.p, 1000.0);
    // Bearing layer: the last one, sandy, N 30 over 5 m.
    EXPECT_EQ(uc.shiji_no, 2);
    EXPECT_EQ(uc.nen_sen, 0);
    EXPECT_DOUBLE_EQ(uc.shiji_v, 30.0);
    EXPECT_DOUBLE_EQ(uc.shiji_l, 5.0);
    EXPECT_DOUBLE_EQ(uc.shiji_sn, 300.0);
    EXPECT_DOUBLE_EQ(uc.shiji_cl, 0.0);
    // Negative friction: only layer 0, 2 x 5 x 8 = 80; PNF = r1(80 x 2.513) = r1(201.04) = 201.0;
    // Ru' = r1(300 x 2.513 + 300 x 27 x 0.503 x 0.6) = r1(753.9 + 2444.58) = r1(3198.48) = 3198.5.
    EXPECT_DOUBLE_EQ(uc.neg_sn, 80.0);
    EXPECT_DOUBLE_EQ(uc.pnf, 201.0);
    EXPECT_DOUBLE_EQ(uc.sen_v, 27.0);
    EXPECT_DOUBLE_EQ(uc.ru2, 3198.5);
    // Self weights and curtain plate (see the fixture); the pushed pile uses
    // the nominal one (jiju_oshi_sw 0).
    EXPECT_DOUBLE_EQ(uc.jiju.a1, 0.030);
    EXPECT_DOUBLE_EQ(uc.jiju.l1, 30.0);
    EXPECT_DOUBLE_EQ(uc.jiju.l1w, 28.0);
    EXPECT_DOUBLE_EQ(uc.jiju.w1, 60.816);
    EXPECT_DOUBLE_EQ(uc.jiju.w[0], 60.816);
    EXPECT_NEAR(uc.jiju.w[1], 57.4508, 1e-9);
    EXPECT_DOUBLE_EQ(uc.jiju.w_use, 60.816);
    EXPECT_EQ(uc.jiju.jiju_sw, 0);
    EXPECT_DOUBLE_EQ(uc.jiju.w_st, 77.0);
    EXPECT_DOUBLE_EQ(uc.cw.hw, 1.0);
    EXPECT_DOUBLE_EQ(uc.cw.wc, 30.95);
    // p_neg_f with sa = 140000: Ru'/1.2 - PNF = r1(2665.4167 - 201) = 2464.4;
    // As to the mm2, not to 0.001 m2: pi/4 (0.8^2 - 0.776^2) = pi/4 x 0.037824 = 0.0297069 -> 0.029707;
    // 1.5 sa As - PNF = r1(210000 x 0.029707 - 201) = r1(6238.47 - 201) = 6037.5 (6099.0 with 0.030).
    EXPECT_NEAR(nf.ra, 2566.04, 1e-9);
    EXPECT_DOUBLE_EQ(nf.ru2, 3198.5);
    EXPECT_DOUBLE_EQ(nf.pnf, 201.0);
    EXPECT_DOUBLE_EQ(nf.ru2_pnf, 2464.4);
    EXPECT_DOUBLE_EQ(nf.sa_n, 140.0);
    EXPECT_DOUBLE_EQ(nf.sa_n15, 210.0);
    EXPECT_DOUBLE_EQ(nf.sa15, 210000.0);
    EXPECT_DOUBLE_EQ(nf.dim1, 0.8);
    EXPECT_DOUBLE_EQ(nf.dim2, 0.776);
    EXPECT_DOUBLE_EQ(nf.as, 0.029707);
    EXPECT_NEAR(nf.ra_2, 2566.04, 1e-9);
    EXPECT_DOUBLE_EQ(nf.sa15_2, 210000.0);
    EXPECT_DOUBLE_EQ(nf.as_2, 0.029707);
    EXPECT_DOUBLE_EQ(nf.pnf_2, 201.0);
    EXPECT_DOUBLE_EQ(nf.sa_as_pnf, 6037.5);
}

TEST_F(Bearing, DrivenPipePulledUsesFrictionAndSelfWeight) {
    set_layers(uc, kThree);
    driven(-500.0);
    // -500 + 57.4508 + 30.95 < 0: pulled. Fs = 3.0; friction 1580 x 2.513 = 3970.54 (not rounded);
    // Ta = r1(3970.54 / 3 + 57.4508 + 30.95) = r1(1411.914) = 1411.9 with the corroded
    // weight (jiju_hiki_sw 1). Ru' against the negative skin friction keeps
    // its tip term: the drag of a consolidating layer acts under the pile's
    // permanent load, whatever the governing case does, so the bearing layer
    // and the tip resist as for the pushed pile: 3198.5 as above.
    EXPECT_EQ(uc.hiki, 1);
    EXPECT_EQ(uc.sen_k, 0);
    EXPECT_EQ(uc.n1, 0.0);
    EXPECT_EQ(uc.n2, 0.0);
    EXPECT_EQ(uc.alpha, 0.0);
    EXPECT_EQ(uc.qd, 0.0);
    EXPECT_EQ(uc.ru_oshi, 0.0);
    EXPECT_NEAR(uc.ru, 3970.54, 1e-9);
    EXPECT_DOUBLE_EQ(uc.fs, 3.0);
    EXPECT_DOUBLE_EQ(uc.ra, 1411.9);
    EXPECT_EQ(uc.jiju.jiju_sw, 1);
    EXPECT_NEAR(uc.jiju.w_use, 57.4508, 1e-9);
    EXPECT_DOUBLE_EQ(uc.ru2, 3198.5);
    EXPECT_DOUBLE_EQ(uc.pnf, 201.0);
    EXPECT_DOUBLE_EQ(nf.ru2_pnf, 2464.4);  // r1(3198.5 / 1.2 - 201)
    // Ra of the negative-friction check is the push-in allowable of the
    // ordinary situation (port standard, negative skin friction: Ra + Rnf,max
    // within Rp / 1.2 and within sigma_f Ae), not the pull-out Ta 1411.9 of
    // this case: Ru / 2.5 = 6415.1 / 2.5 = 2566.04, as for the pushed pile.
    EXPECT_NEAR(nf.ra, 2566.04, 1e-9);
    EXPECT_NEAR(nf.ra_2, 2566.04, 1e-9);
}

TEST_F(Bearing, NAboveFiftyIsTakenAsFifty) {
    // The static bearing formulas of the port standard (Technical Standards
    // for Port and Harbour Facilities in Japan) take N at most 50 in the tip
    // resistance 300 N and in the skin friction 2 N of sandy soil; the drag
    // of a negative-friction layer keeps its N, which errs on the safe side.
    // Layers: 8 m sand N 60 with negative friction (kind 1), 10 m sand N 80
    // (kind 0), 5 m sand N 150 bearing (kind 2); tip N1 150, N2 120.
    //   2 N L: 2 x 50 x 8 + 2 x 50 x 10 + 2 x 50 x 5 = 800 + 1000 + 500 = 2300;
    //   N = (50 + 50) / 2 = 50, qd = 300 x 50 = 15000;
    //   Ru = r1(2300 x 2.513 + 15000 x 0.503 x 0.6) = r1(5779.9 + 4527) = 10306.9,
    //   Ra = 10306.9 / 2.5 = 4122.76 (uncapped: N 135, qd 40500, 2 N L 4660,
    //   Ru 23941.7, more than twice as much);
    //   negative friction 2 x 60 x 8 = 960, PNF = r1(960 x 2.513) = 2412.5;
    //   Ru' = r1(500 x 2.513 + 300 x 50 x 0.503 x 0.6) = r1(1256.5 + 4527) = 5783.5.
    g.sen_n[0] = 150.0;
    g.hei_n[0] = 120.0;
    set_layers(uc, {{8.0, 60.0, 0.0, 1}, {10.0, 80.0, 0.0, 0}, {5.0, 150.0, 0.0, 2}});
    driven(1000.0);
    EXPECT_DOUBLE_EQ(uc.n1, 50.0);
    EXPECT_DOUBLE_EQ(uc.n2, 50.0);
    EXPECT_DOUBLE_EQ(uc.qd, 15000.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_sn[0], 800.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_sn[1], 1000.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_sn[2], 500.0);
    EXPECT_DOUBLE_EQ(uc.sou.n[2], 150.0);  // the layer keeps its own N
    EXPECT_DOUBLE_EQ(uc.sum_sn, 2300.0);
    EXPECT_DOUBLE_EQ(uc.ru, 10306.9);
    EXPECT_NEAR(uc.ra, 4122.76, 1e-9);
    EXPECT_DOUBLE_EQ(uc.shiji_v, 50.0);
    EXPECT_DOUBLE_EQ(uc.shiji_sn, 500.0);
    EXPECT_DOUBLE_EQ(uc.sen_v, 50.0);
    EXPECT_DOUBLE_EQ(uc.ru2, 5783.5);
    EXPECT_DOUBLE_EQ(uc.sou.fn_sn[0], 960.0);
    EXPECT_DOUBLE_EQ(uc.pnf, 2412.5);
}

TEST_F(Bearing, PushPullDecisionAtTheSelfWeight) {
    // Corroded weight plus Wc = 57.4508 + 30.95 = 88.4008 holds the pile down.
    set_layers(uc, kThree);
    driven(-88.40);
    EXPECT_EQ(uc.hiki, 0);
    uc = {};
    set_layers(uc, kThree);
    driven(-88.41);
    EXPECT_EQ(uc.hiki, 1);
    // Without the curtain plate (rear row) 57.4508 alone decides.
    uc = {};
    set_layers(uc, kThree);
    g.sen_n[1] = 30.0;
    g.hei_n[1] = 24.0;
    stuckmra(g, 0, 0.8, 0.012, 140000.0, -57.46, 30.0, 2.0, uc, nf, 1, 0.0, 1e38, 0, elm, 0.0);
    EXPECT_EQ(uc.hiki, 1);
    EXPECT_EQ(uc.cw.wc, 0.0);
    EXPECT_EQ(uc.cw.area, 0.0);
}

TEST(BearingFs, SafetyFactorsBySituationAndDirection) {
    // Ordinary 2.5 pushed / 3.0 pulled; extraordinary 1.5 / 2.5.
    const struct {
        int sw;
        double P, fs;
    } cases[] = {{0, 1000.0, 2.5}, {0, -1000.0, 3.0}, {1, 1000.0, 1.5}, {1, -1000.0, 2.5}};
    for (const auto& c : cases) {
        gaibu g{};
        g.pai = PI;
        g.w0 = 10.1;
        g.deg_rad = 0.01745329252;
        g.kijun_sw = 1;
        g.dasetu_sw = 1;
        p_ru_uckm uc{};
        p_neg_f nf{};
        stuckmra(g, c.sw, 0.8, 0.012, 140000.0, c.P, 30.0, 2.0, uc, nf, 0, 0.0, 1e38, 0,
                 pipe_elm({{30.0, 0.8, 0.029}}), 0.0);
        EXPECT_DOUBLE_EQ(uc.fs, c.fs) << c.sw << " " << c.P;
    }
}

TEST_F(Bearing, DrivenClayTipInEarthquake) {
    // 6 m sand N = 10 with negative friction only (kind 4), 4 m clay c = 150 bearing.
    set_layers(uc, {{6.0, 10.0, 0.0, 4}, {4.0, 0.0, 150.0, 2}});
    driven(1000.0, 1);
    // Hand calculation: positive friction only from the clay, capped c = 100: 100 x 4 = 400;
    // tip cohesion 150 (not capped), qd = r3(8 x 150) = 1200;
    // Ru = r1(400 x 2.513 + 1200 x 0.503 x 0.6) = r1(1005.2 + 362.16) = 1367.4; Ra = 1367.4 / 1.5 = 911.6;
    // bearing term r1(100 x 4) = 400, Ru' = r1(400 x 2.513 + 8 x 150 x 0.503 x 0.6) = 1367.4;
    // negative friction 2 x 10 x 6 = 120, PNF = r1(120 x 2.513) = r1(301.56) = 301.6.
    EXPECT_EQ(uc.nen_sen, 1);
    EXPECT_EQ(uc.sen_k, 8);
    EXPECT_DOUBLE_EQ(uc.sen_f, 8.0);
    EXPECT_EQ(uc.n1, 0.0);
    EXPECT_DOUBLE_EQ(uc.c_sen, 150.0);
    EXPECT_DOUBLE_EQ(uc.sou.c_lim[1], 100.0);
    EXPECT_DOUBLE_EQ(uc.shiji_v, 100.0);
    EXPECT_DOUBLE_EQ(uc.sum_sn, 0.0);
    EXPECT_DOUBLE_EQ(uc.sum_cl, 400.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_sn[0], 0.0);
    EXPECT_DOUBLE_EQ(uc.qd, 1200.0);
    EXPECT_DOUBLE_EQ(uc.ru, 1367.4);
    EXPECT_DOUBLE_EQ(uc.fs, 1.5);
    EXPECT_NEAR(uc.ra, 911.6, 1e-9);
    EXPECT_DOUBLE_EQ(uc.shiji_cl, 400.0);
    EXPECT_DOUBLE_EQ(uc.sen_v, 150.0);
    EXPECT_DOUBLE_EQ(uc.ru2, 1367.4);
    EXPECT_DOUBLE_EQ(uc.neg_sn, 120.0);
    EXPECT_DOUBLE_EQ(uc.pnf, 301.6);
    // The negative-friction check's Ra is the ordinary one whatever the case:
    // 1367.4 / 2.5 = 546.96 (the earthquake's 911.6 would take 1.5).
    EXPECT_NEAR(nf.ra, 546.96, 1e-9);
}

// An open pipe whose tip stands in no bearing layer has no embedment to
// form its plug: alpha = 0 / 5D = 0 (the road-bridge rule below), so Ru'
// keeps no tip term and no bearing friction: 0. (The input reader refuses
// a row whose last layer is not the bearing layer; the routine stays sound.)
TEST_F(Bearing, NoBearingLayerLeavesNoTipTerm) {
    set_layers(uc, {{20.0, 5.0, 0.0, 0}});
    driven(1000.0);
    EXPECT_EQ(uc.shiji_no, 0);
    EXPECT_EQ(uc.nen_sen, 0);
    EXPECT_EQ(uc.shiji_sn + uc.shiji_cl, 0.0);
    EXPECT_EQ(uc.embed, 0.0);
    EXPECT_EQ(uc.alpha, 0.0);
    EXPECT_DOUBLE_EQ(uc.ru2, 0.0);
}

// The tip of a driven open-ended steel pipe takes its full resistance only
// from an embedment into the bearing layer of 5 D, in proportion below
// (Specifications for Highway Bridges, Part IV, driven open-ended steel pipe
// piles: qd = 60 N L/D up to 300 N): alpha = min(typed, L / 5D) with D the
// pipe's diameter 0.8 m, so 5 D = 4.0 m; the embedment L is the driver's
// (kuiso_embed, from the elevations). Above the bearing layer 16 m of
// sand N = 5. Hand, typed alpha 0.6, qd = 8100, A 0.503, U 2.513:
//   L = 2.0 m: alpha = 2.0 / 4.0 = 0.5,
//     Ru = r1((2 x 5 x 16 + 2 x 30 x 2) x 2.513 + 8100 x 0.503 x 0.5) = r1(703.64 + 2037.15) = 2740.8;
//   L = 4.0 m: alpha = 1.0, above the typed 0.6, which stands:
//     Ru = r1((160 + 240) x 2.513 + 8100 x 0.503 x 0.6) = r1(1005.2 + 2444.58) = 3449.8;
//   no embedment (the tip in a layer over the bearing one): alpha = 0,
//     Ru = r1((160 + 120 + 2 x 10 x 3) x 2.513) = 854.4.
// Ru' takes the same alpha, also for a pulled pile.
TEST_F(Bearing, OpenPipeTakesTheClosureRatioItsEmbedmentSupports) {
    struct Case {
        const char* what;
        std::vector<Layer> layers;
        double embed, alpha, ru;
    };
    const Case cases[] = {
        {"2 m into the bearing layer", {{16.0, 5.0, 0.0, 0}, {2.0, 30.0, 0.0, 2}}, 2.0, 0.5, 2740.8},
        {"5 D into it: the typed 0.6", {{16.0, 5.0, 0.0, 0}, {4.0, 30.0, 0.0, 2}}, 4.0, 0.6, 3449.8},
        {"no embedment", {{16.0, 5.0, 0.0, 0}, {2.0, 30.0, 0.0, 2}, {3.0, 10.0, 0.0, 0}}, 0.0, 0.0, 854.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uc = {};
        set_layers(uc, c.layers);
        uc.embed = c.embed;
        driven(1000.0);
        EXPECT_DOUBLE_EQ(uc.embed, c.embed);
        EXPECT_NEAR(uc.alpha, c.alpha, 1e-12);
        EXPECT_NEAR(uc.alpha_tip, c.alpha, 1e-12);
        EXPECT_DOUBLE_EQ(uc.alpha_in, 0.6);
        EXPECT_NEAR(uc.ru, c.ru, 1e-9);
    }
}

TEST_F(Bearing, NegativeFrictionTakesTheCohesionUncapped) {
    // 4 m clay c = 150 with negative friction (kind 1): positive friction with the cap,
    // 100 x 4 = 400; negative friction with the cohesion as given, 150 x 4 = 600;
    // PNF = r1(600 x 2.513) = 1507.8.
    set_layers(uc, {{4.0, 0.0, 150.0, 1}, {5.0, 30.0, 0.0, 2}});
    driven(1000.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_cl[0], 400.0);
    EXPECT_DOUBLE_EQ(uc.sou.fn_cl[0], 600.0);
    EXPECT_DOUBLE_EQ(uc.neg_cl, 600.0);
    EXPECT_DOUBLE_EQ(uc.pnf, 1507.8);
}

TEST_F(Bearing, SelfWeightWithJointAndTides) {
    // Joint 1.5 m below the head, t2 = 9 mm: A2 = r3(pi/4 (0.64 - 0.782^2)) = r3(0.022365) = 0.022.
    // Water line 2.0 below the joint: L1 = 1.5 dry, L2 = 28.5 with 28 submerged;
    // W1 = r3(77 x 1.5 x 0.03) = 3.465, W2 = r3((2194.5 - 282.8) 0.022) = r3(42.0574) = 42.057.
    stuckmra(g, 0, 0.8, 0.012, 140000.0, 1000.0, 30.0, 2.0, uc, nf, 0, 0.009, 1.5, 1, elm, 0.0);
    EXPECT_DOUBLE_EQ(uc.jiju.a2, 0.022);
    EXPECT_DOUBLE_EQ(uc.jiju.l1, 1.5);
    EXPECT_DOUBLE_EQ(uc.jiju.l1w, 0.0);
    EXPECT_DOUBLE_EQ(uc.jiju.l2, 28.5);
    EXPECT_DOUBLE_EQ(uc.jiju.l2w, 28.0);
    EXPECT_DOUBLE_EQ(uc.jiju.w1, 3.465);
    EXPECT_DOUBLE_EQ(uc.jiju.w2, 42.057);
    EXPECT_DOUBLE_EQ(uc.jiju.w[0], 45.522);
    EXPECT_EQ(uc.jiju.tugite, 1);
    // The lower wall gives the inner diameter of the steel area: 0.8 - 0.018 = 0.782,
    // As = pi/4 (0.64 - 0.611524) = pi/4 x 0.028476 = 0.0223650 -> 0.022365 to the mm2.
    EXPECT_DOUBLE_EQ(nf.dim2, 0.782);
    EXPECT_DOUBLE_EQ(nf.as, 0.022365);

    // Joint at 10 m: L1 = 10 with 8 submerged, L2 = 20 all submerged;
    // W1 = r3((770 - 80.8) 0.03) = 20.676, W2 = r3((1540 - 202) 0.022) = 29.436.
    uc = {};
    stuckmra(g, 0, 0.8, 0.012, 140000.0, 1000.0, 30.0, 2.0, uc, nf, 0, 0.009, 10.0, 1, elm, 0.0);
    EXPECT_DOUBLE_EQ(uc.jiju.l1w, 8.0);
    EXPECT_DOUBLE_EQ(uc.jiju.l2w, 20.0);
    EXPECT_DOUBLE_EQ(uc.jiju.w1, 20.676);
    EXPECT_DOUBLE_EQ(uc.jiju.w2, 29.436);

    // Tide 1 m above the superstructure bottom: the whole pile and plate submerged;
    // W1 = r3(66.9 x 30 x 0.03) = 60.21; corroded 66.9 (0.29 + 0.56) = 56.865;
    // Wc = r3((72 - 30.3) 0.5) = 20.85.
    uc = {};
    driven(1000.0, 0, -1.0);
    EXPECT_DOUBLE_EQ(uc.jiju.l1w, 30.0);
    EXPECT_DOUBLE_EQ(uc.jiju.w1, 60.21);
    EXPECT_NEAR(uc.jiju.w[1], 56.865, 1e-9);
    EXPECT_DOUBLE_EQ(uc.cw.hw, 3.0);
    EXPECT_DOUBLE_EQ(uc.cw.wc, 20.85);

    // Tide at the plate bottom: no submerged plate, Wc = r3(72 x 0.5) = 36.
    uc = {};
    driven(1000.0, 0, 3.0);
    EXPECT_DOUBLE_EQ(uc.cw.hw, 0.0);
    EXPECT_DOUBLE_EQ(uc.cw.wc, 36.0);
}

TEST_F(Bearing, InclinedPileMeasuresAlongItsAxis) {
    // 30 degrees: cos = 0.8660254; s_w = r3(2 / cos) = r3(2.3094) = 2.309;
    // W1 = r3((2310 - 10.1 x 27.691) 0.03) = r3(60.90963) = 60.910;
    // corroded 77 x 0.029 x 2.309 + 66.9 x 0.029 x 7.691 + 66.9 x 0.028 x 20 = 57.5413061;
    // Wc = r3(30.95 / cos) = r3(35.73798) = 35.738.
    driven(1000.0, 0, 2.0, 30.0);
    EXPECT_DOUBLE_EQ(uc.jiju.l1w, 27.691);
    EXPECT_DOUBLE_EQ(uc.jiju.w1, 60.910);
    EXPECT_NEAR(uc.jiju.w[1], 57.5413061, 1e-9);
    EXPECT_DOUBLE_EQ(uc.cw.wc, 35.738);
}

TEST_F(Bearing, DrivenHSection) {
    // H 400 x 200 x 8 x 13, corroded tip 398 x 198 x 6 x 11 mm, 20 m, element area 0.0078.
    elm = h_elm(20.0, 0.0078, 0.398, 0.198, 0.006, 0.011);
    g.sen_n[0] = 20.0;
    g.hei_n[0] = 16.0;
    g.uckm_alpha[0] = 1.0;
    set_layers(uc, {{15.0, 4.0, 0.0, 0}, {5.0, 20.0, 0.0, 2}});
    stuckmra2(g, 0, 0.4, 0.2, 0.008, 0.013, 140000.0, 1000.0, 20.0, 2.0, uc, nf, 0, 1e38, 0, elm,
              0.0);
    // Hand calculation: A = 0.398 x 0.198 = 0.078804, U = 2 (0.398 + 0.198) = 1.192 (not rounded);
    // friction 2 x 4 x 15 + 2 x 20 x 5 = 320; qd = r3(300 (20 + 16) / 2) = 5400;
    // Ru = r1(320 x 1.192 + 5400 x 0.078804) = r1(381.44 + 425.5416) = 807.0; Ra = 322.8;
    // nominal area 2 x 0.2 x 0.013 + 0.374 x 0.008 = 0.008192 (not rounded),
    // W1 = r3((1540 - 10.1 x 18) 0.008192) = r3(11.12637) = 11.126.
    EXPECT_NEAR(uc.a_sen, 0.078804, 1e-12);
    EXPECT_NEAR(uc.u, 1.192, 1e-12);
    EXPECT_DOUBLE_EQ(uc.d_sen, 0.198);
    EXPECT_DOUBLE_EQ(uc.w_sen, 0.398);
    EXPECT_DOUBLE_EQ(uc.ru, 807.0);
    EXPECT_NEAR(uc.ra, 322.8, 1e-9);
    EXPECT_NEAR(uc.jiju.a1, 0.008192, 1e-15);
    EXPECT_DOUBLE_EQ(uc.jiju.w1, 11.126);
    // Negative friction values: H and B of the tip, and the steel of the corroded
    // H-section 2 x 0.198 x 0.011 + 0.376 x 0.006 = 0.006612 m2.
    EXPECT_DOUBLE_EQ(nf.dim1, 0.398);
    EXPECT_DOUBLE_EQ(nf.dim2, 0.198);
    EXPECT_NEAR(nf.as, 0.006612, 1e-12);
    // 1.5 x 140000 x 0.006612 - 0 = 1388.52 -> 1388.5.
    EXPECT_DOUBLE_EQ(nf.sa_as_pnf, 1388.5);
}

TEST_F(Bearing, LayerTableHoldsEverySoilLayer) {
    // Twenty 1 m sand layers of N = 1: 20 x 2 x 1 x 1 = 40.
    std::vector<Layer> ls(DOSO_MAX, Layer{1.0, 1.0, 0.0, 0});
    set_layers(uc, ls);
    driven(1000.0);
    EXPECT_EQ(uc.sou.cnt, 20);
    EXPECT_DOUBLE_EQ(uc.sum_sn, 40.0);
    EXPECT_DOUBLE_EQ(uc.sou.f_sn[19], 2.0);
}

// Inner excavation, road-bridge rules: 10 m sand N = 10 with negative
// friction, 8 m clay c = 60, 3 m sand N = 40 bearing layer.
const std::vector<Layer> kInner = {{10.0, 10.0, 0.0, 1}, {8.0, 0.0, 60.0, 0}, {3.0, 40.0, 0.0, 2}};

TEST_F(Bearing, InnerExcavationTipTreatments) {
    // Friction by the earlier edition (syumen_sw 0): N L and 0.5 c L:
    //   10 x 10 = 100, 0.5 x 60 x 8 = 240, 40 x 3 = 120 -> 460; 460 x 2.513 = 1155.98.
    // Ru = r1(qd 0.503 + 1155.98); Ra = r1(Ru / 2.5);
    // Ru' = r3(120 x 2.513 + r3(qd 0.503)) = 301.56 + qd 0.503; PNF = r3(100 x 2.513) = 251.3.
    struct Case {
        int sri;
        double v1, v2;
        double v1_used, qd, qd_kei, ref, ru, ra, ru2;
        int n_sen;
    };
    const Case cases[] = {
        // 1: a = 7 is capped to 5: qd = r3(300 / 5 x 5 x 30) = 9000; Ru = r1(4527 + 1155.98) = 5683.0.
        {1, 7.0, 30.0, 5.0, 9000.0, 9000.0, 30.0, 5683.0, 2273.2, 4828.56, 1},
        // 2: N = 60 is capped to 50: qd = 150 x 50 = 7500; Ru = r1(3772.5 + 1155.98) = 4928.5.
        {2, 60.0, 0.0, 50.0, 7500.0, 7500.0, 50.0, 4928.5, 1971.4, 4074.06, 1},
        // 3: qd = 200 x 40 = 8000; Ru = r1(4024 + 1155.98) = 5180.0.
        {3, 40.0, 0.0, 40.0, 8000.0, 8000.0, 40.0, 5180.0, 2072.0, 4325.56, 1},
        // 4: qd = 3000; Ru = r1(1509 + 1155.98) = 2665.0.
        {4, 0.0, 0.0, 0.0, 3000.0, 0.0, 3000.0, 2665.0, 1066.0, 1810.56, 0},
        // 5: qu = 400, qd = 3 x 400 = 1200; Ru = r1(603.6 + 1155.98) = 1759.6; Ra = r1(703.84).
        {5, 400.0, 0.0, 400.0, 1200.0, 1200.0, 400.0, 1759.6, 703.8, 905.16, 0},
        // 6: qd = 5000; Ru = r1(2515 + 1155.98) = 3671.0.
        {6, 0.0, 0.0, 0.0, 5000.0, 0.0, 5000.0, 3671.0, 1468.4, 2816.56, 0},
    };
    g.dasetu_sw = 2;
    g.syumen_sw = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sri);
        g.nkbr_sri = c.sri;
        g.nkbr_v1[0] = c.v1;
        g.nkbr_v2[0] = c.v2;
        nk = {};
        set_layers(nk.sou, kInner);
        inner(1000.0);
        EXPECT_EQ(nk.sri, c.sri);
        EXPECT_EQ(nk.n_sen, c.n_sen);
        EXPECT_DOUBLE_EQ(nk.v1, c.v1_used);
        EXPECT_DOUBLE_EQ(g.nkbr_v1[0], c.v1_used);  // the capped value stays in the settings
        EXPECT_DOUBLE_EQ(nk.qd, c.qd);
        EXPECT_DOUBLE_EQ(nk.qd_c, c.qd);
        EXPECT_DOUBLE_EQ(nk.qd_kei, c.qd_kei);
        EXPECT_DOUBLE_EQ(nk.sen_ref, c.ref);
        EXPECT_DOUBLE_EQ(nk.sum_sn, 220.0);
        EXPECT_DOUBLE_EQ(nk.sum_cl, 240.0);
        EXPECT_DOUBLE_EQ(nk.ru, c.ru);
        EXPECT_DOUBLE_EQ(nk.ru_oshi, c.ru);
        EXPECT_DOUBLE_EQ(nk.ra, c.ra);  // road-bridge rules: no weights deducted
        EXPECT_NEAR(nk.ru2, c.ru2, 1e-9);
        EXPECT_DOUBLE_EQ(nk.pnf, 251.3);
        EXPECT_DOUBLE_EQ(nf.pnf, 251.3);
        EXPECT_NEAR(nf.ru2, c.ru2, 1e-9);
        EXPECT_DOUBLE_EQ(nk.a_sen, 0.503);
        EXPECT_DOUBLE_EQ(nk.shiji_sn, 120.0);
        EXPECT_EQ(nk.shiji_no, 2);
    }
}

// Rnf,max of an inner-excavated pile is taken to 0.1 kN, as printed, so
// that the stability lines recompute from the page: 10 m sand N 9.01 with
// negative friction: N L = r1(90.1) = 90.1, PNF = r1(90.1 x 2.513) =
// r1(226.4213) = 226.4;
//   1.5 sa As - PNF = r1(210000 x 0.029707 - 226.4) = r1(6012.07) = 6012.1
//   (6012.0 from 226.421);
//   Ru' = 301.56 + 1509 = 1810.56 (tip treatment 4), Ru' / 1.2 - PNF =
//   r1(1508.8 - 226.4) = 1282.4.
TEST_F(Bearing, InnerExcavationNegativeFrictionToTheTenth) {
    g.dasetu_sw = 2;
    g.syumen_sw = 0;
    g.nkbr_sri = 4;
    set_layers(nk.sou, {{10.0, 9.01, 0.0, 1}, {8.0, 0.0, 60.0, 0}, {3.0, 40.0, 0.0, 2}});
    inner(1000.0);
    EXPECT_DOUBLE_EQ(nk.neg_sn, 90.1);
    EXPECT_DOUBLE_EQ(nk.pnf, 226.4);
    EXPECT_DOUBLE_EQ(nf.pnf, 226.4);
    EXPECT_DOUBLE_EQ(nf.as, 0.029707);
    EXPECT_DOUBLE_EQ(nf.sa_as_pnf, 6012.1);
    EXPECT_DOUBLE_EQ(nf.ru2_pnf, 1282.4);
}

TEST_F(Bearing, InnerExcavationLaterEditionFriction) {
    // syumen_sw 1: 2 N L and 0.8 c L: 200 + 384 + 240 = 824; tip treatment 4:
    // Ru = r1(1509 + 824 x 2.513) = r1(3579.712) = 3579.7; Ra = r1(1431.88) = 1431.9.
    g.dasetu_sw = 2;
    g.syumen_sw = 1;
    g.nkbr_sri = 4;
    set_layers(nk.sou, kInner);
    inner(1000.0);
    EXPECT_DOUBLE_EQ(nk.sou.f_sn[0], 200.0);
    EXPECT_DOUBLE_EQ(nk.sou.f_cl[1], 384.0);
    EXPECT_DOUBLE_EQ(nk.sou.fn_sn[2], 240.0);
    EXPECT_DOUBLE_EQ(nk.ru, 3579.7);
    EXPECT_DOUBLE_EQ(nk.ra, 1431.9);
}

TEST_F(Bearing, FishingPortRulesDeductTheWeights) {
    // Fishing-port standard, plugging efficiency 0.6, tip N 30:
    // 10 m sand N = 8: 2 x 8 x 10 = 160; 5 m bearing layer with N-equivalent 6, limited to 4:
    // 10 x 4 x 5 = 200; qd = r3(200 x 0.6 x 30) = 3600;
    // Ru = r1(3600 x 0.503 + 360 x 2.513) = r1(1810.8 + 904.68) = 2715.5;
    // Ra = r1(2715.5 / 2.5 - 60.816 - 30.95) = r1(994.434) = 994.4.
    g.kijun_sw = 2;
    g.dasetu_sw = 3;
    g.nkbr_v1[0] = 0.6;
    g.nkbr_v2[0] = 30.0;
    set_layers(nk.sou, {{10.0, 8.0, 0.0, 0}, {5.0, 0.0, 6.0, 2}});
    inner(1000.0);
    EXPECT_EQ(nk.n_sen, 0);
    EXPECT_DOUBLE_EQ(nk.v1, 0.6);
    EXPECT_DOUBLE_EQ(nk.sou.c[1], 4.0);
    EXPECT_DOUBLE_EQ(nk.sou.c_lim[1], 4.0);
    EXPECT_DOUBLE_EQ(nk.sou.f_cl[1], 200.0);
    EXPECT_DOUBLE_EQ(nk.shiji_cl, 200.0);
    EXPECT_DOUBLE_EQ(nk.qd, 3600.0);
    EXPECT_DOUBLE_EQ(nk.qd_kei, 3600.0);
    EXPECT_DOUBLE_EQ(nk.sen_ref, 0.0);
    EXPECT_DOUBLE_EQ(nk.ru, 2715.5);
    EXPECT_DOUBLE_EQ(nk.ra, 994.4);
    // Ru' = r3(200 x 2.513 + r3(1810.8)) = 502.6 + 1810.8 = 2313.4.
    EXPECT_NEAR(nk.ru2, 2313.4, 1e-9);
    EXPECT_DOUBLE_EQ(nf.ra, 994.4);

    // Pulled (-500 + 57.4508 + 30.95 < 0): Ru = r1(360 x 2.513) = 904.7,
    // Ta = r1(904.7 / 3 + 57.4508 + 30.95) = r1(389.968) = 390.0 (corroded weight, jiju_hiki_sw 1);
    // the negative-friction check keeps the push-in Ra of the ordinary situation,
    // with the weights of a pushed pile deducted (nominal, jiju_oshi_sw 0): 994.4.
    nk = {};
    nf = {};
    set_layers(nk.sou, {{10.0, 8.0, 0.0, 0}, {5.0, 0.0, 6.0, 2}});
    inner(-500.0);
    EXPECT_EQ(nk.hiki, 1);
    EXPECT_DOUBLE_EQ(nk.ra, 390.0);
    EXPECT_DOUBLE_EQ(nf.ra, 994.4);
}

TEST_F(Bearing, InnerExcavationPulledKeepsTheTipTermOfRuDash) {
    // Pulled: tip area, qd and Ru stay 0; friction r1(460 x 2.513) = r1(1155.98) = 1156.0;
    // Ta = r1(1156 / 3 + 57.4508 + 30.95) = r1(473.734) = 473.7;
    // Ru' = r3(301.56 + r3(3000 x 0.503)) = 1810.56.
    g.dasetu_sw = 2;
    g.nkbr_sri = 4;
    set_layers(nk.sou, kInner);
    inner(-500.0);
    EXPECT_EQ(nk.hiki, 1);
    EXPECT_EQ(nk.a_sen, 0.0);
    EXPECT_EQ(nk.qd, 0.0);
    EXPECT_EQ(nk.ru_oshi, 0.0);
    EXPECT_DOUBLE_EQ(nk.qd_c, 3000.0);
    EXPECT_DOUBLE_EQ(nk.ru, 1156.0);
    EXPECT_DOUBLE_EQ(nk.ra, 473.7);
    EXPECT_DOUBLE_EQ(nk.a_ru2, 0.503);
    EXPECT_NEAR(nk.ru2, 1810.56, 1e-9);
    // The negative-friction check's Ra: the push-in allowable of the ordinary
    // situation, Ru = r1(3000 x 0.503 + 1155.98) = 2665.0, r1(2665.0 / 2.5) = 1066.0.
    EXPECT_DOUBLE_EQ(nf.ra, 1066.0);

    // A plugging efficiency of 0 stops only a pushed pile.
    g.kijun_sw = 2;
    g.dasetu_sw = 3;
    g.nkbr_v1[0] = 0.0;
    g.nkbr_v2[0] = 30.0;
    nk = {};
    set_layers(nk.sou, kInner);
    inner(-500.0);
    EXPECT_EQ(nk.hiki, 1);
    EXPECT_EQ(nk.qd_c, 0.0);
}

TEST_F(Bearing, InnerExcavationHSection) {
    // H 400 x 200 x 8 x 13 with the nominal area rounded: r3(0.008192) = 0.008,
    // W1 = r3((1540 - 10.1 x 18) 0.008) = r3(10.8656) = 10.866;
    // tip 0.398 x 0.198: Ap = 0.078804 as it is (never rounded up to 0.079),
    // U = 2 (0.398 + 0.198) = 1.192;
    // tip treatment 6, qd 5000: Ru = r1(5000 x 0.078804 + 200 x 1.192) = r1(394.02 + 238.4) = 632.4.
    elm = h_elm(20.0, 0.0078, 0.398, 0.198, 0.006, 0.011);
    g.dasetu_sw = 2;
    g.syumen_sw = 1;
    g.nkbr_sri = 6;
    set_layers(nk.sou, {{20.0, 5.0, 0.0, 2}});
    stnkbrra2(g, 0, 0.4, 0.2, 0.008, 0.013, 140000.0, 1000.0, 20.0, 2.0, nk, nf, 0, 1e38, 0, elm,
              0.0);
    EXPECT_DOUBLE_EQ(nk.jiju.a1, 0.008);
    EXPECT_DOUBLE_EQ(nk.jiju.w1, 10.866);
    EXPECT_NEAR(nk.a_sen, 0.078804, 1e-12);
    EXPECT_NEAR(nk.a_ru2, 0.078804, 1e-12);
    EXPECT_DOUBLE_EQ(nk.d_sen, 0.198);
    EXPECT_DOUBLE_EQ(nk.w_sen, 0.398);
    EXPECT_DOUBLE_EQ(nk.ru, 632.4);
    EXPECT_DOUBLE_EQ(nf.dim1, 0.398);
    EXPECT_NEAR(nf.as, 0.006612, 1e-12);
}

// The tip of an inner-excavated H-section: depth H and flange width B of the
// corroded tip as they are, Ap = H x B and U = 2 (H + B) of them, and Ru
// from these (the report prints each with the digits it carries). Taken in
// whole millimetres they gave Ap 0.173 for 0.17220 and Ru 5.1 kN too high
// on the first case, the unsafe side. The sections are those of the test
// documents: H 428 x 407 x 20 x 35 of the catalogue (Hk_s_jpn.kui), less 2c at
// the tip. The element's d (the width by the axis) plays no part.
TEST_F(Bearing, InnerExcavatedHSectionTipAsPrinted) {
    struct Case {
        const char* what;
        double h, b, d;        // corroded tip depth, flange width, width by the axis (m)
        int sri, sw;           // tip treatment; 1 extraordinary situation
        double v1, v2;         // first and second tip values
        std::vector<Layer> layers;
        double H, B, ap, u, qd, ru, ra;  // hand values
    };
    const Case cases[] = {
        // One row, 40 years: 2c = 2 x 0.03 mm/yr x 40 yr = 2.4 mm: H 0.4256, B 0.4046;
        // Ap = 0.4256 x 0.4046 = 0.17219776; U = 2 (0.4256 + 0.4046) = 1.6604;
        // final driving a = 2, mean N 40: qd = 300 / 5 x 2 x 40 = 4800;
        // 2 N L: 2 x 12 x 4.5 + 2 x 20 x 9 + 2 x 50 x 3 = 108 + 360 + 300 = 768;
        // Ru = r1(4800 x 0.17219776 + 768 x 1.6604) = r1(826.549 + 1275.187) = r1(2101.736) = 2101.7;
        // Ra = r1(2101.7 / 2.5) = r1(840.68) = 840.7.
        {"one row, axis 0", 0.4256, 0.4046, 0.4046, 1, 0, 2.0, 40.0,
         {{4.5, 12.0, 0.0, 0}, {9.0, 20.0, 0.0, 0}, {3.0, 50.0, 0.0, 2}},
         0.4256, 0.4046, 0.17219776, 1.6604, 4800.0, 2101.7, 840.7},
        {"one row, axis 1", 0.4256, 0.4046, 0.4256, 1, 0, 2.0, 40.0,
         {{4.5, 12.0, 0.0, 0}, {9.0, 20.0, 0.0, 0}, {3.0, 50.0, 0.0, 2}},
         0.4256, 0.4046, 0.17219776, 1.6604, 4800.0, 2101.7, 840.7},
        // Two rows, 50 years: 2c = 2 x 0.03 mm/yr x 50 yr = 3.0 mm: H 0.425, B 0.404;
        // Ap = 0.425 x 0.404 = 0.1717; U = 2 (0.425 + 0.404) = 1.658;
        // jet mixing in sand and gravel, N 50: qd = 200 x 50 = 10000;
        // 2 N L: 80 + 360 + 300 = 740; 0.8 c L: 0.8 x 46 x 6 = 220.8;
        // Ru = r1(10000 x 0.1717 + 960.8 x 1.658) = r1(1717 + 1593.0064) = 3310.0;
        // earthquake: Ra = r1(3310.0 / 1.5) = r1(2206.667) = 2206.7.
        {"two rows, earthquake", 0.425, 0.404, 0.404, 3, 1, 50.0, 0.0,
         {{4.0, 10.0, 0.0, 0}, {6.0, 0.0, 46.0, 0}, {6.0, 30.0, 0.0, 0}, {3.0, 50.0, 0.0, 2}},
         0.425, 0.404, 0.1717, 1.658, 10000.0, 3310.0, 2206.7},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        elm = h_elm(25.0, 0.03, k.h, k.b, 0.0176, 0.0326);
        elm.d = {k.d};
        g.dasetu_sw = 2;
        g.syumen_sw = 1;
        g.nkbr_sri = k.sri;
        g.nkbr_v1[0] = k.v1;
        g.nkbr_v2[0] = k.v2;
        nk = {};
        nf = {};
        set_layers(nk.sou, k.layers);
        stnkbrra2(g, k.sw, 0.428, 0.407, 0.020, 0.035, 140000.0, 400.0, 25.0, 2.0, nk, nf, 0, 1e38,
                  0, elm, 0.0);
        EXPECT_DOUBLE_EQ(nk.w_sen, k.H);  // the record's H (tip width)
        EXPECT_DOUBLE_EQ(nk.d_sen, k.B);  // the record's B (tip diameter)
        EXPECT_NEAR(nk.a_sen, k.ap, 1e-12);
        EXPECT_NEAR(nk.a_ru2, k.ap, 1e-12);
        EXPECT_NEAR(nk.u, k.u, 1e-12);
        EXPECT_DOUBLE_EQ(nk.qd, k.qd);
        EXPECT_DOUBLE_EQ(nk.ru, k.ru);
        EXPECT_DOUBLE_EQ(nk.ra, k.ra);
        EXPECT_DOUBLE_EQ(nf.dim1, k.H);
        EXPECT_DOUBLE_EQ(nf.dim2, k.B);
    }
}

using BearingDeathTest = Bearing;

TEST_F(BearingDeathTest, TipTreatmentOutsideTheRangeStops) {
    g.dasetu_sw = 2;
    g.nkbr_sri = 7;
    set_layers(nk.sou, kInner);
    EXPECT_EXIT(inner(1000.0), testing::ExitedWithCode(1),
                fatal(u8"中掘り鋼管（道路橋）先端処理方式が入力範囲外です nkbr_sri=7"));
}

TEST_F(BearingDeathTest, ZeroPluggingEfficiencyStopsAPushedPile) {
    g.kijun_sw = 2;
    g.dasetu_sw = 3;
    g.nkbr_v1[0] = 0.0;
    g.nkbr_v2[0] = 30.0;
    set_layers(nk.sou, kInner);
    EXPECT_EXIT(inner(1000.0), testing::ExitedWithCode(1),
                fatal(u8"極限支持力 qd が不正です qd=0.000000"));
}

TEST_F(BearingDeathTest, ImpossibleUltimateResistanceStops) {
    // 1e9 m of N = 10 (earlier edition, N L): friction 1e10 kN/m (an N above 50
    // would be taken as 50); tip treatment 4, qd = 3000;
    // Ru = r1(3000 x 0.503 + 1e10 x 2.513) = 25130001509.0.
    g.dasetu_sw = 2;
    g.nkbr_sri = 4;
    set_layers(nk.sou, {{1e9, 10.0, 0.0, 2}});
    EXPECT_EXIT(inner(1000.0), testing::ExitedWithCode(1),
                fatal(u8"杭の極限支持力Ruの計算値が不正となりました Ru=25130001509.000000\n"
                      u8"ru[0]=3000.000000  ru[1]=0.503000  ru[2]=10000000000.000000  "
                      u8"ru[3]=0.000000  ru[4]=2.513000"));
}

TEST_F(BearingDeathTest, NoTipSectionStopsNamingThePileRow) {
    set_layers(uc, kThree);
    elm = pipe_elm({{30.0, 0.0, 0.029}});
    g.sen_n[1] = 30.0;
    EXPECT_EXIT(stuckmra(g, 0, 0.8, 0.012, 140000.0, 1000.0, 30.0, 2.0, uc, nf, 1, 0.0, 1e38, 0,
                         elm, 0.0),
                testing::ExitedWithCode(1),
                fatal(u8"（支持力）杭先端の断面積または周長が0.0です  杭番号:2"));
    elm = h_elm(20.0, 0.0078, 0.0, 0.198, 0.006, 0.011);
    EXPECT_EXIT(stnkbrra2(g, 0, 0.4, 0.2, 0.008, 0.013, 140000.0, 1000.0, 20.0, 2.0, nk, nf, 0,
                          1e38, 0, elm, 0.0),
                testing::ExitedWithCode(1),
                fatal(u8"（支持力）杭先端の断面積または周長が0.0です  杭番号:1"));
    elm = kui_elm{};
    EXPECT_EXIT(driven(1000.0), testing::ExitedWithCode(1),
                fatal(u8"（支持力）杭の要素がありません  杭番号:1"));
}

TEST_F(BearingDeathTest, LayerCountBeyondTheTableStops) {
    uc.sou.cnt = KUISO_MAX + 1;
    EXPECT_EXIT(driven(1000.0), testing::ExitedWithCode(1),
                fatal(u8"（支持力）杭に沿う土層の数が 20 を超えます  杭番号:1  層の数:21"));
}

}  // namespace
