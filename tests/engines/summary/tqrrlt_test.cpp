// The result-summary engine as a program: hand-made result-case files in,
// the summary chapter compared byte for byte with hand-written documents.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "Kekka_record.h"
#include "test_support.h"

namespace {

using tqr::test::u8s;

std::string crlf(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// One pile row of a case as the report generator writes it.
struct Row {
    int st_kind;
    double hi, hi_a, t, ta, hen;
    int sj_kind;
    double ra, r, fa, ru, fs, w;
};
struct Case {
    std::string nm;
    double lv;
    int jisin, kind;
    double hen_a;
    std::vector<Row> rows;
};

// A compression row that passes every check, and a tension row that fails them.
const Row pass{0, 0.8, 1.0, 0.0, 0.0, 1.234, 0, 1500.0, 1200.5, 2.5, 3750.0, 3.124, 50.0};
const Row fail{1, 1.2, 1.0, 185.4, 140.0, -6.0, 1, 300.0, 350.25, 3.0, 900.0, 2.1, 20.0};

// The cases of "CW_KEKKA.DAT" in the writer's line formats: single blanks,
// "%f" reals.
std::string kekka_cases(int n_kui, const std::vector<Case>& cases, int n_case = -1) {
    char b[512];
    std::snprintf(b, sizeof b, "%d %d %f %f\r\n", n_case < 0 ? static_cast<int>(cases.size()) : n_case, n_kui, 5.0,
                  10.0);
    std::string s = b;
    for (const auto& c : cases) {
        s += std::string(70, '=') + "\r\n" + c.nm + "\r\n";
        std::snprintf(b, sizeof b, "%f %d %d\r\n", c.lv, c.jisin, c.kind);
        s += b;
        for (const auto& r : c.rows) {
            std::snprintf(b, sizeof b, "%d %f %f %f %f\r\n", r.st_kind, r.hi, r.hi_a, r.t, r.ta);
            s += b;
        }
        std::snprintf(b, sizeof b, "%f\r\n", c.hen_a);
        s += b;
        for (const auto& r : c.rows) {
            std::snprintf(b, sizeof b, "%f\r\n", r.hen);
            s += b;
        }
        for (const auto& r : c.rows) {
            std::snprintf(b, sizeof b, "%d %f %f %f %f %f %f\r\n", r.sj_kind, r.ra, r.r, r.fa, r.ru, r.fs, r.w);
            s += b;
        }
    }
    return s;
}

// The list of checks after the cases and the notes after it: none, or the
// lines given.
const std::string no_checks = "0\r\n";
const std::string no_notes = "0\r\n";
std::string kekka(int n_kui, const std::vector<Case>& cases, int n_case = -1, const std::string& checks = no_checks,
                  const std::string& notes = no_notes) {
    return kekka_cases(n_kui, cases, n_case) + checks + notes;
}

// The end of a summary whose file lists no check: the list's heading and
// column heads, and an overall verdict that passes nothing.
const std::string no_checks_tail = crlf({"$R   4", "$0  CW_KEK04.PFM", "$0  CW_KEK05.PFM", "$H  CW_KEK05.PFM", "$H",
                                         "$0  CW_KEK07.PFM", "00  総合判定 : 検討項目の判定がありません"});

const std::string doc_head = crlf({"計算結果一覧", "  24   5   7   9   3  58         SAMPLE", "$M0 計算結果一覧", "$0  BLANK00.PFM"});

class Tqrrlt : public ::testing::Test {
protected:
    tqr::test::ProgramFolder folder;
    void SetUp() override {
        folder.add_program("tqrrlt");
        put("CAL_DATA", "SAMPLE\r\n");
        put("TIMEDATE", "24/05/07\r\n09:03:58\r\n");
    }
    void put(const std::string& name, const std::string& bytes) { tqr::test::write_bytes(folder.file(name), bytes); }
    // Runs the engine on the file and returns the summary document.
    std::string summary(const std::string& kekka_dat, const std::string& expected_err = "") {
        put("CW_KEKKA.DAT", kekka_dat);
        auto r = folder.run("tqrrlt");
        EXPECT_EQ(r.exit_code, 0) << r.err;
        EXPECT_EQ(r.err, expected_err);
        return tqr::test::read_bytes(folder.file("CW_32KEK.PDT"));
    }
};

TEST_F(Tqrrlt, NoCases) {
    EXPECT_EQ(summary(kekka(1, {})), doc_head + no_checks_tail + crlf({"$E"}));
}

TEST_F(Tqrrlt, CrestAndTroughWithTwoPileRows) {
    std::string got = summary(kekka(2, {{"H.W.L", 1.5, 0, 1, 5.0, {pass, fail}}, {"H.W.L", 1.5, 0, 2, 5.0, {fail, pass}}}));
    EXPECT_EQ(got, doc_head + crlf({"$R  12", "$0  CW_KEK01.PFM", "00  〔 H.W.L  1.500 m 〕", "$0  CW_KEK02.PFM",
                                    "00   波圧時（波の山が作用） ", "01   圧縮 ", "02   0.800 ≦ 1.000 ", "03   引張 ",
                                    "04   185.4 ＞ 140.0 ", "05    5.000 ≧   1.234", "06  押込み", "07   Ra =  1500.0",
                                    "08    ≧ R =1200.500", "09  安全率", "10   3.124 ≧ 2.500 ", "11  引抜き",
                                    "12   Ra =   300.0", "13    ＜ R =350.250", "14  安全率", "15   2.100 ＜ 3.000 ",
                                    "16   波圧時（波の谷が作用） ", "17   引張 ", "18   185.4 ＞ 140.0 ", "19   圧縮 ",
                                    "20   0.800 ≦ 1.000 ", "21    5.000 ＜   6.000", "22  引抜き", "23   Ra =   300.0",
                                    "24    ＜ R =350.250", "25  安全率", "26   2.100 ＜ 3.000 ", "27  押込み",
                                    "28   Ra =  1500.0", "29    ≧ R =1200.500", "30  安全率", "31   3.124 ≧ 2.500 ",
                                    }) + no_checks_tail + crlf({"$E"}));
}

TEST_F(Tqrrlt, CrestOnlyWithOnePileRow) {
    std::string got = summary(kekka(1, {{"L.W.L", 12.345, 0, 1, 5.0, {pass}}}));
    EXPECT_EQ(got, doc_head + crlf({"$R   8", "$0  CW_KEK01.PFM", "00  〔 L.W.L  12.345m 〕", "$0  CW_KEK03.PFM",
                                    "00   波圧時（波の山が作用） ", "01   圧縮 ", "02   0.800 ≦ 1.000 ",
                                    "05    5.000 ≧   1.234", "06  押込み", "07   Ra =  1500.0", "08    ≧ R =1200.500",
                                    "09  安全率", "10   3.124 ≧ 2.500 "}) + no_checks_tail + crlf({"$E"}));
}

TEST_F(Tqrrlt, FullGroupWithEarthquakePair) {
    // File order differs from the written order: the table decides.
    std::string got = summary(kekka(1, {{"H.H.W.L", 2.0, 1, 2, 10.0, {fail}},
                                        {"H.H.W.L", 2.0, 0, 2, 5.0, {fail}},
                                        {"H.H.W.L", 2.0, 1, 1, 10.0, {pass}},
                                        {"H.H.W.L", 2.0, 0, 1, 5.0, {pass}}}));
    EXPECT_EQ(got, doc_head + crlf({"$R  15", "$0  CW_KEK01.PFM", "00  〔 H.H.W.L  2.000 m 〕", "$0  CW_KEK02.PFM",
                                    "00   波圧時（波の山が作用） ", "01   圧縮 ", "02   0.800 ≦ 1.000 ",
                                    "05    5.000 ≧   1.234", "06  押込み", "07   Ra =  1500.0", "08    ≧ R =1200.500",
                                    "09  安全率", "10   3.124 ≧ 2.500 ",
                                    "16   波圧時（波の谷が作用） ", "17   引張 ", "18   185.4 ＞ 140.0 ",
                                    "21    5.000 ＜   6.000", "22  引抜き", "23   Ra =   300.0", "24    ＜ R =350.250",
                                    "25  安全率", "26   2.100 ＜ 3.000 ",
                                    "$0  BLANK00.PFM", "$0  CW_KEK02.PFM",
                                    "00  地震時（港外側から作用）", "01   圧縮 ", "02   0.800 ≦ 1.000 ",
                                    "05   10.000 ≧   1.234", "06  押込み", "07   Ra =  1500.0", "08    ≧ R =1200.500",
                                    "09  安全率", "10   3.124 ≧ 2.500 ",
                                    "16  地震時（港内側から作用）", "17   引張 ", "18   185.4 ＞ 140.0 ",
                                    "21   10.000 ≧   6.000", "22  引抜き", "23   Ra =   300.0", "24    ＜ R =350.250",
                                    "25  安全率", "26   2.100 ＜ 3.000 ",
                                    }) + no_checks_tail + crlf({"$E"}));
}

TEST_F(Tqrrlt, UnknownTideNameComesAfterLowWaterAndTroughOnlyHeading) {
    // "H.W.L." is not "H.W.L": it joins the arbitrary tide, written last.
    std::string got = summary(kekka(1, {{"H.W.L.", 1.5, 0, 1, 5.0, {pass}}, {"L.W.L", 0.25, 0, 2, 5.0, {pass}}}));
    EXPECT_EQ(got, doc_head + crlf({"$R   8", "$0  CW_KEK01.PFM", "00  〔 L.W.L  0.250 m 〕", "$0  CW_KEK03.PFM",
                                    "00   波圧時（波の谷が作用） ", "01   圧縮 ", "02   0.800 ≦ 1.000 ",
                                    "05    5.000 ≧   1.234", "06  押込み", "07   Ra =  1500.0", "08    ≧ R =1200.500",
                                    "09  安全率", "10   3.124 ≧ 2.500 ",
                                    "$R   8", "$0  CW_KEK01.PFM", "00  〔 H.W.L.  1.500 m 〕", "$0  CW_KEK03.PFM",
                                    "00   波圧時（波の山が作用） ", "01   圧縮 ", "02   0.800 ≦ 1.000 ",
                                    "05    5.000 ≧   1.234", "06  押込み", "07   Ra =  1500.0", "08    ≧ R =1200.500",
                                    "09  安全率", "10   3.124 ≧ 2.500 "}) + no_checks_tail + crlf({"$E"}));
}

TEST_F(Tqrrlt, TiesFallOnTheGivenSide) {
    // Stress ratio and tensile stress equal to the limit: over; displacement
    // equal to the allowable: within; Ra equal to R: within; F equal to Fa:
    // short. The sign of a tie is one that holds for the equal values, and
    // a ratio just below its limit is printed with the decimals that show it
    // (1.000 ＞ 1.000 and 1.000 ≦ 1.000 would contradict the verdict or hide it).
    const Row at_limit{0, 1.0, 1.0, 0.0, 0.0, -5.0, 0, 400.0, 400.0, 2.5, 1000.0, 2.5, 10.0};
    const Row tension_at_limit{1, 0.5, 1.0, 140.0, 140.0, 5.0, 1, 400.0, 400.0, 3.0, 1200.0, 3.0, 10.0};
    const Row just_below{0, 0.9999, 1.0, 0.0, 0.0, 0.0, 0, 400.0, 400.0, 2.5, 1000.0, 2.5, 10.0};
    std::string got = summary(kekka(2, {{"H.W.L", 1.5, 0, 1, 5.0, {at_limit, tension_at_limit}},
                                        {"H.W.L", 1.5, 0, 2, 5.0, {just_below, at_limit}}}));
    const std::string expected_cases =
        crlf({"00   波圧時（波の山が作用） ", "01   圧縮 ", "02   1.000 ≧ 1.000 ", "03   引張 ", "04   140.0 ≧ 140.0 ",
              "05    5.000 ≧   5.000", "06  押込み", "07   Ra =   400.0", "08    ≧ R =400.000", "09  安全率",
              "10   2.500 ≦ 2.500 ", "11  引抜き", "12   Ra =   400.0", "13    ≧ R =400.000", "14  安全率",
              "15   3.000 ≦ 3.000 ",
              "16   波圧時（波の谷が作用） ", "17   圧縮 ", "18   0.9999 ≦ 1.0000 ", "19   圧縮 ", "20   1.000 ≧ 1.000 ",
              "21    5.000 ≧   0.000", "22  押込み", "23   Ra =   400.0", "24    ≧ R =400.000", "25  安全率",
              "26   2.500 ≦ 2.500 ", "27  押込み", "28   Ra =   400.0", "29    ≧ R =400.000", "30  安全率",
              "31   2.500 ≦ 2.500 "});
    EXPECT_EQ(got, doc_head + crlf({"$R  12", "$0  CW_KEK01.PFM", "00  〔 H.W.L  1.500 m 〕", "$0  CW_KEK02.PFM"}) +
                       expected_cases + no_checks_tail + crlf({"$E"}));
}

TEST_F(Tqrrlt, ComparisonsShowTheDecimalsTheirSignNeeds) {
    // KURODA's rear pile in tension: 278.4 against 277.5 N/mm2 is over the
    // allowable, printed with the stress page's 0.1 N/mm2 (once "278 ＞ 278"
    // without decimals). A safety factor 2.5004 against 2.5 and a head
    // displacement 5.0004 against 5.0 cm need four.
    const Row tension{1, 0.5, 1.0, 278.4, 277.5, 5.0004, 0, 400.0, 300.0, 2.5, 1000.0, 2.5004, 10.0};
    const std::string got = summary(kekka(1, {{"H.W.L", 1.5, 0, 1, 5.0, {tension}}}));
    for (const char* line : {"02   278.4 ＞ 277.5 ", "05    5.0000 ＜   5.0004", "10   2.5004 ≧ 2.5000 "})
        EXPECT_NE(got.find(std::string(line) + "\r\n"), std::string::npos) << got;
}

TEST_F(Tqrrlt, ExactHalvesRoundAwayFromZero) {
    // The result-case file holds values to six decimals; the summary prints
    // them shorter, as the chapters do: an exact half goes away from zero.
    // A tension of 18.25 N/mm2 against 277.5 prints with the stress page's
    // 0.1 as "18.3 ≦ 277.5" (not the C library's even 18.2), SAMPLE's head
    // displacement -3.8695 cm "3.870", and a check's ratio 0.0625 (KURODA's)
    // "0.063".
    const Row tension{1, 0.5, 1.0, 18.25, 277.5, -3.8695, 0, 400.0, 300.0, 2.5, 1000.0, 3.3335, 10.0};
    const std::string checks = "1\r\n杭頭 押抜きせん断\r\n-\r\n1 0 1 0 0.062500 1.000000 0.062500 CW_19KFK\r\n";
    const std::string got = summary(kekka(1, {{"H.W.L", 1.5, 0, 1, 5.0, {tension}}}, -1, checks));
    for (const char* line : {"02    18.3 ≦ 277.5 ", "05    5.000 ≧   3.870", "10   3.334 ≧ 2.500 ", "04  0.063"})
        EXPECT_NE(got.find(std::string(line) + "\r\n"), std::string::npos) << line << "\n" << got;
}

// A pulled pile is printed by the side that governs, named: its tension
// side " 引張 ", or its compression side "引張(圧)" where that uses more
// (overloaded_two_rows' rear pile of the L.W.L crest with uplift: sigma_bc -
// |sigma_t| = 2516.9 against sigma_ba 152.5, where it was listed under 引張).
TEST_F(Tqrrlt, APulledPileShowsTheSideThatGoverns) {
    const Row tension{1, 1.5, 1.0, 277.6, 185.0, 1.0, 0, 400.0, 300.0, 2.5, 1000.0, 2.5, 10.0};
    const Row compression{2, 2516.9 / 152.5, 1.0, 2516.9, 152.5, 1.0, 0, 400.0, 300.0, 2.5, 1000.0, 2.5, 10.0};
    for (const auto& [row, kind, line] : {std::tuple{tension, " 引張 ", "02   277.6 ＞ 185.0 "},
                                          std::tuple{compression, "引張(圧)", "02   2516.9 ＞ 152.5 "}}) {
        const std::string got = summary(kekka(1, {{"L.W.L", 0.0, 0, 1, 5.0, {row}}}));
        EXPECT_NE(got.find(std::string("01  ") + kind + "\r\n"), std::string::npos) << got;
        EXPECT_NE(got.find(std::string(line) + "\r\n"), std::string::npos) << got;
    }
}

TEST_F(Tqrrlt, BadCasesAreReportedAndSkipped) {
    std::string file = kekka(1, {
                                    // Kind 3, the crest with the uplift, is a wave case's only.
                                    {"H.W.L", 1.5, 1, 3, 10.0, {pass}},                     // kind out of range
                                    {"ABCDEFGHIJKLMNOPQRSTUVWX", 1.0, 0, 1, 5.0, {pass}},  // 24-byte name
                                    {"H.W.L", 1.5, 2, 1, 5.0, {pass}},                      // situation out of range
                                    {"L.W.L", 0.5, 0, 1, 5.0, {{3, 0.8, 1.0, 0, 0, 1.234, 0, 1500, 1200.5, 2.5, 3750, 3.124, 50}}},
                                    {"L.W.L", 0.5, 0, 1, 5.0, {{0, 0.8, 1.0, 0, 0, 1.234, 5, 1500, 1200.5, 2.5, 3750, 3.124, 50}}},
                                    {"H.W.L", 1.5, 1, 1, 10.0, {pass}},  // earthquake without its partner
                                    {"   ", 1.5, 0, 2, 5.0, {fail}},   // no tide name
                                    {"H.W.L", 1.5, 0, 1, 5.0, {pass}},
                                });
    // The page names every case its tables leave out, under the overall verdict.
    std::string skipped_lines;
    for (const char* why : {"1を読み飛ばしました: 作用方向の区分(3)が範囲外です。", "2を読み飛ばしました: 潮位名が23バイトを超えています。",
                            "3を読み飛ばしました: 地震時の区分(2)が範囲外です。", "4を読み飛ばしました: 応力度の区分(3)が範囲外です。",
                            "5を読み飛ばしました: 支持力の区分(5)が範囲外です。", "7を読み飛ばしました: 潮位名がありません。"})
        skipped_lines += crlf({"$0  CW_KEK08.PFM", std::string("00  ※ 結果ファイルのケース") + why});
    std::string got = summary(
        file, u8s(u8"warning\n結果ファイル(CW_KEKKA.DAT)のケース1を読み飛ばしました: 作用方向の区分(3)が範囲外です。\n"
                  u8"warning\n結果ファイル(CW_KEKKA.DAT)のケース2を読み飛ばしました: 潮位名が23バイトを超えています。\n"
                  u8"warning\n結果ファイル(CW_KEKKA.DAT)のケース3を読み飛ばしました: 地震時の区分(2)が範囲外です。\n"
                  u8"warning\n結果ファイル(CW_KEKKA.DAT)のケース4を読み飛ばしました: 応力度の区分(3)が範囲外です。\n"
                  u8"warning\n結果ファイル(CW_KEKKA.DAT)のケース5を読み飛ばしました: 支持力の区分(5)が範囲外です。\n"
                  u8"warning\n結果ファイル(CW_KEKKA.DAT)のケース7を読み飛ばしました: 潮位名がありません。\n"));
    EXPECT_EQ(got, doc_head + crlf({"$R   8", "$0  CW_KEK01.PFM", "00  〔 H.W.L  1.500 m 〕", "$0  CW_KEK03.PFM",
                                    "00   波圧時（波の山が作用） ", "01   圧縮 ", "02   0.800 ≦ 1.000 ",
                                    "05    5.000 ≧   1.234", "06  押込み", "07   Ra =  1500.0", "08    ≧ R =1200.500",
                                    "09  安全率", "10   3.124 ≧ 2.500 "}) + no_checks_tail + skipped_lines + crlf({"$E"}));
}

// A tide is its name and its level together: an arbitrary tide named like
// a fixed one keeps its own group after the fixed tide's, and no case is
// lost. Two cases of one tide and situation cannot both stand in the list:
// the summary stops naming them rather than drop one (perhaps the failed).
TEST_F(Tqrrlt, CasesGroupByTheirTideNeverByItsNameAlone) {
    std::string got = summary(kekka(1, {{"H.W.L", 1.5, 0, 1, 5.0, {pass}}, {"H.W.L", 0.9, 0, 1, 5.0, {fail}}}));
    const size_t fixed = got.find("〔 H.W.L  1.500 m 〕"), user = got.find("〔 H.W.L  0.900 m 〕");
    EXPECT_NE(fixed, std::string::npos) << got;
    EXPECT_NE(user, std::string::npos) << got;
    EXPECT_LT(fixed, user);

    put("CW_KEKKA.DAT", kekka(1, {{"H.W.L", 1.5, 0, 1, 5.0, {fail}}, {"H.W.L", 1.5, 0, 1, 5.0, {pass}}}));
    const auto r = folder.run("tqrrlt");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(u8s(u8"ケース1とケース2は同じ潮位「H.W.L」(1.500 m)の同じ状態です")), std::string::npos) << r.err;
}

TEST_F(Tqrrlt, EarthquakePairWithoutWaveCasesAndCommentLines) {
    std::string file = kekka(1, {{"任意潮位", -0.5, 1, 1, 10.0, {pass}}, {"任意潮位", -0.5, 1, 2, 10.0, {pass}}});
    file.insert(file.find("\r\n") + 2, "$ comment line\r\n");
    std::string got = summary(file);
    EXPECT_EQ(got, doc_head + crlf({"$0  BLANK00.PFM", "$0  CW_KEK02.PFM", "00  地震時（港外側から作用）", "01   圧縮 ",
                                    "02   0.800 ≦ 1.000 ", "05   10.000 ≧   1.234", "06  押込み", "07   Ra =  1500.0",
                                    "08    ≧ R =1200.500", "09  安全率", "10   3.124 ≧ 2.500 ",
                                    "16  地震時（港内側から作用）", "17   圧縮 ", "18   0.800 ≦ 1.000 ",
                                    "21   10.000 ≧   1.234", "22  押込み", "23   Ra =  1500.0", "24    ≧ R =1200.500",
                                    "25  安全率", "26   3.124 ≧ 2.500 "}) + no_checks_tail + crlf({"$E"}));
}

// The checks of the report after the cases: one row each with its
// governing case, value, limit, ratio, verdict and the page it stands on,
// then the count of the OUT verdicts and the pages of each failed check
// (the connection fixture's sigma_ch 10.06 against 7.20 N/mm2 on three
// pages: 10.06 / 7.20 = 1.397). The report here: CW_01AAA on page 1,
// CW_19KFK from page 2, its lines 4 and 6 the values of the templates its
// lines 3 and 5 place each on a new page (pages 2 and 3); CW_20CWD is not
// in the folder, so its row names the document.
TEST_F(Tqrrlt, ChecksAreListedWithTheOverallVerdict) {
    put("BLANK00.PFM", "BLANK00.PFM\r\n1\r\n$00^^^^^^^^^^\r\n");
    put("CW_01AAA.PDT", "AAA\r\n  24   5   7   9   3  58  SAMPLE\r\n$1  BLANK00.PFM\r\n$E\r\n");
    put("CW_19KFK.PDT", "KFK\r\n  24   5   7   9   3  58  SAMPLE\r\n$1  BLANK00.PFM\r\n00  OUT\r\n"
                        "$1  BLANK00.PFM\r\n00  OUT\r\n$E\r\n");
    // The first check says how its page prints it: in N/mm2 to two
    // decimals, as "σch = 10.06 ＞ σca = 7.20". The second is of a file
    // that does not: its digits follow its size and its unit is not known.
    const std::string checks = "2\r\n"
                               "杭頭 水平支圧応力度\tN/mm$U2$Z\t2\t2\r\n"
                               "H.H.W.L 波の山 後杭\r\n"
                               "0 0 16 3 10.060000 7.200000 1.397222 CW_19KFK:6 CW_19KFK:6 CW_19KFK:4\r\n"
                               "ｶｰﾃﾝｳｫｰﾙ ひび割れ幅\r\n"
                               "海側\r\n"
                               "1 0 2 0 0.000256 0.035000 0.007314 CW_20CWD:30\r\n";
    const std::string got = summary(kekka(1, {}, -1, checks));
    EXPECT_EQ(got, doc_head + crlf({"$R   4", "$0  CW_KEK04.PFM", "$0  CW_KEK05.PFM", "$H  CW_KEK05.PFM",
                                    "$0  CW_KEK06.PFM", "00  杭頭 水平支圧応力度", "01  H.H.W.L 波の山 後杭",
                                    "02  10.06", "03  7.20", "04  1.397", "05  OUT", "06  P.3", "07  N/mm$U2$Z",
                                    "$0  CW_KEK06.PFM", "00  ｶｰﾃﾝｳｫｰﾙ ひび割れ幅", "01  海側", "02  0.00026",
                                    "03   0.0350", "04  0.007", "05  OK", "06  CW_20CWD", "07  -", "$H",
                                    "$0  CW_KEK07.PFM",
                                    "00  総合判定 : OUT（1 項目 3 箇所が OUT）", "$0  CW_KEK08.PFM",
                                    "00  OUT  杭頭 水平支圧応力度 : P.3, P.2", "$E"}));
    // A place whose line is no number is damage, named with its line.
    put("CW_KEKKA.DAT", kekka(1, {}, -1, "1\r\nx\r\n-\r\n1 0 1 0 1.0 2.0 0.5 CW_19KFK:4a\r\n"));
    const auto bad = folder.run("tqrrlt");
    EXPECT_EQ(bad.exit_code, 1);
    EXPECT_NE(bad.err.find(u8s(u8"行目の記載箇所 \"CW_19KFK:4a\" が正しくありません")), std::string::npos) << bad.err;
    const std::string ok = "1\r\n上部工の剛体条件\r\n-\r\n1 1 1 0 38.230102 1.333333 0.034877 CW_31GTC\r\n";
    EXPECT_NE(summary(kekka(1, {}, -1, ok)).find("00  総合判定 : OK（1 項目 1 箇所の検討がすべて OK）\r\n"),
              std::string::npos);
}

// The notes after the checks: a topic heading once over the lines of its
// notes, each with the page that prints it (CW_12KRK's lines 4 and 6 stand
// on pages 2 and 3, after CW_01AAA's page 1), or its document where the
// report has no such document.
TEST_F(Tqrrlt, NotesAreListedUnderTheChecksWithTheirPages) {
    put("BLANK00.PFM", "BLANK00.PFM\r\n1\r\n$00^^^^^^^^^^\r\n");
    put("CW_01AAA.PDT", "AAA\r\n  24   5   7   9   3  58  SAMPLE\r\n$1  BLANK00.PFM\r\n$E\r\n");
    put("CW_12KRK.PDT", "KRK\r\n  24   5   7   9   3  58  SAMPLE\r\n$1  BLANK00.PFM\r\n00  ※後杭\r\n"
                        "$1  BLANK00.PFM\r\n00  ※前杭\r\n$E\r\n");
    const std::string topic = "※ 道路橋示方書の圧縮部材の細長比の上限 120 を超える断面 (判定に含めない)";
    // LIMIT2's rear pile: l/r 143.057 with the digits of its page's table
    // and note, an exact half (120.0625) away from zero; a limit with
    // decimals keeps its tenth.
    const std::string notes = "3\r\n" + topic + "\r\n後杭 l/r\r\n143.057000 120.000000 CW_12KRK:4\r\n" + topic +
                              "\r\n前杭(継手より下) l/r\r\n120.062500 120.000000 CW_12KRK:6\r\n" +
                              "※ 別の注記\r\n鋼管矢板 x\r\n2.000000 1.500000 CW_14YYY:30\r\n";
    EXPECT_EQ(summary(kekka(1, {}, -1, no_checks, notes)),
              doc_head + no_checks_tail +
                  crlf({"$R   3", "$0  CW_KEK08.PFM", "00  " + topic, "$0  CW_KEK08.PFM",
                        "00      後杭 l/r = 143.057 > 120 : P.2", "$0  CW_KEK08.PFM",
                        "00      前杭(継手より下) l/r = 120.063 > 120 : P.3", "$R   2", "$0  CW_KEK08.PFM",
                        "00  ※ 別の注記", "$0  CW_KEK08.PFM", "00      鋼管矢板 x = 2.000 > 1.5 : CW_14YYY", "$E"}));
}

// A note's limit prints with the decimals that carry it: the port
// standard's 0.03 mm/year of the sea-bed mud, not "0.0"; 0.3 keeps its
// tenth, below which the rate typed prints "<".
TEST_F(Tqrrlt, NoteLimitKeepsTheDigitsOfAStandardsRate) {
    const std::string topic = "※ 防食なしの腐食速度が港湾基準の標準値を下回る (判定に含めない)";
    const std::string notes = "2\r\n" + topic + "\r\n鋼管矢板 -5.000～-22.000 腐食速度 (mm/年)\r\n" +
                              "0.020000 0.030000 CW_14YYY\r\n" + topic +
                              "\r\n鋼管矢板 +2.500～-1.000 腐食速度 (mm/年)\r\n0.120000 0.300000 CW_14YYY\r\n";
    EXPECT_EQ(summary(kekka(1, {}, -1, no_checks, notes)),
              doc_head + no_checks_tail +
                  crlf({"$R   3", "$0  CW_KEK08.PFM", "00  " + topic, "$0  CW_KEK08.PFM",
                        "00      鋼管矢板 -5.000～-22.000 腐食速度 (mm/年) = 0.020 < 0.03 : CW_14YYY",
                        "$0  CW_KEK08.PFM",
                        "00      鋼管矢板 +2.500～-1.000 腐食速度 (mm/年) = 0.120 < 0.3 : CW_14YYY", "$E"}));
}

// A check whose page's digits the file gives prints its value and limit
// with them, its unit beside them, and a ratio worked from the row as
// printed, so that the row recomputes from itself.
TEST_F(Tqrrlt, RowsPrintWithTheirPagesDigitsAndUnits) {
    struct {
        const char* what;
        const char* name_line;
        const char* values_line;
        std::vector<std::string> row;  // slots 02, 03, 04 and 07 of the row
    } cases[] = {
        // hand: 0.10 / 1.0 = 0.100 (the file's 0.098 is of the unrounded value)
        {"a punching ratio printed to two decimals against 1.0", "A\t-\t2\t1",
         "1 0 1 0 0.098000 1.000000 0.098000 CW_19KFK", {"02  0.10", "03  1.0", "04  0.100", "07  -"}},
        // a life of 5.722 x 10^9 cycles against 2.0 x 10^6, given in 10^6
        // cycles, in the page's form; hand: 2.0 / 5722 = 0.00035
        {"a fatigue life in 10^6 cycles", "B\t回\te3\te1", "1 1 1 0 5722.000000 2.000000 0.000350 CW_20CWD",
         {"02  5.722E9", "03  2.0E6", "04  0.000", "07  回"}},
        // 2.362 x 10^14 cycles: beyond the file's bound of counts, 10^12
        // cycles, at which the writer puts it (an older run wrote the life)
        {"a life beyond the bound of counts", "B\t回\te3\te1", "1 1 1 0 236200000.000000 2.000000 0.000000 CW_20CWD",
         {"02  > 10$U12$Z", "03  2.0E6", "04  0.000", "07  回"}},
        {"a life at the bound of counts", "B\t回\te3\te1", "1 1 1 0 1000000.000000 2.000000 0.000002 CW_20CWD",
         {"02  > 10$U12$Z", "03  2.0E6", "04  0.000", "07  回"}},
        // hand: 18.25 at one decimal is 18.3 (half away from zero), 18.3 / 100.0 = 0.183
        {"an exact half of the page's last decimal", "C\tkN\t1\t1", "1 0 1 0 18.250000 100.000000 0.182500 CW_15SIJ",
         {"02  18.3", "03  100.0", "04  0.183", "07  kN"}},
        // a limit printed 0 leaves no quotient: the file's ratio stands
        {"a limit that prints as zero", "D\tm\t3\t3", "0 0 1 1 1.000000 0.000400 12.500000 CW_16NIR",
         {"02  1.000", "03  0.000", "04  12.50", "07  m"}},
    };
    for (const auto& c : cases) {
        const std::string checks = std::string("1\r\n") + c.name_line + "\r\n-\r\n" + c.values_line + "\r\n";
        const std::string got = summary(kekka(1, {}, -1, checks));
        for (const std::string& line : c.row)
            EXPECT_NE(got.find("\r\n" + line + "\r\n"), std::string::npos) << c.what << ": " << line << "\n" << got;
    }
}

// The bytes with the first occurrence of `from` replaced by `to`.
std::string swap_first(std::string bytes, const std::string& from, const std::string& to) {
    const size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? bytes : bytes.replace(at, from.size(), to);
}

TEST_F(Tqrrlt, FatalStops) {
    const std::string one_case = kekka(1, {{"H.W.L", 1.5, 0, 1, 5.0, {pass}}});
    const std::string one_case_only = kekka_cases(1, {{"H.W.L", 1.5, 0, 1, 5.0, {pass}}});
    struct {
        const char* what;
        const char* remove;
        std::string kekka_dat;
        const char8_t* message;
    } cases[] = {
        {"no CAL_DATA", "CAL_DATA", kekka(1, {}), u8"error\n報告書作成用ファイル(CAL_DATA)が見つかりません。\n"},
        {"no TIMEDATE", "TIMEDATE", kekka(1, {}), u8"error\n報告書作成用ファイル(TIMEDATE)が見つかりません。\n"},
        {"no result-case file", "CW_KEKKA.DAT", "", u8"error\n報告書作成用ファイル(CW_KEKKA.DAT)が見つかりません。\n"},
        // What a writer that stopped before its first line leaves.
        {"empty result-case file", nullptr, "", u8"error\n結果ファイル(CW_KEKKA.DAT)が空です。\n"},
        {"comment lines only", nullptr, "$ cases\r\n$\r\n", u8"error\n結果ファイル(CW_KEKKA.DAT)が空です。\n"},
        {"blank head line", nullptr, "\r\n", u8"error\n結果ファイル(CW_KEKKA.DAT)が空です。\n"},
        {"three pile rows", nullptr, kekka(3, {{"H.W.L", 1.5, 0, 1, 5.0, {pass, pass, pass}}}),
         u8"error\n結果ファイル(CW_KEKKA.DAT)の杭列数(3)が範囲外です。\n"},
        {"no pile row", nullptr, kekka(0, {{"H.W.L", 1.5, 0, 1, 5.0, {}}}),
         u8"error\n結果ファイル(CW_KEKKA.DAT)の杭列数(0)が範囲外です。\n"},
        {"negative count", nullptr, kekka(1, {}, 0).replace(0, 1, "-2"),
         u8"error\n結果ファイル(CW_KEKKA.DAT)のケース数(-2)が範囲外です。\n"},
        {"unclosed quote", nullptr, "'1 1 5.0 10.0\r\n", u8"error\n対応する ' がない !!!\n"},
        // A value the report generator never writes is damage, not 0 (an
        // empty file is the "empty" case above).
        {"text for a count", nullptr, kekka(1, {}).replace(0, 1, "abc"),
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 1 行目の 1 番目の値 \"abc\" が正しくありません。\n"},
        {"head line cut", nullptr, "1 1 5.0\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 1 行目の 4 番目の値がありません。\n"},
        {"infinite stress", nullptr, swap_first(one_case, "0 0.800000", "0 inf"),
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 5 行目の 2 番目の値 \"inf\" が正しくありません。\n"},
        {"hexadecimal level", nullptr, swap_first(one_case, "1.500000 0 1", "0x1F 0 1"),
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 4 行目の 1 番目の値 \"0x1F\" が正しくありません。\n"},
        {"case cut inside", nullptr, one_case.substr(0, one_case.find("0 0.800000")),
         u8"error\n結果ファイル(CW_KEKKA.DAT)が途中で終わっています。\n"},
        // The report generator writes its count of cases and nothing after
        // them: a line after the last case (a line written twice, text
        // appended) shows the cases were not read from their own lines.
        {"last line written twice", nullptr, one_case + one_case.substr(one_case.rfind("\r\n", one_case.size() - 3) + 2),
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 11 行目が注記数 0 の最後の注記より後にあります。\n"},
        {"text appended", nullptr, one_case + "abc\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 11 行目が注記数 0 の最後の注記より後にあります。\n"},
        // Every line the generator writes ends: the pile weight "50.000000"
        // cut to "50.0000" would still read as a number.
        {"cut in the last number", nullptr, one_case_only.substr(0, one_case_only.size() - 4),
         u8"error\n結果ファイル(CW_KEKKA.DAT)が途中で終わっています。8 行目に行の終わりがありません。\n"},
        // A file cut before a case, or without the list of checks after its
        // cases, is what a stopped writer leaves: a summary of it would pass
        // what was never read.
        {"shorter than its count", nullptr, kekka_cases(1, {{"H.W.L", 1.5, 0, 1, 5.0, {pass}}}, 3),
         u8"error\n結果ファイル(CW_KEKKA.DAT)はケース2の前で終わっています。\n"},
        // The list's count line then stands where case 2 begins.
        {"shorter than its count, with the list", nullptr, kekka(1, {{"H.W.L", 1.5, 0, 1, 5.0, {pass}}}, 3),
         u8"error\n結果ファイル(CW_KEKKA.DAT)が途中で終わっています。\n"},
        {"no list of checks", nullptr, one_case_only,
         u8"error\n結果ファイル(CW_KEKKA.DAT)に検討項目の判定がありません。\n"},
        {"a check OK over failed verdicts", nullptr,
         one_case_only + "1\r\nA\r\n-\r\n1 0 3 1 1.2 1.0 1.2 CW_19KFK CW_19KFK\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 12 行目の判定が正しくありません。\n"},
        {"checks cut", nullptr, one_case_only + "2\r\nA\r\n-\r\n1 0 3 0 0.2 1.0 0.2 CW_19KFK\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)が途中で終わっています。\n"},
        // The notes: a count, then three lines each, and nothing after the
        // place of a note. Their count is always written: a file that ends
        // after its checks was cut and would drop the notes unseen.
        {"no count of notes", nullptr, one_case_only + "0\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)に注記の数がありません。\n"},
        {"notes beyond their room", nullptr, one_case_only + "0\r\n101\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の注記数(101)が範囲外です。\n"},
        {"notes cut", nullptr, one_case_only + "0\r\n1\r\n※ x\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)が途中で終わっています。\n"},
        {"a note without its place", nullptr, one_case_only + "0\r\n1\r\n※ x\r\ny\r\n130.0 120.0\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 13 行目の 3 番目の値がありません。\n"},
        {"a note with two places", nullptr, one_case_only + "0\r\n1\r\n※ x\r\ny\r\n130.0 120.0 - CW_12KRK:7\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 13 行目の記載箇所の後に \"CW_12KRK:7\" があります。\n"},
        {"a note within its limit", nullptr, one_case_only + "0\r\n1\r\n※ x\r\ny\r\n120.0 120.0 CW_12KRK:7\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 13 行目の注記の値が上限を超えていません。\n"},
        {"a note's value no number", nullptr, one_case_only + "0\r\n1\r\n※ x\r\ny\r\nnan 120.0 CW_12KRK:7\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 13 行目の 1 番目の値 \"nan\" が正しくありません。\n"},
        {"a topic longer than its room", nullptr, one_case_only + "0\r\n1\r\n" + std::string(KEKKA_NOTE_TOPIC_ROOM + 1, 'y') + "\r\ny\r\n130.0 120.0 -\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 11 行目が長すぎます。\n"},
        // A text line read where the file has another kind: the name and
        // place lines of a check swapped (the place would print the name's
        // tabs and digits), a note's topic with a byte CP932 does not hold,
        // a note's subject with a tab.
        {"name and place swapped", nullptr, one_case_only + "1\r\n-\r\nA\tkN\t3\t1\r\n1 0 1 0 0.2 1.0 0.2 CW_19KFK\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 11 行目の検討項目の照査箇所が正しくありません。\n"},
        {"a free byte in a note's topic", nullptr, one_case_only + "0\r\n1\r\n\x80" "x\r\ny\r\n130.0 120.0 -\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 11 行目の注記の見出しが正しくありません。\n"},
        {"a tab in a note's subject", nullptr, one_case_only + "0\r\n1\r\n※ x\r\ny\tz\r\n130.0 120.0 -\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 12 行目の注記の対象が正しくありません。\n"},
        // The unit and decimals after the name are the report's own: three
        // fields, a unit without blanks, decimals 0 to 6.
        {"decimals beyond six", nullptr, one_case_only + "1\r\nA\tkN\t7\t1\r\n-\r\n1 0 1 0 0.2 1.0 0.2 CW_19KFK\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 10 行目の単位と桁数が正しくありません。\n"},
        {"decimals missing", nullptr, one_case_only + "1\r\nA\tkN\t3\r\n-\r\n1 0 1 0 0.2 1.0 0.2 CW_19KFK\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 10 行目の単位と桁数が正しくありません。\n"},
        {"a count of cycles against a plain limit", nullptr,
         one_case_only + "1\r\nA\t回\te3\t1\r\n-\r\n1 1 1 0 5.0 2.0 0.4 CW_19KFK\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 10 行目の単位と桁数が正しくありません。\n"},
        {"empty unit", nullptr, one_case_only + "1\r\nA\t\t3\t1\r\n-\r\n1 0 1 0 0.2 1.0 0.2 CW_19KFK\r\n",
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 10 行目の単位と桁数が正しくありません。\n"},
        {"stress ratio beyond any calculation", nullptr, swap_first(one_case, "0 0.800000", "0 1e20"),
         u8"error\n結果ファイル(CW_KEKKA.DAT)の 5 行目の 2 番目の値 \"1e20\" が範囲外です（絶対値 1e+12 以下）。\n"},
    };
    for (const auto& c : cases) {
        put("CAL_DATA", "SAMPLE\r\n");
        put("TIMEDATE", "24/05/07\r\n09:03:58\r\n");
        put("CW_KEKKA.DAT", c.kekka_dat);
        if (c.remove) std::remove(folder.file(c.remove).c_str());
        std::remove(folder.file("CW_32KEK.PDT").c_str());
        auto r = folder.run("tqrrlt");
        EXPECT_EQ(r.exit_code, 1) << c.what;
        EXPECT_EQ(r.err, u8s(c.message)) << c.what;
        EXPECT_FALSE(tqr::test::exists(folder.file("CW_32KEK.PDT"))) << c.what;
    }
}

}  // namespace
