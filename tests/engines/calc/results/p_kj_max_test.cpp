// Pile-head load combinations (p_kj_max): the pattern files, the design
// pile-head values and the cut of the case counts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "loads_util.h"
#include "cwall_steps.h"
#include "hni.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using calc_test::split_lines;

class PKjMax : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(getcwd(old_, sizeof old_), nullptr);
        ASSERT_EQ(chdir(dir_.path().c_str()), 0);
        gaibu& g = st->g;
        g.deg_rad = 0.01745329252;
        const char* names[TIDE_CNT] = {"HHWL", "HWL", "LWL", "ANY"};
        for (int t = 0; t < TIDE_CNT; ++t) std::strcpy(g.choi_nm[t], names[t]);
        g.gf_jiju_cnt = g.gf_hats_cnt = g.gf_jisin_cnt = g.gf_gai_n_cnt = g.gf_gai_e_cnt = 1;
        st->r.hich.n = 2;
    }
    void TearDown() override { ASSERT_EQ(chdir(old_), 0); }

    // case_cnt cases of which the first jbu are superstructure cases, with
    // the pile-head forces of every case (N, S, M of the two rows).
    void cases(int jbu, int total) {
        gaibu& g = st->g;
        g.jbu_case_cnt = jbu;
        g.case_cnt = total;
        st->ka_case.n = total;
        st->p_ki_case = std::make_unique<p_ki_case>();
        st->p_ki_case->n = total;
        st->hni = std::make_shared<hni_state>(g, st->kt, st->hk, st->r.hich, st->r.dosit);
        st->hni->vhm.resize(total);
        st->kui_kiso.clear();
        for (int c = 0; c < total; ++c) {
            st->kui_kiso.push_back(std::make_unique<kui_kiso>());
            st->kui_kiso.back()->hich = &st->r.hich;
        }
    }
    void head(int c, int row, double N, double S, double M) {
        ::vhm& v = st->hni->vhm[c];
        v.n_tou[row] = N;
        v.s_tou[row] = S;
        v.m_tou[row] = M;
    }
    void pile_case(int i, int kind, int tide, int side) {
        st->g.kui_case[i] = kui_case_rec{kind, tide, side, 0, 0};
    }
    std::vector<std::string> lines(const char* name) {
        std::string b;
        EXPECT_TRUE(tqr::text::read_bytes(dir_.file(name), &b)) << name;
        return split_lines(b);
    }
    std::string bytes(const char* name) {
        std::string b;
        EXPECT_TRUE(tqr::text::read_bytes(dir_.file(name), &b)) << name;
        return b;
    }

    std::unique_ptr<cwall_state> st = std::make_unique<cwall_state>();
    tqr::test::TempFolder dir_;
    char old_[4096] = {};
};

TEST_F(PKjMax, AllowableStressDesignWritesZerosAndKeepsTheCounts) {
    gaibu& g = st->g;
    const int kento[TIDE_CNT] = {1, 2, 3, 4};
    for (int t = 0; t < TIDE_CNT; ++t) g.kento_sw0[t] = kento[t];
    g.hikinami_sw[0] = 1;
    cases(3, 3);
    // Forces of the superstructure cases never enter the combinations.
    head(0, 0, 500.0, 40.0, 30.0);
    p_kj_max(*st);

    const std::string zeros = "0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000\r\n";
    EXPECT_EQ(bytes("KJ_MAX.DAT"), zeros + zeros + zeros + zeros);
    EXPECT_EQ(g.case_cnt, 3);
    EXPECT_EQ(st->ka_case.n, 3);
    EXPECT_EQ(st->p_ki_case->n, 3);

    // Wave: H.H.W.L. both directions (trough examined), H.W.L. seaward only;
    // earthquake: H.W.L. both directions. 6 groups per tide and direction,
    // each a two-term pattern and the permanent state (one term).
    const auto ptn = lines("KJ_PTN.CSV");
    ASSERT_EQ(ptn.size(), 60u);
    EXPECT_EQ(ptn[0], "N,前杭,HHWL,港外,0,0,,,,0.000000,0.000000,0.000000,0.000000,,,,,,0.000000");
    EXPECT_EQ(ptn[1], "N,前杭,HHWL,港外,0,,,,,0.000000,0.000000,,,,,,,,0.000000");
    EXPECT_EQ(ptn[2], "N,前杭,HHWL,港内,0,0,,,,0.000000,0.000000,0.000000,0.000000,,,,,,0.000000");
    EXPECT_EQ(ptn[4], "N,前杭,HWL,港外,0,0,,,,0.000000,0.000000,0.000000,0.000000,,,,,,0.000000");
    EXPECT_EQ(lines("KJ_MAXA.DAT").size(), 18u);
    const auto b = lines("KJ_MAXB.DAT");
    ASSERT_EQ(b.size(), 12u);
    EXPECT_EQ(b[0], "1 0 0 0 0.000000 0.000 0.000000 0.000 0.000000 0.000 0.000000 0.000 0.000");
    EXPECT_EQ(b[6], "1 1 0 0 0.000000 0.000 0.000000 0.000 0.000000 0.000 0.000000 0.000 0.000");
    for (int e = 0; e < 2; ++e)
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 4; ++k) EXPECT_EQ(g.kj_sekkei[e][r][k], 0.0);
}

// H.H.W.L. waves only; front pile: dead weight N 300 (push), wave N -200
// (pull), M 10 and 40; rear pile batter 30 degrees with N 200, S 100 under
// dead weight alone. Factors: dead weight 1.0 / 0.9, wave 0.5 / 1.6.
class PKjMaxLimit : public PKjMax {
protected:
    void SetUp() override {
        PKjMax::SetUp();
        gaibu& g = st->g;
        g.sekkei_sw = 1;
        g.kento_sw0[0] = 1;
        g.kento_sw0[1] = g.kento_sw0[2] = g.kento_sw0[3] = 3;
        g.gf_jiju[0] = 1.0;
        g.gf_jiju[1] = 0.9;
        g.gf_hats[0] = 0.5;
        g.gf_hats[1] = 1.6;
        g.gf_jiju_cnt = g.gf_hats_cnt = 2;
        st->r.hich.kakudo[1] = 30.0;
        g.kui_case_cnt = 2;
        cases(1, 3);
        pile_case(0, 0, 0, 0);
        pile_case(1, 1, 0, 0);
        head(1, 0, 300.0, 0.0, 10.0);
        head(1, 1, 200.0, 100.0, 0.0);
        head(2, 0, -200.0, 0.0, 40.0);
    }
};

TEST_F(PKjMaxLimit, PullOutDesignForceFromAPatternOfOppositeSign) {
    p_kj_max(*st);
    // Hand calculation, front N: 1.0 x 300 + 0.5 x -200 = 200, 300 - 320 = -20,
    // 270 - 100 = 170, 270 - 320 = -50, and the permanent state 1.0 x 300 =
    // 300, 0.9 x 300 = 270. The wave relieves the pile, yet it still carries
    // its calm-sea 300: the push-in design force is the permanent state's
    // 300, and the pull-out design force the -50 of the fourth pattern.
    // Front M: 10 + 0.5 x 40 = 30, 10 + 64 = 74, 29, 73, permanent 10, 9 -> 74.
    // Rear: N = cos 30 x 200 - sin 30 x 100 = 123.205, S = sin 30 x 200 +
    // cos 30 x 100 = 186.603 (dead weight 1.0 governs; the permanent state,
    // equal, does not replace the two-term pattern).
    const auto dat = lines("KJ_MAX.DAT");
    ASSERT_EQ(dat.size(), 4u);
    const std::string wave = "300.000 0.000 74.000 -50.000 123.205 186.603 0.000 0.000";
    const std::string zero = "0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000";
    EXPECT_EQ(dat[0], wave);
    EXPECT_EQ(dat[1], wave);
    EXPECT_EQ(dat[2], zero);
    EXPECT_EQ(dat[3], zero);
    const gaibu& g = st->g;
    EXPECT_DOUBLE_EQ(g.kj_sekkei[0][0][0], 300.0);
    EXPECT_DOUBLE_EQ(g.kj_sekkei[0][0][2], 74.0);
    EXPECT_DOUBLE_EQ(g.kj_sekkei[0][0][3], -50.0);
    EXPECT_NEAR(g.kj_sekkei[0][1][1], 186.6025, 1e-4);

    // The governing patterns: table values, factors and the maximum. The
    // permanent state has its wave load with the factor 0.
    const auto a = lines("KJ_MAXA.DAT");
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a[0], "0 0 0 0 300.000000 1.000 -200.000000 0.000 0.000000 0.000 0.000000 0.000 300.000");
    EXPECT_EQ(a[2], "0 0 0 2 10.000000 1.000 40.000000 1.600 0.000000 0.000 0.000000 0.000 74.000");
    EXPECT_TRUE(lines("KJ_MAXB.DAT").empty());

    const auto ptn = lines("KJ_PTN.CSV");
    ASSERT_EQ(ptn.size(), 36u);
    EXPECT_EQ(ptn[3],
              "N,前杭,HHWL,港外,1,1,,,,300.000000,0.900000,-200.000000,1.600000,,,,,,-50.000000");
    EXPECT_EQ(ptn[5], "N,前杭,HHWL,港外,1,,,,,300.000000,0.900000,,,,,,,,270.000000");

    // The pattern of every design value (front Nmax, S, M, Nmin, rear ...):
    // tide, side, terms, the loads with their factors and the sum. No
    // pattern gives the front S, the rear M or a rear pull: terms 0. The
    // permanent state has one term. The loads and factors with six decimals
    // (the digits the sum was worked from), the sum with three as
    // KJ_MAX.DAT has it.
    const std::string none =
        " 0 0 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000";
    const std::vector<std::string> origins = {
        "0 0 0 0 0 1 300.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 300.000",
        "0 0 1" + none,
        "0 0 2 0 0 2 10.000000 1.000000 40.000000 1.600000 0.000000 0.000000 0.000000 0.000000 74.000",
        "0 0 3 0 0 2 300.000000 0.900000 -200.000000 1.600000 0.000000 0.000000 0.000000 0.000000 -50.000",
        // hand: 100 x sqrt(3) - 50 = 123.2050808, 100 + 50 x sqrt(3) = 186.6025404
        "0 1 0 0 0 2 123.205081 1.000000 0.000000 0.500000 0.000000 0.000000 0.000000 0.000000 123.205",
        "0 1 1 0 0 2 186.602540 1.000000 0.000000 0.500000 0.000000 0.000000 0.000000 0.000000 186.603",
        "0 1 2" + none,
        "0 1 3" + none,
        "1 0 0" + none, "1 0 1" + none, "1 0 2" + none, "1 0 3" + none,
        "1 1 0" + none, "1 1 1" + none, "1 1 2" + none, "1 1 3" + none,
    };
    EXPECT_EQ(lines("KJ_MAXP.DAT"), origins);

    const auto csv = lines("KJ_MAX.CSV");
    ASSERT_GE(csv.size(), 13u);
    EXPECT_EQ(csv[0], "【波圧作用時】");
    EXPECT_EQ(csv[1], "HHWL,港外,前杭,N,300.000000,1.000000,-200.000000,0.000000,0.000000,0.000000,"
                      "0.000000,0.000000");
    EXPECT_EQ(csv[7], "【地震時】");

    // Only the superstructure case is left for the checks and writers.
    EXPECT_EQ(g.case_cnt, 1);
    EXPECT_EQ(st->ka_case.n, 1);
    EXPECT_EQ(st->p_ki_case->n, 1);
}

TEST_F(PKjMaxLimit, AVerticalOtherForceMakesThreeTermPatterns) {
    gaibu& g = st->g;
    g.gf_gai_n[0] = 1.2;
    g.gf_gai_n[1] = 1.0;
    g.gf_gai_n_cnt = 2;
    g.kui_case_cnt = 3;
    cases(1, 4);
    pile_case(0, 0, 0, 0);
    pile_case(1, 1, 0, 0);
    pile_case(2, 2, 0, 0);
    head(1, 0, 300.0, 0.0, 10.0);
    head(2, 0, -200.0, 0.0, 40.0);
    head(3, 0, 10.0, 0.0, 0.0);
    p_kj_max(*st);
    const auto ptn = lines("KJ_PTN.CSV");
    // 300 - 100 + 1.2 x 10 = 212
    EXPECT_EQ(ptn[0], "N,前杭,HHWL,港外,0,0,0,,,300.000000,1.000000,-200.000000,0.500000,"
                      "10.000000,1.200000,,,,212.000000");
    // Front N: 8 three-term patterns and the two of the permanent state; the
    // rear row, without other force, two-term.
    EXPECT_EQ(ptn[10], "N,後杭,HHWL,港外,0,0,,,,0.000000,1.000000,0.000000,0.500000,,,,,,0.000000");
    // Front N by hand: 0.9 x 300 + 1.6 x -200 + 1.0 x 10 = -40 is the least
    // of the eight; the largest is the 212 above, below the permanent state
    // 1.0 x 300 = 300, which governs with the wave and the other force at
    // the factor 0. No horizontal other force: its pair is 0 and 0.
    const auto a = lines("KJ_MAXA.DAT");
    EXPECT_EQ(a[0], "0 0 0 0 300.000000 1.000 -200.000000 0.000 10.000000 0.000 0.000000 0.000 300.000");
    const auto o = lines("KJ_MAXP.DAT");
    ASSERT_EQ(o.size(), 16u);
    EXPECT_EQ(o[0], "0 0 0 0 0 1 300.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 300.000");
    EXPECT_EQ(o[3], "0 0 3 0 0 3 300.000000 0.900000 -200.000000 1.600000 10.000000 1.000000 0.000000 0.000000 -40.000");
}

// H.H.W.L. with its trough: the crest's wave pushes the front pile (N +100),
// the trough's pulls it (N -250), dead weight N 300 at both. Crest by hand:
// 350, 460, 320, 430; trough: 175, -100, 145, -130; permanent state 300,
// 270 at both. The trough's load table shows its pattern of largest
// magnitude, the permanent 300; the design pull -130 is another pattern of
// the trough, and its origin names it.
TEST_F(PKjMaxLimit, TheDesignPullComesWithItsTideSideAndFactors) {
    gaibu& g = st->g;
    g.hikinami_sw[0] = 1;
    g.kui_case_cnt = 4;
    cases(1, 5);
    pile_case(0, 0, 0, 0);
    pile_case(1, 0, 0, 1);
    pile_case(2, 1, 0, 0);
    pile_case(3, 1, 0, 1);
    head(1, 0, 300.0, 0.0, 0.0);
    head(2, 0, 300.0, 0.0, 0.0);
    head(3, 0, 100.0, 0.0, 0.0);
    head(4, 0, -250.0, 0.0, 0.0);
    p_kj_max(*st);
    const auto a = lines("KJ_MAXA.DAT");
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a[6], "0 1 0 0 300.000000 1.000 -250.000000 0.000 0.000000 0.000 0.000000 0.000 300.000");
    const auto o = lines("KJ_MAXP.DAT");
    ASSERT_EQ(o.size(), 16u);
    EXPECT_EQ(o[0], "0 0 0 0 0 2 300.000000 1.000000 100.000000 1.600000 0.000000 0.000000 0.000000 0.000000 460.000");
    EXPECT_EQ(o[3], "0 0 3 0 1 2 300.000000 0.900000 -250.000000 1.600000 0.000000 0.000000 0.000000 0.000000 -130.000");
}

// tqrcal on a sample document in a fresh program folder.
struct SampleRun {
    tqr::test::ProgramFolder pf;
    tqr::test::ProgramFolder::Run out;
    explicit SampleRun(int design_method, const char* doc = "tests/fixtures/documents/overloaded_two_rows.pxn") {
        Project_input d = loads_test::sample(doc);
        d.Design_method = design_method;
        if (design_method == 1) calc_test::limit_state(d);
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
        out = pf.run("tqrcal");
    }
    std::vector<std::string> lines(const char* name) const {
        return split_lines(tqr::test::read_bytes(pf.file(name)));
    }
};

std::vector<double> reals(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

TEST(PKjMaxRun, AllowableStressSampleHasZeroDesignValues) {
    SampleRun run(0);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto dat = run.lines("KJ_MAX.DAT");
    ASSERT_EQ(dat.size(), 4u);
    for (const auto& l : dat) EXPECT_EQ(l, "0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000");
}

// On the limit-state sample, the design axial forces of the wave situation
// are the signed extremes of every axial-force pattern of the pile row (0
// when no pattern has that sign), whatever the pattern of largest magnitude.
TEST(PKjMaxRun, LimitStateDesignAxialForcesAreTheSignedExtremesOfThePatterns) {
    SampleRun run(1);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto dat = run.lines("KJ_MAX.DAT");
    ASSERT_EQ(dat.size(), 4u);
    const auto wave = reals(dat[0]);
    ASSERT_EQ(wave.size(), 8u);
    const std::string pile[2] = {"N,前杭,", "N,後杭,"};
    const auto ptn = run.lines("KJ_PTN.CSV");
    ASSERT_FALSE(ptn.empty());
    // The wave patterns come first; the earthquake patterns start again at
    // the first component of the front pile.
    for (int r = 0; r < 2; ++r) {
        double hi = 0.0, lo = 0.0;
        bool quake = false;
        for (std::size_t i = 0; i < ptn.size(); ++i) {
            if (i > 0 && ptn[i].rfind(pile[0], 0) == 0 && ptn[i - 1].rfind("M,後杭,", 0) == 0)
                quake = true;
            if (quake || ptn[i].rfind(pile[r], 0) != 0) continue;
            const double v = std::atof(ptn[i].substr(ptn[i].rfind(',') + 1).c_str());
            hi = std::max(hi, v);
            lo = std::min(lo, v);
        }
        EXPECT_NEAR(wave[4 * r], hi, 0.0005) << r;
        EXPECT_NEAR(wave[4 * r + 3], lo, 0.0005) << r;
    }
    EXPECT_EQ(dat[1], dat[0]);
}

// LIMIT2 as it was on rolled H-sections (limit state, two rows): the waves lift the front pile at every
// tide and side (at the L.W.L. crest 1.00 x 435.996 + 1.00 x -207.827 =
// 228.169, the largest pattern with waves). The pile still carries its
// calm-sea force: the design push is the permanent state's, the factored
// dead-load force of the tide and side where it is largest. By hand from
// the front pile's N lines of KJ_MAXA.DAT (r1, the dead-load force of each
// tide and side: 436.122, 434.368, 436.090, 434.334, 435.996, 434.237):
// V+ = 1.00 x 436.122 = 436.122 kN, at the H.H.W.L. crest.
TEST(PKjMaxRun, LimitStateDesignPushIsAtLeastThePermanentState) {
    SampleRun run(1, "tests/fixtures/documents/limit2_rolled_h_sections.pxn");
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto origin = reals(run.lines("KJ_MAXP.DAT").at(0));  // wave, front, V+
    ASSERT_EQ(origin.size(), 15u);
    EXPECT_EQ(origin[5], 1);  // one term: the permanent state
    EXPECT_EQ(origin[3], 0);  // H.H.W.L.
    EXPECT_EQ(origin[4], 0);  // crest
    const double factor = origin[7];
    EXPECT_NEAR(factor, 1.0, 1e-9);
    double largest = 0.0;
    for (const auto& l : run.lines("KJ_MAXA.DAT")) {
        const auto v = reals(l);
        ASSERT_EQ(v.size(), 13u);
        if (v[2] == 0 && v[3] == 0) largest = std::max(largest, v[4]);
    }
    EXPECT_NEAR(largest, 436.122, 0.0005);
    const double push = reals(run.lines("KJ_MAX.DAT").at(0))[0];
    EXPECT_NEAR(push, factor * largest, 0.0005);
    EXPECT_NEAR(origin[14], push, 0.0005);
}

// SOIHA (limit state, one vertical front pile, no buoyancy): the three
// trough cases lift the superstructure off its pile. The uplift is a wave
// load: it must come with the trough's wave component into the pile-head
// combinations, under the wave load factor, and give the joint a pull-out
// force to check.
TEST(PKjMaxRun, TroughUpliftReachesTheDesignPullOutForceAndTheJointCheck) {
    const Project_input d = loads_test::sample("SOIHA.pxn");
    SampleRun run(1, "SOIHA.pxn");
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    ASSERT_EQ(d.Pile_rows, 1);
    ASSERT_EQ(d.Kui_angle[0], 0.0);

    // The weight and the uplift per metre from the load table of a trough
    // case in cwall.sik, and the pile spacing.
    const auto sik = run.lines("cwall.sik");
    const std::string head = "$syrkn_gki.h  kui_mov_vh.h  外力の集計";
    const auto at = std::find(sik.begin(), sik.end(), head);
    ASSERT_NE(at, sik.end());
    const double spacing = reals(*(at + 1))[1];
    double W = 0.0, U = 0.0;
    for (auto it = at; it != sik.end() && (W == 0.0 || U == 0.0); ++it) {
        if (it->rfind("壁　体 ", 0) == 0) W = reals(it->substr(std::strlen("壁　体 ")))[0];
        if (it->rfind("揚圧力 ", 0) == 0) U = -reals(it->substr(std::strlen("揚圧力 ")))[0];
    }
    ASSERT_GT(W, 0.0);
    ASSERT_GT(U, W);  // the uplift outweighs the superstructure

    // Hand calculation for a single vertical pile, which takes all vertical
    // load: permanent component N0 = W s, trough wave component N1 = -U s,
    // design pattern N = g_self N0 + g_wave N1 (ultimate state, wave).
    const double g_self = d.Gf_self[0][0], g_wave = d.Gf_wave[0][0];
    const double N0 = W * spacing, N1 = -U * spacing;
    const double Nd = g_self * N0 + g_wave * N1;
    ASSERT_LT(Nd, 0.0);

    int troughs = 0;
    for (const auto& l : run.lines("KJ_MAXA.DAT")) {
        const auto v = reals(l);
        ASSERT_EQ(v.size(), 13u);
        if (v[1] != 1 || v[2] != 0 || v[3] != 0) continue;  // the front pile's N at a trough
        ++troughs;
        EXPECT_NEAR(v[4], N0, 0.0015) << l;
        EXPECT_NEAR(v[5], g_self, 1e-9) << l;
        EXPECT_NEAR(v[6], N1, 0.0015) << l;
        EXPECT_NEAR(v[7], g_wave, 1e-9) << l;
        EXPECT_NEAR(v[12], Nd, 0.0015) << l;
    }
    EXPECT_EQ(troughs, 3);

    // Design minimum N of the wave situation: the factored trough tension.
    const auto dat = run.lines("KJ_MAX.DAT");
    ASSERT_EQ(dat.size(), 4u);
    EXPECT_NEAR(reals(dat[0])[3], Nd, 0.0015);

    // The joint of the front pile in the wave situation: the pull-out
    // punching is switched on and checked with Vd = |Nd|, ratio gi Vd / Vpcd.
    const auto s2 = run.lines("cwall2.sik");
    const auto g = std::find(s2.begin(), s2.end(), "$gkui_t.h  杭頭部結合計算(限界状態設計法)");
    ASSERT_NE(g, s2.end());
    ASSERT_GT(s2.end() - g, 12);
    EXPECT_EQ(reals(*(g + 1))[0], 0);  // situation 0, row 0
    const auto sw = reals(*(g + 2));
    EXPECT_EQ(sw[4], 1);  // pull-out punching on
    const auto gi = reals(*(g + 4));
    const auto forces = reals(*(g + 6));
    EXPECT_NEAR(forces[4], -Nd, 0.0015);  // Vd of the pull-out
    const auto cap = reals(*(g + 10));
    ASSERT_GT(cap[7], 0.0);
    EXPECT_NEAR(reals(*(g + 12))[4], gi[4] * -Nd / cap[7], 1e-5);
}

}  // namespace
