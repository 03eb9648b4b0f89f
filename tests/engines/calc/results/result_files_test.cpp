// The result-file writers byte by byte: the settings block, the load and
// self-weight records, the other-force file and the line-length guard.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Frontend_hooks.h"
#include "calc_input_util.h"
#include "p_cwall.h"
#include "test_support.h"

namespace {

using calc_test::split_lines;

// What a writer puts into a fresh file.
std::string written(const std::function<void(std::FILE*)>& write) {
    tqr::test::TempFolder tmp;
    const std::string path = tmp.file("out.sik");
    // Opened with tqr::text::open, not fopen: a "\n" in a writer's format is read back as "\r\n",
    // which the byte comparisons below count on.
    std::FILE* fp = tqr::text::open(path.c_str(), "w");
    write(fp);
    // Closing flushes the buffered output; read_bytes before this could see a short file.
    std::fclose(fp);
    return tqr::test::read_bytes(path);
}

// Splits at ASCII white space only, so a full-width space stays inside its token, and a blank at
// the end of a line adds none.
std::vector<std::string> tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

Project_input sample(const char* name) {
    Project prj;
    Silent_hooks ui;
    // EXPECT and not ASSERT, since a function that returns a value cannot hold an ASSERT; after a
    // failed read the test goes on with whatever prj.inp holds.
    EXPECT_TRUE(File_io::ReadDocument(prj, tqr::test::document_path(name), ui)) << name;
    return prj.inp;
}

TEST(SettingsBlock, DataLinesByPileRowsAndFixedFields) {
    for (int rows : {1, 2}) {
        const char* doc = rows == 2 ? "tests/fixtures/documents/overloaded_two_rows.pxn" : "KURODA.pxn";
        auto rd = calc_test::read_cal(calc_test::cal_bytes(sample(doc)));
        ASSERT_EQ(rd->g.kui_hon, rows);
        for (int fsk : {0, 1}) {
            // Set on the record after reading, so one document serves both values of the switch.
            rd->g.cw_fsk_sw = fsk;
            auto lines = split_lines(written([&](std::FILE* fp) { p_gaibu(fp, rd->g); }));
            // 14 lines for one pile row and 16 for two. Being an ASSERT, it also guards the fixed
            // line indexes used below.
            ASSERT_EQ(lines.size(), static_cast<std::size_t>(12 + 2 * rows)) << rows;
            EXPECT_EQ(lines[0], "$gaibu.h    外部変数の印刷");
            for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_NE(lines[i][0], '$');
            auto g3 = tokens(lines[3]);
            ASSERT_EQ(g3.size(), 5u);
            EXPECT_EQ(g3[2], "0.000000");
            EXPECT_EQ(g3[3], "0.000000");
            char ref[32];
            std::snprintf(ref, sizeof ref, "%f", rd->g.ref_el);
            EXPECT_EQ(tokens(lines[4])[3], ref);
            // The switch is not printed as stored: 0 is written as 2, and 1 stays 1.
            EXPECT_EQ(tokens(lines[5])[7], fsk == 0 ? "2" : "1");
            EXPECT_EQ(tokens(lines[1])[6], std::to_string(rows));
        }
    }
}

TEST(SettingsBlock, EmptyArbitraryTideNameEndsTheLineInABlank) {
    auto rd = calc_test::read_cal(calc_test::cal_bytes(Default_input()));
    rd->g.choi_nm[3][0] = '\0';
    auto lines = split_lines(written([&](std::FILE* fp) { p_gaibu(fp, rd->g); }));
    // The name is the last field, so its separator is still written when the name is empty, and a
    // reader that splits at blanks finds only 8 tokens.
    EXPECT_EQ(lines[2].back(), ' ');
    EXPECT_EQ(tokens(lines[2]).size(), 8u);
}

// Segments: none at both ends, uniform, one triangle, a trapezoid split in two.
kajyu four_segments() {
    kajyu k;
    mlkajyu(k, 5);
    // Four segments need five entries: index 4, one past the last segment, holds the totals. Force
    // 2.5 + 2.5 + 2.5 + 2.0 + 3.0 = 12.5, moment 4.167 + 3.333 + 1.667 - 0.667 - 2.0 = 6.5.
    k.n = 4;
    k.lev = {{3.0, 2.0}, {2.0, 1.0}, {1.0, 0.0}, {0.0, -1.0}, {0.0, 0.0}};
    k.prs = {{0.0, 0.0}, {5.0, 5.0}, {5.0, 0.0}, {4.0, 6.0}, {0.0, 0.0}};
    k.frc = {{0.0, 0.0}, {2.5, 2.5}, {2.5, 0.0}, {2.0, 3.0}, {12.5, 0.0}};
    k.arm = {{0.0, 0.0}, {1.667, 1.333}, {0.667, 0.333}, {-0.333, -0.667}, {0.0, 0.0}};
    k.mom = {{0.0, 0.0}, {4.167, 3.333}, {1.667, 0.0}, {-0.667, -2.0}, {6.5, 0.0}};
    return k;
}

TEST(LoadRecord, LinesPerSegmentAndTotals) {
    const kajyu k = four_segments();
    // The segments give 0 + 1 + 1 + 2 = 4 lines. The uniform one joins its halves under flag 1:
    // force 2.5 + 2.5 = 5, moment 4.167 + 3.333 = 7.5, arm 7.5 / 5 = 1.5. The triangle drops its
    // zero half, and the trapezoid prints both halves under flag 0.
    EXPECT_EQ(written([&](std::FILE* fp) { pkajyu(fp, &k, 1, "波圧"); }),
              "$kajyu.h  波圧\r\n"
              "4\r\n"
              "1 1.000000 5.000000 5.000000 1.500000 7.500000\r\n"
              "0 1.000000 5.000000 2.500000 0.667000 1.667000\r\n"
              "0 1.000000 4.000000 2.000000 -0.333000 -0.667000\r\n"
              "0 1.000000 6.000000 3.000000 -0.667000 -2.000000\r\n"
              "12.500000 6.500000\r\n");
    const kajyu empty;
    EXPECT_EQ(written([&](std::FILE* fp) { pkajyu(fp, &empty, 0, "t"); }), "$kajyu.h  t\r\n0\r\n0.0  0.0\r\n");
}

TEST(LoadRecord, SwitchOtherThanZeroOrOneIsFatal) {
    const kajyu k = four_segments();
    // The death test runs the writer in a child process, so its exit does not end the test
    // program; "sw=2" is looked for on stderr.
    EXPECT_EXIT(written([&](std::FILE* fp) { pkajyu(fp, &k, 2, "t"); }), testing::ExitedWithCode(1),
                "sw=2");
}

TEST(SelfWeightRecord, NoRecordAndNoElement) {
    // A null record gives the short "0.0", whereas a record without elements prints its own kh
    // with six decimals.
    EXPECT_EQ(written([](std::FILE* fp) { p_jijyu(fp, nullptr, "浮力"); }), "$jijyu.h   浮力\r\n0  0.0\r\n");
    jijyu j;
    j.kh = 0.2;
    // No element: the count line and nothing more, no totals.
    EXPECT_EQ(written([&](std::FILE* fp) { p_jijyu(fp, &j, "自重"); }), "$jijyu.h   自重\r\n0  0.200000\r\n");
}

TEST(ForceSummary, RowsAndTotalsPerCase) {
    // One wave case at the H.W.L: the wall's weight and the wave force, the
    // totals per metre and per pile spacing of 3 m (totals by hand: 3 x 10 = 30).
    gaibu g{};
    std::snprintf(g.choi_nm[1], CHOI_NM_LEN, "%s", "H.W.L");
    g.ref_el = 3.0;
    g.choi[1] = 1.5;  // depth below the superstructure bottom: elevation 3.0 - 1.5
    // Case 0 takes its tide level through this index, here entry 1 of choi and choi_nm.
    g.case_choi[0] = 1;
    trai_t t;
    // Two rows are printed with all four values each, so those not set here must start at zero in
    // trai_t.
    t.n = 2;
    std::snprintf(t.name[0], TRAI_NM_LEN, "%s", "壁　体");
    t.V[0] = 10;
    t.MV[0] = 20;
    std::snprintf(t.name[1], TRAI_NM_LEN, "%s", "波　圧");
    t.H[1] = 5;
    t.MH[1] = 7.5;
    kui_f f;
    f.kui_kan = 3;
    // Index 0 holds the totals per metre and index 1 those per pile spacing, such as H = 3 x 5 =
    // 15; they become the last two lines.
    f.V[0] = 10, f.H[0] = 5, f.MV[0] = 20, f.MH[0] = 7.5;
    f.V[1] = 30, f.H[1] = 15, f.MV[1] = 60, f.MH[1] = 22.5;
    p_ki_case pk;
    pk.side[0] = 1;
    cw_loads ld;
    ld.n_sum = 1;
    // ld keeps plain pointers to these locals, so they must outlive both calls of p_syrkn_gki.
    ld.trai[0] = &t;
    ld.kf[0] = &f;
    ld.pki = &pk;
    EXPECT_EQ(written([&](std::FILE* fp) { p_syrkn_gki(fp, g, ld); }),
              "$syrkn_gki.h  kui_mov_vh.h  外力の集計\r\n"
              "1 3.000000\r\n"
              "2 H.W.L 1 0 1.500000\r\n"
              "壁　体 10.000000 0.000000 20.000000 0.000000\r\n"
              "波　圧 0.000000 5.000000 0.000000 7.500000\r\n"
              "10.000000 5.000000 20.000000 7.500000\r\n"
              "30.000000 15.000000 60.000000 22.500000\r\n");
    // A case without its tables is never announced.
    ld.kf[0] = nullptr;
    // n_sum is still 1, but the count line says 0 cases, and the spacing prints as zero because it
    // came from the record just removed.
    EXPECT_EQ(written([&](std::FILE* fp) { p_syrkn_gki(fp, g, ld); }),
              "$syrkn_gki.h  kui_mov_vh.h  外力の集計\r\n0 0.000000\r\n");
}

TEST(OtherForceFile, NoForceAndOneForce) {
    auto rd = calc_test::read_cal(calc_test::cal_bytes(Default_input()));
    tqr::test::TempFolder tmp;
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    // p_gairyk takes no stream and writes p_gairyk.sik into the current folder, so the test has to
    // move there.
    ASSERT_EQ(chdir(tmp.path().c_str()), 0);
    gairyk gr{};
    p_gairyk(rd->g, rd->r.xy, gr);
    // Read before the next call, which writes the same file name again.
    auto none = split_lines(tqr::test::read_bytes(tmp.file("p_gairyk.sik")));
    gr.n = 1;
    std::snprintf(gr.name[0], GAI_NM_LEN, "%s", "$牽引力");
    gr.v[0] = 1.0, gr.x[0] = 2.0, gr.h[0] = 3.0, gr.y[0] = 4.0;
    // Element 1 is the earthquake force: with n = 1 it still gets its own name line and value line
    // after those of element 0.
    gr.v[1] = 5.0;
    p_gairyk(rd->g, rd->r.xy, gr);
    auto one = split_lines(tqr::test::read_bytes(tmp.file("p_gairyk.sik")));
    // Go back before the checks on the lines: a failing ASSERT there leaves the test at once, and
    // later tests would start in the temporary folder.
    ASSERT_EQ(chdir(old), 0);

    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[1], "0");
    ASSERT_EQ(one.size(), 6u);
    EXPECT_EQ(one[2], " $牽引力");  // no data line begins with "$"
    EXPECT_EQ(one[3], "1.000000 2.000000 3.000000 4.000000");
    EXPECT_EQ(one[4], "");  // the empty earthquake name
    EXPECT_EQ(one[5], "5.000000 0.000000 0.000000 0.000000");
}

TEST(ResultLine, NamesStayOneTokenAndLongLinesStop) {
    EXPECT_EQ(sik_tok("任意 潮位"), "任意　潮位");
    // An empty name becomes one full-width space, so the field still counts as a token.
    EXPECT_EQ(sik_tok(""), "　");
    EXPECT_EQ(sik_tok("$A"), " $A");
    EXPECT_EQ(sik_line_name("$A"), " $A");
    EXPECT_EQ(sik_line_name("A"), "A");
    // 254 characters and the newline make 255, the longest line tested that passes; one more
    // character stops the run.
    const std::string ok(254, 'x');
    EXPECT_EQ(written([&](std::FILE* fp) { sik_put(fp, "%s\n", ok.c_str()); }), ok + "\r\n");
    EXPECT_EXIT(written([&](std::FILE* fp) { sik_put(fp, "%s\n", (ok + "x").c_str()); }),
                testing::ExitedWithCode(1), "");
}

}  // namespace
