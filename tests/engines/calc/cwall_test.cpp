// The calculation driver: pile load cases of limit-state design and their
// links, the resultant per case, the case kinds, and tqrcal run end to end
// on the bundled sample with its trace files and dumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "calc_input_util.h"
#include "cwall_steps.h"
#include "fatal_text.h"
#include "loads_util.h"

namespace {

using calc_test::split_lines;

struct Pc {
    int kind, side, jisin;
    bool operator==(const Pc&) const = default;
};

std::vector<Pc> pile_cases(const gaibu& g) {
    std::vector<Pc> out;
    for (int q = 0; q < g.kui_case_cnt; ++q) {
        out.push_back({g.kui_case[q].kind, g.kui_case[q].side, g.kui_case[q].jisin});
    }
    return out;
}

TEST(AddKuiCase, OneTideWithoutTroughOrForces) {
    gaibu g{};
    g.kento_sw0[1] = 1;
    gairyk gr{};
    add_kui_case(g, gr);
    EXPECT_EQ(pile_cases(g), (std::vector<Pc>{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(g.kui_case[0].choi, 1);
    EXPECT_EQ(g.case_cnt, 2);  // both counts grow
}

TEST(AddKuiCase, EarthquakeTideWithTroughAndVerticalForces) {
    gaibu g{};
    g.kento_sw0[2] = 2;
    g.hikinami_sw[2] = 1;
    g.kh = 0.15;
    gairyk gr{};
    gr.n = 1;
    gr.v[0] = gr.v[1] = 10.0;
    gr.h[0] = gr.h[1] = -5.0;  // signed test: a negative force adds no case
    add_kui_case(g, gr);
    EXPECT_EQ(pile_cases(g), (std::vector<Pc>{{0, 0, 0},
                                              {1, 0, 0},
                                              {2, 0, 0},
                                              {0, 1, 0},
                                              {1, 1, 0},
                                              {2, 1, 0},
                                              {4, 0, 1},
                                              {5, 0, 1},
                                              {4, 1, 1},
                                              {5, 1, 1}}));
}

TEST(AddKuiCase, EarthquakeSwitchWithoutTroughStillAddsTheTroughWeightCase) {
    gaibu g{};
    g.kento_sw0[0] = 2;  // kh 0: no earthquake cases
    gairyk gr{};
    gr.n = 1;
    gr.h[0] = 3.0;
    add_kui_case(g, gr);
    EXPECT_EQ(pile_cases(g), (std::vector<Pc>{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {0, 1, 0}}));
}

TEST(AddKuiCase, MoreThanFortyCasesStop) {
    gaibu g{};
    g.kh = 0.2;
    gairyk gr{};
    gr.n = 1;
    gr.v[0] = gr.v[1] = gr.h[0] = gr.h[1] = 1.0;
    for (int t = 0; t < TIDE_CNT; ++t) g.kento_sw0[t] = 2, g.hikinami_sw[t] = 1;
    EXPECT_EXIT(add_kui_case(g, gr), testing::ExitedWithCode(1),
                fatal(u8"杭の荷重ケースの数が 40 を超えます"));
}

TEST(LinkKuiCase, EarthquakePairAndFirstMatchingSuperstructureCase) {
    gaibu g{};
    g.nami_cnt = 3;
    g.jbu_case_cnt = 5;
    // Case 0 crest at tide 1, case 1 trough at tide 1, case 2 breaking crest
    // at tide 2, then the earthquake pair.
    const int kind[5] = {1, 2, 3, 1, 2};
    const int choi[5] = {1, 1, 2, 2, 2};
    for (int c = 0; c < 5; ++c) g.case_kind[c] = kind[c], g.case_choi[c] = choi[c];
    const kui_case_rec q[] = {{1, 1, 0, 0, 9}, {1, 1, 1, 0, 9}, {1, 2, 0, 0, 9},
                              {1, 2, 1, 0, 9}, {4, 2, 0, 1, 9}, {4, 2, 1, 1, 9},
                              {0, 0, 0, 0, 9}};
    for (const auto& k : q) g.kui_case[g.kui_case_cnt++] = k;
    link_kui_case(g);
    const int want[] = {0, 1, 2, 4, 3, 4, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(g.kui_case[i].link, want[i]) << i;
}

TEST(SetKaCase, ResultantAndEccentricity) {
    gaibu g{};
    g.case_cnt = 4;
    hich h{};
    h.x_cen = 3.0;
    kui_f_p kf[CASE_TBL];
    for (int c = 0; c < 4; ++c) kf[c] = std::make_unique<kui_f>();
    kf[0]->V[1] = 200.0, kf[0]->H[1] = 60.0, kf[0]->MV[1] = 500.0, kf[0]->MH[1] = 90.0;
    kf[1]->V[1] = 0.0, kf[1]->H[1] = 40.0, kf[1]->MV[1] = 0.0, kf[1]->MH[1] = 70.0;
    // Uplift: a net 100 kN upward acting 2.2 m from the left end.
    kf[2]->V[1] = -100.0, kf[2]->H[1] = 40.0, kf[2]->MV[1] = -250.0, kf[2]->MH[1] = 30.0;
    // Vertical forces that cancel but leave a couple of 50 kN m.
    kf[3]->V[1] = 0.0, kf[3]->H[1] = 40.0, kf[3]->MV[1] = 50.0, kf[3]->MH[1] = 30.0;
    ka_case ka;
    mlkacase(ka, 4);
    set_ka_case(g, h, kf, ka);
    EXPECT_EQ(ka.n, 4);
    EXPECT_EQ(ka.no[1], 1);
    // Hand calculation: x = (500 + 90) / 200 = 2.95; e = 3.0 - 2.95 = 0.05;
    // M = 200 x 0.05 = 10.0.
    EXPECT_DOUBLE_EQ(ka.H[0], -60.0);
    EXPECT_DOUBLE_EQ(ka.x[0], 2.95);
    EXPECT_DOUBLE_EQ(ka.e[0], 0.05);
    EXPECT_DOUBLE_EQ(ka.M[0], 10.0);
    // No vertical force: x 0, e = x_cen, M = -MH.
    EXPECT_DOUBLE_EQ(ka.x[1], 0.0);
    EXPECT_DOUBLE_EQ(ka.e[1], 3.0);
    EXPECT_DOUBLE_EQ(ka.M[1], -70.0);
    // Hand calculation of the uplift: x = (-250 + 30) / -100 = 2.2;
    // e = 3.0 - 2.2 = 0.8; M = -100 x 0.8 = -80 = V x_cen - MV - MH
    // = -300 + 250 - 30.
    EXPECT_DOUBLE_EQ(ka.x[2], 2.2);
    EXPECT_DOUBLE_EQ(ka.e[2], 0.8);
    EXPECT_DOUBLE_EQ(ka.M[2], -80.0);
    // Hand calculation of the couple: M = 0 x 3.0 - 50 - 30 = -80.
    EXPECT_DOUBLE_EQ(ka.x[3], 0.0);
    EXPECT_DOUBLE_EQ(ka.e[3], 3.0);
    EXPECT_DOUBLE_EQ(ka.M[3], -80.0);

    // The free-standing wall analysed as a sheet pile: no lever arm.
    g.kozo_sw = 1;
    g.kei_sw = 2;
    set_ka_case(g, h, kf, ka);
    EXPECT_DOUBLE_EQ(ka.x[0], 0.0);
    EXPECT_DOUBLE_EQ(ka.e[0], 0.0);
    EXPECT_DOUBLE_EQ(ka.M[0], -90.0);
}

TEST(SetPKiCase, KindAndSideOfEveryCase) {
    gaibu g{};
    g.nami_cnt = 2;
    g.case_kind[0] = 1;
    g.case_kind[1] = 4;
    g.jbu_case_cnt = 4;
    g.kui_case[0] = {0, 0, 0, 0, 0};
    g.kui_case[1] = {4, 0, 1, 1, 3};
    g.kui_case_cnt = 2;
    g.case_cnt = 6;
    p_ki_case pk;
    set_p_ki_case(g, pk);
    EXPECT_EQ(pk.n, 6);
    const int kind[] = {0, 0, 1, 1, 0, 1, P_KI_NONE};
    const int side[] = {1, 0, 1, 0, 1, 0, P_KI_NONE};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(pk.kind[c], kind[c]) << c;
        EXPECT_EQ(pk.side[c], side[c]) << c;
    }
    EXPECT_EQ(pk.kind[CASE_TBL - 1], P_KI_NONE);

    // Without the earthquake pair the pile cases follow the wave cases.
    g.jbu_case_cnt = 2;
    g.kui_case_cnt = 1;
    g.case_cnt = 3;
    set_p_ki_case(g, pk);
    EXPECT_EQ(pk.kind[2], 0);
    EXPECT_EQ(pk.side[2], 1);
}

// tqrcal on the calculation input of a record in a fresh program folder.
struct CalcRun {
    tqr::test::ProgramFolder pf;
    tqr::test::ProgramFolder::Run out;

    explicit CalcRun(const Project_input& d) {
        pf.add_program("tqrcal");
        pf.add_all_data();
        tqr::test::write_bytes(pf.file("DMV_WIN.CAL"), calc_test::cal_bytes(d));
        tqr::test::write_bytes(pf.file("KUI_ELM2.CSV"), "left over\r\n");
        out = pf.run("tqrcal");
    }
    bool exists(const char* name) const { return std::filesystem::exists(pf.file(name)); }
    std::string bytes(const char* name) const { return tqr::test::read_bytes(pf.file(name)); }
};

TEST(Tqrcal, SampleRunsThroughTheLoadsAndWritesItsTraces) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Design_method = 0;
    CalcRun run(d);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    EXPECT_EQ(run.out.err, "");
    EXPECT_EQ(run.bytes("err_p.sik"),
              tqr::text::utf8_to_cp932(tqr::test::u8s(
                  u8"データ読み込み前\r\nデータ読み込み後\r\n荷重設定\r\n荷重分類\r\n")));
    EXPECT_TRUE(run.exists("err_p2.sik"));
    EXPECT_FALSE(run.exists("KUI_ELM2.CSV"));  // deleted at the start
    EXPECT_EQ(split_lines(run.bytes("m_var_1.qqq")).size(), 13u);
    EXPECT_FALSE(run.bytes("m_var_1z.qqq").empty());
    EXPECT_FALSE(run.bytes("m_var_2.qqq").empty());
    EXPECT_EQ(run.bytes("KJ_CHECK.CSV"), "");  // allowable stress: no pile case
    EXPECT_TRUE(run.exists("cwall.sik"));
    EXPECT_TRUE(run.exists("kuihan.sik"));

    // m_var_1z: the pile arrangement line, two rows, then one line per case.
    const auto z = split_lines(run.bytes("m_var_1z.qqq"));
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[0].rfind("2 ", 0), 0u);
}

TEST(Tqrcal, LimitStateDesignWritesThePileCasesLoads) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    calc_test::limit_state(d);
    CalcRun run(d);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    const auto lines = split_lines(run.bytes("KJ_CHECK.CSV"));
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.size() % 3, 0u);
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 3) << lines[i];
        EXPECT_EQ(lines[i + 2], ",,,");
    }
}

// A calculation method outside its codes has no analysis: it used to run to
// the end without one, and now stops before any result is written.
TEST(Tqrcal, UnknownCalculationMethodStopsBeforeAnyResult) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Calc_method = 7;
    CalcRun run(d);
    EXPECT_EQ(run.out.exit_code, 1) << run.out.err;
    EXPECT_FALSE(run.exists("m_var_2.qqq"));
    EXPECT_FALSE(run.exists("cwall.sik"));
}

}  // namespace

namespace {

TEST(Tqrcal, FreeStandingWallByChangsMethodRunsThroughTheSheetPileTables) {
    Project_input d = loads_test::sample("tests/fixtures/documents/overloaded_two_rows.pxn");
    d.Struct_type = 1;
    d.Pile_rows = 1;
    d.Calc_method = 2;
    d.Design_method = 1;
    CalcRun run(d);
    ASSERT_EQ(run.out.exit_code, 0) << run.out.err;
    EXPECT_FALSE(run.bytes("KJ_CHECK.CSV").empty());
    EXPECT_EQ(split_lines(run.bytes("m_var_1.qqq")).size(), 13u);
}

}  // namespace
