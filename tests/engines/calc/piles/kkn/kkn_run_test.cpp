// The driver of the C-type and S-type ground methods on the free-standing
// form of the bundled sample: what it leaves for the checks and writers, and
// the scaled standard curve of the real pile against a direct nonlinear
// solve of that pile.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "calc_input_util.h"
#include "cwall_state.h"
#include "cwall_steps.h"
#include "fatal_text.h"
#include "hni.h"
#include "inp_gaibu.h"
#include "kkn.h"
#include "kkn_direct.h"
#include "kui_ru.h"
#include "kui_tou.h"
#include "cw_dkei.h"
#include "loads_util.h"
#include "wall_record_util.h"

namespace {

// The free-standing wall of the sample on one pile row, with the ground
// coefficient given.
Project_input free_wall(int method, double k) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Calc_method = static_cast<int16_t>(method);
    d.Design_method = 0;
    d.Cs_method = 0;
    d.Cs_value1 = k;
    return d;
}

// The run of tqrcal up to the pile analysis, in a program folder of its
// own: input, loads, load summary of the sheet-pile methods, case tables.
class KknRun : public testing::Test {
protected:
    void TearDown() override {
        if (moved_) {
            ASSERT_EQ(chdir(old_), 0);
        }
    }

    cwall_state& analyse(const Project_input& d) {
        if (moved_) {
            EXPECT_EQ(chdir(old_), 0);
        }
        moved_ = false;
        pf_.add_all_data();
        tqr::test::write_bytes(pf_.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
        EXPECT_NE(getcwd(old_, sizeof old_), nullptr);
        EXPECT_EQ(chdir(pf_.path().c_str()), 0);
        moved_ = true;
        st_ = std::make_unique<cwall_state>();
        cwall_state& st = *st_;
        gaibu& g = st.g;
        g.pai = 3.141592653589793;
        g.w0 = 10.1;
        read_kt_kui(st.kt);
        read_hk_kui(st.hk);
        inp_gaib(g, st.r);
        if (st.r.chwrite != nullptr) std::fclose(st.r.chwrite);
        st.r.chwrite = nullptr;
        kajyu_set(g, st.r, st.hk, st.ld);
        g.kui_hon = st.r.hich.n;
        g.jbu_case_cnt = g.case_cnt;
        link_kui_case(g);
        for (int c = 0; c < g.case_cnt; ++c) {
            st.trai_t[c] = std::make_unique<trai_t>();
            st.kui_f[c] = std::make_unique<kui_f>();
        }
        set_trai_t2(g, st.r.xy, st.ld.c_jijyu, st.ld.frk, st.ld.yat, st.r.gairyk, st.ld.kajyu,
                    st.ld.dsiat, st.trai_t, st.kui_f, st.trai_t2);
        mlkacase(st.ka_case, g.case_cnt);
        set_ka_case(g, st.r.hich, st.kui_f, st.ka_case);
        st.p_ki_case = std::make_unique<p_ki_case>();
        set_p_ki_case(g, *st.p_ki_case);
        st.ckuikj.assign(g.case_cnt, nullptr);
        st.ckuikjz.assign(g.case_cnt, nullptr);
        st.ckuitwm.assign(g.case_cnt, nullptr);
        st.kui_kiso.resize(g.case_cnt);
        for (auto& k : st.kui_kiso) k = std::make_unique<kui_kiso>();
        cwall_kkn(st);
        return st;
    }

    tqr::test::ProgramFolder pf_;
    std::unique_ptr<cwall_state> st_;
    char old_[4096] = {};
    bool moved_ = false;
};

TEST_F(KknRun, HeadForcesSectionsAndTheGivenCoefficient) {
    for (int method : {3, 4}) {
        SCOPED_TRACE(method);
        Project_input d = free_wall(method, 3000.0);
        d.Cs_value2 = 10.0;  // N values that the given coefficient overrides
        d.Cs_value3 = 2.0;
        cwall_state& st = analyse(d);
        const gaibu& g = st.g;
        ASSERT_EQ(g.kei_sw, method);
        ASSERT_EQ(g.cs_a, 10.0);
        ASSERT_EQ(st.r.hich.n, 1);
        ASSERT_TRUE(st.kkn && st.hni);
        ASSERT_GT(g.case_cnt, 2);
        for (int c = 0; c < g.case_cnt; ++c) {
            const k_nre& r = st.kkn->k_nre[c][0];
            const trai_t2& t = *st.trai_t2[c];
            const vhm& v = st.hni->vhm[c];
            const kui_kiso& kiso = *st.kui_kiso[c];
            // The given coefficient, whatever the N values hold, on the
            // width of one sheet pile: joint type 0 on D = 0.8 m widens it
            // by sqrt(80^2 / 4 - 64) + 40 + 7.6 - 80 = 6.792 cm to B = 0.868
            // m; kr = 0.868 x 3000 / 1000 = 2.604.
            EXPECT_EQ(g.kui_kan, 0.868);
            EXPECT_EQ(r.k, 3000.0);
            EXPECT_DOUBLE_EQ(r.kr, 2.604);
            EXPECT_EQ(r.cs_a, 10.0);
            EXPECT_EQ(r.cs_b, 2.0);
            EXPECT_EQ(r.hr, t.res_y);
            // Head forces: the vertical load per pile, no shear, no moment;
            // the maximum moment of the weakest section after corrosion.
            EXPECT_EQ(v.n_tou[0], t.sum_V[1]);
            EXPECT_EQ(v.s_tou[0], 0.0);
            EXPECT_EQ(v.m_tou[0], 0.0);
            EXPECT_EQ(v.mmax_t[0], r.mmax_c[1]);
            EXPECT_GT(r.mmax[1], 0.0);
            EXPECT_EQ(v.ms[0].mom[0], 0.0);
            // Each state's ground terms come from its embedded section (the
            // ground at the top of element jiban_no), the one before
            // corrosion the stiffer.
            const int j = kiso.elm[0].jiban_no;
            EXPECT_EQ(r.d[0], kiso.elm0[0].d[j]);
            EXPECT_EQ(r.i[0], kiso.elm0[0].ii[j]);
            EXPECT_EQ(r.i[1], kiso.elm[0].ii[j]);
            EXPECT_LT(r.i[1], r.i[0]);
            // The weaker section bends more under the same load.
            EXPECT_GE(r.y0[1], r.y0[0]);
            EXPECT_EQ(st.ckuikj[c]->kj[0].n, 0);
        }
    }
}

TEST_F(KknRun, RealPileAgreesWithADirectSolve) {
    // The scaled standard curves against the nonlinear beam solved directly
    // for this pile (both sections), its load and the height of the load,
    // the ground resisting the pile of width B with B k per metre of pile:
    // within 1 %, the tolerance of the rounded logarithms of the law.
    for (int method : {3, 4}) {
        SCOPED_TRACE(method);
        cwall_state& st = analyse(free_wall(method, 3000.0));
        const int c = 0;
        const k_nre& r = st.kkn->k_nre[c][0];
        const trai_t2& t = *st.trai_t2[c];
        const double E = st.kui_kiso[c]->elm[0].e[0];
        ASSERT_GT(r.hr, 1.0);  // not the standard pile
        for (int s = 0; s < 2; ++s) {
            const kkn_test::Direct d = kkn_test::direct_solve(method == 3 ? 0 : 1, std::fabs(t.res_P), t.res_y,
                                                              r.i[s] * E, st.g.kui_kan * 3000.0);
            EXPECT_NEAR(r.mmax[s] / d.mmax, 1.0, 0.01) << s;
            EXPECT_NEAR(r.lm[s] / d.lm, 1.0, 0.01) << s;
            EXPECT_NEAR(r.y0[s] / d.y0_cm, 1.0, 0.01) << s;
            EXPECT_NEAR(r.i0[s] / d.slope, 1.0, 0.01) << s;
        }
    }
}

TEST_F(KknRun, EmbedmentFromTheFirstZeroOfTheMoment) {
    // The sample's free-standing wall with k = 2000 on C-type and on S-type
    // ground, both sections, against the nonlinear beam solved directly from
    // EI y'''' + B k x^a y^0.5 = 0 (free head, the load at its height, B the
    // sheet pile's width) on a pile twice the length its head values need.
    // The first zero of the moment, lm1, within 1 %, and the required
    // embedment 1.5 lm1; the maximum moment
    // and its depth stay those of the maximum, well above the zero.
    for (int method : {3, 4}) {
        SCOPED_TRACE(method);
        cwall_state& st = analyse(free_wall(method, 2000.0));
        const int c = 0;
        const k_nre& r = st.kkn->k_nre[c][0];
        const trai_t2& t = *st.trai_t2[c];
        const double E = st.kui_kiso[c]->elm[0].e[0];
        for (int s = 0; s < 2; ++s) {
            const kkn_test::Direct d = kkn_test::direct_solve(method == 3 ? 0 : 1, std::fabs(t.res_P), t.res_y,
                                                              r.i[s] * E, st.g.kui_kan * 2000.0, 48.0, 6000);
            ASSERT_GT(d.lm1, 0.0) << s;
            EXPECT_NEAR(r.lm1[s] / d.lm1, 1.0, 0.01) << s;
            EXPECT_DOUBLE_EQ(r.neire[s], rnd_keta(1.5 * r.lm1[s], 3)) << s;
            EXPECT_NEAR(r.mmax[s] / d.mmax, 1.0, 0.01) << s;
            EXPECT_NEAR(r.lm[s] / d.lm, 1.0, 0.01) << s;
            EXPECT_GT(r.lm1[s], 2.0 * r.lm[s]) << s;
        }
    }
}

TEST_F(KknRun, CoefficientFromN) {
    // Hand calculation: C-type ground with a mean N of 10 gives k = 2090.0
    // (log k = log 520 + (log 8400 - log 520) / 2); S-type ground with an N
    // increase of 2 per metre: log k = log 550 + (log 2 - log 0.5)
    // (log 13000 - log 550) / (log 100 - log 0.5) = 2.740363 + 0.602060 x
    // 1.373580 / 2.301030 = 3.099757, k = 1258.22, rounded 1258.2.
    Project_input d = free_wall(3, 0.0);
    d.Cs_method = 1;
    d.Cs_value2 = 10.0;
    d.Cs_value3 = 2.0;
    EXPECT_EQ(analyse(d).kkn->k_nre[0][0].k, 2090.0);
    d.Calc_method = 4;
    d.Cs_method = 2;
    EXPECT_NEAR(analyse(d).kkn->k_nre[0][0].k, 1258.2, 1e-9);
}

// A coefficient of 0 given directly is refused by the reader, naming the
// field, before the method takes the logarithm of the ratio.
TEST_F(KknRun, ZeroCoefficientStops) {
    Project_input d = free_wall(3, 0.0);
    EXPECT_EXIT(analyse(d), testing::ExitedWithCode(1),
                testing::HasSubstr(tqr::test::u8s(u8"の 土質条件「C型地盤 ・Ｓ型地盤（直接入力）」 の値 0.0 が範囲外です。0 より大きい値を"
                                                  u8"入力して下さい（Ｃ型・Ｓ型地盤の係数：負はない。用いる係数は 0 より大きい）")));
}

// The C-type and S-type ground methods take a load above the ground. An
// other external force that puts a case's resultant at or below the ground
// (CSTYPE: 100 kN/m at +0.0 under waves, 120 kN/m in earthquake) stops the
// run naming the case, its tide and the force, and names Chang's method as
// the one that takes such loads; it used to stop with a routine's name.
TEST(KknTqrcal, ResultantAtOrBelowTheGroundStopsNamingCaseTideAndForce) {
    struct Case {
        int situation;
        double h;
        const char8_t* says;
    };
    const Case cases[] = {
        {0, 100.0, u8"地盤面より上にありません（その他外力 波圧時：水平力 100.000 kN/m、作用位置 Y 0.000 m）"},
        {1, 120.0, u8"（その他外力）H.W.L 地震時 港内側 の荷重の合力が地盤面から "},
    };
    for (const Case& c : cases) {
        Project_input d = loads_test::sample("CSTYPE.pxn");
        d.Gai_name[c.situation] = "gai";
        d.Gai_h[c.situation] = c.h;
        d.Gai_y[c.situation] = 0.0;
        const auto run = calc_test::run_tqrcal(calc_test::cal_bytes(d));
        EXPECT_EQ(run.exit_code, 1) << run.err;
        EXPECT_NE(run.err.find(tqr::test::u8s(c.says)), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(tqr::test::u8s(u8"基本条件－条件その２の計算方法でチャンの方法を選んで下さい")),
                  std::string::npos)
            << run.err;
    }
}

}  // namespace

namespace {

// tqrcal on the free-standing wall, both ground types and both design
// methods, and the report generator reading what it wrote. In limit-state
// design the pile cases of the permanent loads carry no horizontal force:
// they bend the wall not at all and the run goes on.
TEST(KknTqrcal, FreeStandingWallRunsEndToEnd) {
    for (int method : {3, 4}) {
        for (int design : {0, 1}) {
            SCOPED_TRACE(testing::Message() << method << " " << design);
            Project_input d = free_wall(method, 3000.0);
            d.Design_method = static_cast<int16_t>(design);
            // The report generator only where this build made it (calc_tests
            // itself depends on tqrcal alone).
            const bool prn = tqr::test::exists(tqr::test::build_program_folder() + "/tqrprn");
            tqr::test::ProgramFolder pf;
            pf.add_program("tqrcal");
            if (prn) pf.add_program("tqrprn");
            pf.add_all_data();
            tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
            tqr::test::write_bytes(pf.file("CAL_DATA"), "KKN\r\n");
            tqr::test::write_bytes(pf.file("TIMEDATE"), "26/12/16\r\n18:00:00\r\n");
            const auto cal = pf.run("tqrcal");
            ASSERT_EQ(cal.exit_code, 0) << cal.err;
            EXPECT_EQ(cal.err, "");
            EXPECT_TRUE(tqr::test::exists(pf.file("cwall2.sik")));
            if (!prn) continue;
            const auto rep = pf.run("tqrprn");
            EXPECT_EQ(rep.exit_code, 0) << rep.err;
        }
    }
}

}  // namespace

namespace {

TEST_F(KknRun, ChecksTakeBothSectionsOfEveryCase) {
    for (int buckling : {0, 1}) {
        SCOPED_TRACE(buckling);
        Project_input d = free_wall(3, 3000.0);
        d.Buckling_method = static_cast<int16_t>(buckling);
        cwall_state& st = analyse(d);
        gaibu& g = st.g;
        const double heri = g.kui_heri[0];
        nkrkei_kkn(st);
        EXPECT_DOUBLE_EQ(g.kui_heri[0], heri * 100.0);  // m to cm for the pile head
        for (int c = 0; c < g.case_cnt; ++c) {
            const k_nre& r = st.kkn->k_nre[c][0];
            const kui_elm& e = st.kui_kiso[c]->elm[0];
            const p_kui_strs& s0 = *st.p_kui_strs[c];
            const p_kui_strs& s1 = *st.p_kui_strsr[c];
            ASSERT_EQ(s0.n, 1);
            ASSERT_EQ(s1.n, 1);
            // State 0: the head section before corrosion at its maximum moment.
            EXPECT_EQ(s0.N[0], st.hni->vhm[c].n_tou[0]);
            EXPECT_EQ(s0.M[0], r.mmax_c[0]);
            EXPECT_EQ(s0.A[0], r.a[0]);
            EXPECT_DOUBLE_EQ(s0.Z[0], 2.0 * r.i[0] / r.d[0]);
            EXPECT_GT(s0.sta[0], 0.0);
            // After corrosion: a section of the corroded wall, below the
            // ground (down to the first zero of the moment) at the maximum
            // moment, above it at a moment of its own no larger.
            EXPECT_EQ(s1.N[0], st.hni->vhm[c].n_tou[0]);
            EXPECT_GT(s1.sta[0], 0.0);
            EXPECT_LE(s1.x[0], e.tosyutu + std::max(r.lm1[1], r.lm[1]));
            if (s1.x[0] > e.tosyutu) {
                EXPECT_EQ(s1.M[0], std::fabs(r.mmax_c[1]));
            } else {
                EXPECT_LE(s1.M[0], std::fabs(r.mmax_c[1]) + 1e-9);
            }
            bool one_of_the_wall = false;
            for (int u = 0; u < e.n; ++u) one_of_the_wall = one_of_the_wall || s1.A[0] == e.a[u];
            EXPECT_TRUE(one_of_the_wall);
            // Both sections buckle over the same length. The free-standing
            // wall is a cantilever column fixed at the virtual fixed point
            // and free at its head: twice the protrusion, or twice the
            // length down to 1/beta below the ground (Euler's effective
            // length 2 l of a cantilever).
            EXPECT_EQ(s1.lk[0], s0.lk[0]);
            if (buckling == 0) {
                EXPECT_EQ(s0.lk[0], 2.0 * rnd_keta(e.tosyutu, 3));
            } else {
                EXPECT_GT(s0.lk[0], 2.0 * e.tosyutu);
            }
            const bool quake = st.p_ki_case->kind[c] != 0 ||
                               ((g.case_kind[c] == 2 || g.case_kind[c] == 4) && g.yoatu_sw[g.case_choi[c]] == 1);
            EXPECT_EQ(st.ka_case.ana[3][c], quake ? g.hen_a1 : g.hen_a0);
            // The bearing check of the sample's row, which has a joint, takes
            // the allowable stress of the grade below it (140 N/mm2 for
            // SKK400, 185 N/mm2 for SKK490); without a joint, that of the
            // head section.
            ASSERT_TRUE(st.p_neg_f[c][0]);
            const double sa = g.tugite_umu[0] == 0 ? s0.sta[0] : g.kui_type2[0] == 1 ? 140000.0 : 185000.0;
            EXPECT_DOUBLE_EQ(st.p_neg_f[c][0]->sa15, 1.5 * sa);
            EXPECT_TRUE(st.kui_tou[2 * c]);
        }
        EXPECT_TRUE(st.cw_kisnk[0]);
    }
}

}  // namespace

namespace {

// The stress-check lines of the weakest section after corrosion of the
// first case: N M l r l/r sigma_ba sigma_ca, A Z sigma_c sigma_b, ratio, and
// the last line's position of the section (length from the pile head).
struct Kkn_check {
    double N, M, lr, sta, sca, A, Z, sc, sb, hi, x;
};

Kkn_check first_weak_check(const std::string& text) {
    const auto lines = calc_test::split_lines(text);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind("$ 応力を求める", 0) != 0) ++at;
    // The label, the case's head line, the count and five lines of state 0,
    // the count, then the five lines of the section after corrosion.
    at += 1 + 1 + 1 + 5 + 1;
    Kkn_check k{};
    double kui = 0, l = 0, r = 0, kb = 0, w = 0;
    EXPECT_LT(at + 4, lines.size());
    if (at + 4 >= lines.size()) return k;
    EXPECT_EQ(std::sscanf(lines[at].c_str(), "%lf %lf %lf %lf %lf %lf %lf %lf", &kui, &k.N, &k.M, &l, &r, &k.lr, &k.sta,
                          &k.sca), 8);
    EXPECT_EQ(std::sscanf(lines[at + 1].c_str(), "%lf %lf %lf %lf", &k.A, &k.Z, &k.sc, &k.sb), 4);
    EXPECT_EQ(std::sscanf(lines[at + 2].c_str(), "%lf", &k.hi), 1);
    EXPECT_EQ(std::sscanf(lines[at + 4].c_str(), "%lf %lf %lf", &kb, &w, &k.x), 3);
    return k;
}

// The sample STYPE with its wall 9 mm thick from 9.0 m (the catalogue off):
// the thickness changes 0.5 m below the ground, above the first zero of the
// moment, and the thin section governs. By hand, its section after 1.5 mm
// of corrosion, 1397 x 7.5 mm:
//   A = pi / 4 (1397^2 - 1382^2) = 32 739 mm2 = 327.39 cm2,
//   Z = pi / 32 (1397^4 - 1382^4) / 1397 = 11 312 cm3;
//   sigma_c = 171.283 kN / A = 5.2, sigma_b = 1659.587 kN.m / Z = 146.7 N/mm2;
//   the free-standing wall is a cantilever column (effective length twice
//   its length, Euler's cantilever), r = sqrt(1397^2 + 1382^2) / 4 = 49.13 cm
//   (to 0.01 cm, as printed): l/r = 2288.0 / 49.13 = 46.570 (23.285 for the
//   length alone): sigma_cag = 140 - 0.82 (46.570 - 18) = 116.57 -> 116.6
//   (SKK400, to 0.1 N/mm2); the thin wall buckles locally first (road-bridge
//   rule for a circular tube, 400 class, 140 - 0.38 (R/t - 50) beyond R/t 50):
//   R/t = (1397 - 7.5) / 15 = 92.633, sigma_cal = 140 - 0.38 x 42.633 = 123.8;
//   sigma_ca = 116.6 x 123.8 / 140 = 103.1, sigma_ba = 123.8;
//   ratio = 5.2 / 103.1 + 146.7 / 123.8 = 1.235 (OUT; with the length alone,
//   sigma_cag 135.7 and sigma_ca 120.0, it was 1.229)
// (allowable stresses of steel pipe piles, port standard; the maximum
// moment of the method acts between the ground and the first zero of the
// moment, so every section there must carry it). With the 22 mm wall the
// thick section gave 0.408 and the thin one was never checked.
TEST(KknTqrcal, WeakestSectionBelowTheGroundCarriesTheMaximumMoment) {
    Project_input d = loads_test::sample("STYPE.pxn");
    d.Kui_catalog = {0, 0};
    d.Kui_t2[0] = 9.0;
    d.Kui_tchange[0] = 9.0;
    tqr::test::ProgramFolder pf;
    const auto run = calc_test::run_tqrcal_in(pf, d);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Kkn_check k = first_weak_check(tqr::test::read_bytes(pf.file("kuihan.sik")));
    EXPECT_NEAR(k.A, 327.39, 0.01);
    EXPECT_NEAR(k.Z, 11312.1, 0.1);
    EXPECT_NEAR(k.M, 1659.587, 1e-9);  // the method's Mmax: an operand of the hand check
    EXPECT_NEAR(k.sc, 5.2, 1e-9);
    EXPECT_NEAR(k.sb, 146.7, 1e-9);
    EXPECT_NEAR(k.sca, 103.1, 1e-9);
    EXPECT_NEAR(k.sta, 123.8, 1e-9);
    EXPECT_NEAR(k.hi, 5.2 / 103.1 + 146.7 / 123.8, 5e-7);
    EXPECT_GT(k.hi, 1.0);
}

// Above the ground each section carries the moment of the loads above it
// (on STYPE as shipped before the port standard's corrosion, the fixture
// whose coating is counted for the whole service life):
// a thin wall (9 mm) from the head down to 0.5 m above the ground is
// checked there at that moment, not at the maximum moment of the wall. By
// statics from the case's load table (H.H.W.L. crest: resultant 260.970 kN
// a pile, 1313.106 kN.m about the ground (5.032 m above it); the wave
// pressure some 22.2 kN/m2 a pile at the ground, 31.7 at 7.8 m):
//   M(0.5) = M(0) - 0.5 P + int_0^0.5 p (0.5 - eta) d eta
//          = 1313.106 - 130.485 + 22.4 x 0.125 = 1185.4 kN.m,
// and with the thin section after corrosion (1397 x 7.5 mm, A 327.4 cm2)
// that check governs over the 22 mm wall at Mmax (0.397).
TEST(KknTqrcal, SectionAboveTheGroundCarriesItsOwnMoment) {
    Project_input d = loads_test::sample("tests/fixtures/former/stype_coated_whole_life.pxn");
    const Kkn_check thick = [&] {
        tqr::test::ProgramFolder pf;
        EXPECT_EQ(calc_test::run_tqrcal_in(pf, d).exit_code, 0);
        return first_weak_check(tqr::test::read_bytes(pf.file("kuihan.sik")));
    }();
    EXPECT_NEAR(thick.M, 1659.587, 1e-9);  // the 22 mm wall: below the ground, at Mmax
    d.Kui_catalog = {0, 0};
    d.Kui_t1[0] = 9.0;
    d.Kui_t2[0] = 22.0;
    d.Kui_tchange[0] = 8.0;  // 7.0 m below the head (1 m embedded), the ground at 7.5 m
    tqr::test::ProgramFolder pf;
    ASSERT_EQ(calc_test::run_tqrcal_in(pf, d).exit_code, 0);
    const Kkn_check k = first_weak_check(tqr::test::read_bytes(pf.file("kuihan.sik")));
    EXPECT_NEAR(k.M, 1313.106 - 0.5 * 260.970 + 22.4 * 0.125, 0.1);
    EXPECT_NEAR(k.x, 7.0, 1e-9);
    EXPECT_GT(k.hi, 0.397);
}

}  // namespace

namespace {

// CSTYPE as shipped on 1500 mm pipes (the hand values were worked on it) with its splash zone (+2.5 .. -1.0 m) corroding at
// `rate` mm/y and its thickness change at `joint` m (0 keeps the sample's).
Project_input cstype(double rate, double joint = 0.0) {
    Project_input d = loads_test::sample("tests/fixtures/former/cstype_1500_pipes.pxn");
    d.Fsk_data[0].Fsk_rate[0] = rate;
    if (joint > 0.0) d.Kui_tchange[0] = joint;
    return d;
}

// The first case's record: per state the displacement line (y1 y3 y2 y
// I_e) and the maximum moment, and the width per pile (res_P over the sum
// of the forces per metre).
struct Cs_first {
    wall_test::First_case f;
    double y[2][5] = {};
    double mmax[2] = {};
    double width = 0;
};

Cs_first cs_first(const tqr::test::ProgramFolder& pf) {
    Cs_first k;
    k.f = wall_test::first_case(tqr::test::read_bytes(pf.file("kuihan.sik")));
    const auto& l = k.f.lines;
    for (int s = 0; s < 2; ++s) {
        const std::size_t at = k.f.after_loads + 2 + 11 * static_cast<std::size_t>(s);
        const auto v = wall_test::reals(l.at(at + 8));
        for (int j = 0; j < 5 && j < static_cast<int>(v.size()); ++j) k.y[s][j] = v[static_cast<std::size_t>(j)];
        k.mmax[s] = wall_test::reals(l.at(at + 9)).at(0);
    }
    double sum = 0.0;
    for (const auto& q : k.f.loads) sum += q.P;
    k.width = k.f.res_P / sum;
    return k;
}

// The splash zone weakens the free length only: the ground terms (y0, i0,
// Mmax) come from the embedded section, the cantilever above the ground
// takes each zone's corroded E I. Over the splash rate the wall-top
// displacement never falls and stays within 1 % of the unit-load method
// on the same ground terms (E 2.0e8 kN/m2, steel), and the ground Mmax
// does not fall (a weaker free length never eases the ground).
TEST(KknTqrcal, SplashZoneWeakensTheFreeLengthOnly) {
    double last_y = 0.0, last_m = 0.0;
    for (double rate : {0.0, 0.1, 0.2, 0.244, 0.3, 0.4, 0.46}) {
        SCOPED_TRACE(rate);
        tqr::test::ProgramFolder pf;
        const auto run = calc_test::run_tqrcal_in(pf, cstype(rate));
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const Cs_first k = cs_first(pf);
        const double* y = k.y[1];
        const double y3 = wall_test::cantilever_cm(k.f, k.f.after, 2.0e8, k.width);
        EXPECT_NEAR(y[3], std::fabs(y[0] + y3 + y[2]), 0.01 * y[3]);
        EXPECT_GE(y[3], last_y - 1e-9);
        EXPECT_GE(std::fabs(k.mmax[1]), last_m - 1e-9);
        last_y = y[3];
        last_m = std::fabs(k.mmax[1]);
    }
}

// A deeper thickness change leaves more of the thick wall: the
// displacement (the larger of the two states, as the check list takes it)
// never rises as it goes down.
TEST(KknTqrcal, DeeperJointNeverRaisesTheDisplacement) {
    double last = 1e9;
    for (double joint : {6.0, 7.5, 9.0, 10.5, 12.0, 14.0, 16.0}) {
        SCOPED_TRACE(joint);
        tqr::test::ProgramFolder pf;
        const auto run = calc_test::run_tqrcal_in(pf, cstype(0.0, joint));
        ASSERT_EQ(run.exit_code, 0) << run.err;
        const Cs_first k = cs_first(pf);
        const double y = std::max(k.y[0][3], k.y[1][3]);
        EXPECT_LE(y, last + 1e-9);
        last = y;
    }
}

}  // namespace

namespace {

// The depth over which the wall bends against C-type ground, as 1/beta does
// on uniform ground (B k x^0.5 x^4 = 4 E I): x = (4 E I / (B k))^(1 / 4.5).
// CSTYPE: B 1.572 m, k 1770.7 kN/m^2.5 (N 7.6), E 2.0e8 kN/m2; its 22 mm
// wall begins 7.5 m below the ground.
//   before corrosion, 1500 x 25 mm, I 0.031514 m4: x = 7.57 m, reaching the
//   22 mm wall (I 0.027900), whose ground terms move the top more: they stand;
//   after corrosion, 1497 x 23.5 mm, I 0.029532 m4: x = 7.47 m, short of it
//   on its own. Both states try the sections within the deeper of the two
//   depths, so the corroded wall tries its 22 mm part as well, 1497 x 20.5
//   mm: I = pi / 64 (1.497^4 - 1.456^4) = 0.025918 m4, which moves the top
//   more (3.56 cm, where the upper section alone gave 3.31 cm, less than
//   the 3.40 cm of the wall before corrosion).
TEST(KknTqrcal, GroundTermsFromEachSectionTheWallBendsOver) {
    const double B = 1.572, k = 1770.7, E = 2.0e8;
    auto depth = [&](double I) { return std::pow(4.0 * E * I / (B * k), 1.0 / 4.5); };
    EXPECT_GT(depth(0.031514), 7.5);
    EXPECT_LT(depth(0.029532), 7.5);
    tqr::test::ProgramFolder pf;
    const auto run = calc_test::run_tqrcal_in(pf, cstype(0.0));
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const Cs_first c = cs_first(pf);
    const struct {
        int state;
        double I;
    } cases[] = {{0, 0.027900}, {1, 0.025918}};
    for (const auto& e : cases) {
        SCOPED_TRACE(e.state);
        const auto sec = wall_test::reals(c.f.lines.at(c.f.after_loads + 2 + 11 * static_cast<std::size_t>(e.state)));
        EXPECT_NEAR(sec.at(2), e.I, 5e-7);
    }
    // The corroded wall moves more than the wall before corrosion.
    EXPECT_GT(c.y[1][3], c.y[0][3]);
}

}  // namespace
