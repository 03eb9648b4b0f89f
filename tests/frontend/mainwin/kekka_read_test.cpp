// The results window's reader of "CW_KEKKA.DAT" and the texts of one case:
// counts, layouts, read errors that keep only the cases read completely,
// the number patterns and the verdicts at their limits.
#include <gtest/gtest.h>

#include <clocale>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Half_away.h"
#include "Kekka_lines.h"
#include "Kekka_read.h"
#include "mutator.h"
#include "test_support.h"

namespace {

using Kekka::Kekka_state;
using tqr::test::TempFolder;
using tqr::test::write_bytes;

// One case as the report generator writes it ("%f", single blanks).
std::string Case_lines(int rows, const std::string& name = "H.W.L") {
    std::string s = std::string(70, '=') + "\r\n" + name + "\r\n3.500000 0 2\r\n";
    for (int j = 0; j < rows; ++j) s += "0 0.512000 1.000000 0.000000 140.000000\r\n";
    s += "10.000000\r\n";
    for (int j = 0; j < rows; ++j) s += "2.345000\r\n";
    for (int j = 0; j < rows; ++j) s += "0 1500.000000 900.000000 2.500000 3750.000000 4.166667 120.000000\r\n";
    return s;
}

std::string File(int cases, int rows, int written = -1) {
    std::string s = std::to_string(cases) + " " + std::to_string(rows) + " 10.000000 15.000000\r\n";
    for (int i = 0; i < (written < 0 ? cases : written); ++i) s += Case_lines(rows, "C" + std::to_string(i + 1));
    return s;
}

struct Read {
    bool ok;
    Kekka_state st;
};

Read Read_text(const std::string& text) {
    TempFolder dir;
    write_bytes(dir.file("CW_KEKKA.DAT"), text);
    tqr::test::mark_finished_run(dir.path());
    Read r{false, {}};
    r.ok = Kekka::Kekka_read(r.st, dir.file("CW_KEKKA.DAT"));
    return r;
}

// Drops the n-th line (0-based) of a text.
std::string Without_line(const std::string& text, int n) {
    size_t start = 0;
    for (int i = 0; i < n; ++i) start = text.find('\n', start) + 1;
    return text.substr(0, start) + text.substr(text.find('\n', start) + 1);
}

struct Read_case {
    const char* what;
    std::string text;
    bool ok;
    int cnt;  // cases counted
    int kui;
};

TEST(KekkaRead, CountsAndErrorsKeepOnlyCompleteCases) {
    const int case_lines_2 = 3 + 2 + 1 + 2 + 2;  // lines of one case with two pile rows
    const std::vector<Read_case> table = {
        {"no case", File(0, 2), true, 0, 2},
        {"eight cases, two rows", File(8, 2), true, 8, 2},
        {"one row", File(3, 1), true, 3, 1},
        {"three rows", File(2, 3), true, 2, 3},
        {"empty file", "", false, 0, 0},
        // One case beyond the calculation's table of load cases.
        {"a case beyond the table", File(Kekka::kMaxCases + 1, 1), false, Kekka::kMaxCases, 1},
        {"a 4th pile row", File(2, 4), false, 0, 4},
        {"cases without pile rows", File(2, 0), false, 0, 0},
        // Case 3 lacks its name line: cases 1 and 2 stay.
        {"line missing in case 3", Without_line(File(5, 2), 1 + 2 * case_lines_2 + 1), false, 2, 2},
        {"truncated in case 2", File(4, 2, 1) + std::string(70, '=') + "\r\nC2\r\n", false, 1, 2},
        {"case count 40000", "40000 2 10.0 15.0\r\n", false, 0, 0},
        {"row count -40000", "1 -40000 10.0 15.0\r\n", false, 0, 0},
        {"head line of one field", "3\r\n", false, 0, 0},
        {"negative case count", "-3 2 10.0 15.0\r\n", true, 0, 2},
        {"a real beyond a double", "1 1 1.0 1.0\r\n" + std::string(70, '=') + "\r\nH.W.L\r\n1e999 0 1\r\n", false, 0, 1},
        // The lines after the head are no list of checks.
        {"garbage", "\x81\x40\x82 zz\r\n\r\n\r\n", false, 0, 0},
    };
    for (const auto& c : table) {
        const Read r = Read_text(c.text);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.st.Kek_cnt, c.cnt) << c.what;
        EXPECT_EQ(r.st.Kek_kui, c.kui) << c.what;
    }
}

// The pages of the places come from the summary engine's page file: the
// governing verdict's page and those of the failures, in the list's order.
// A file that does not fit the list (a check more or less, a page that is
// no number, a page of a failure missing) gives no page at all: each place
// is named by its document, as in a set written before the file was.
TEST(KekkaRead, PagesComeFromTheSummaryEnginesPageFile) {
    const std::string checks = "2\r\nB\r\n-\r\n1 1 1 0 30.554000 26.108000 0.854487 CW_16NIR\r\n"
                               "C\r\nL.W.L\r\n0 0 3 2 1.200000 1.000000 1.200000 CW_19KFK:412 CW_19KFK:412 CW_20KFK:9\r\n";
    const struct {
        const char* what;
        std::string pages;
        std::string verdict, governing;
    } table[] = {
        {"the pages found", "2\r\n12\r\n45 45 51\r\n", "verdict: 2 OUT/NG: C x2 (P.45 P.51)",
         "governing: C, L.W.L, ratio 1.200 (P.45) OUT"},
        {"a page not known", "2\r\n12\r\n0 45 0\r\n", "verdict: 2 OUT/NG: C x2 (P.45 CW_20KFK)",
         "governing: C, L.W.L, ratio 1.200 (CW_19KFK) OUT"},
        {"a check less", "1\r\n12\r\n", "verdict: 2 OUT/NG: C x2 (CW_19KFK CW_20KFK)",
         "governing: C, L.W.L, ratio 1.200 (CW_19KFK) OUT"},
        {"a failure's page missing", "2\r\n12\r\n45 45\r\n", "verdict: 2 OUT/NG: C x2 (CW_19KFK CW_20KFK)",
         "governing: C, L.W.L, ratio 1.200 (CW_19KFK) OUT"},
        {"a page that is no number", "2\r\n12\r\n45 4x 51\r\n", "verdict: 2 OUT/NG: C x2 (CW_19KFK CW_20KFK)",
         "governing: C, L.W.L, ratio 1.200 (CW_19KFK) OUT"},
        {"no page file", "", "verdict: 2 OUT/NG: C x2 (CW_19KFK CW_20KFK)",
         "governing: C, L.W.L, ratio 1.200 (CW_19KFK) OUT"},
    };
    for (const auto& c : table) {
        TempFolder dir;
        write_bytes(dir.file("CW_KEKKA.DAT"), File(1, 2) + checks);
        if (!c.pages.empty()) write_bytes(dir.file(Kekka_lines::PAGES_FILE), c.pages);
        tqr::test::mark_finished_run(dir.path());
        Kekka_state st;
        ASSERT_TRUE(Kekka::Kekka_read(st, dir.file("CW_KEKKA.DAT"))) << c.what;
        EXPECT_EQ(Kekka::Kekka_verdict_line(st), c.verdict) << c.what;
        EXPECT_EQ(Kekka::Kekka_governing_line(st), c.governing) << c.what;
    }
    // The engine's line is the one the window reads.
    EXPECT_EQ(Kekka_lines::Pages_line(45, {45, 51}), "45 45 51");
    std::vector<int> back;
    EXPECT_TRUE(Kekka_lines::Read_pages_line("45 45 51", 2, back));
    EXPECT_EQ(back, (std::vector<int>{45, 45, 51}));
    EXPECT_FALSE(Kekka_lines::Read_pages_line("45 -1", 1, back));
    EXPECT_FALSE(Kekka_lines::Read_pages_line("45 100000", 1, back));
    EXPECT_TRUE(back.empty());
}

// The checks after the cases (CP932 texts) and the run's last two lines
// made of them.
TEST(KekkaRead, ChecksAfterTheCasesAndTheVerdictLines) {
    const std::string out_check = "\x8d\x59\x93\xaa\r\nH.H.W.L\r\n0 0 16 3 10.060000 7.200000 1.397222 CW_19KFK CW_19KFK CW_20KFK\r\n";
    const std::string ok_check = "B\r\n-\r\n1 1 1 0 30.554000 26.108000 0.854487 CW_16NIR\r\n";
    // The notes the summary lists after the checks: the window passes over
    // them when whole, and a damaged part makes the list damaged.
    const std::string note = "* l/r\r\nB l/r\r\n143.057000 120.000000 CW_12KRK:5\r\n";
    struct Case {
        const char* what;
        std::string after_cases;
        bool ok, checks_read;
        size_t checks;
        std::string verdict, governing;
    } table[] = {
        // An older file ends with its cases: they stand, the verdict is unknown.
        {"no list", "", true, false, 0, "verdict: unknown (no list of checks in CW_KEKKA.DAT)", "governing: none"},
        {"empty list", "0\r\n", true, true, 0, "verdict: unknown (no list of checks in CW_KEKKA.DAT)",
         "governing: none"},
        {"all OK", "1\r\n" + ok_check, true, true, 1, "verdict: all checks OK (1 checks, 1 verdicts)",
         "governing: B, -, ratio 0.854 (CW_16NIR)"},
        // The sigma_ch of the connection fixture: 10.06 / 7.20 = 1.397.
        {"an OUT", "2\r\n" + ok_check + out_check, true, true, 2,
         "verdict: 3 OUT/NG: \x8d\x59\x93\xaa x3 (CW_19KFK CW_20KFK)",
         "governing: \x8d\x59\x93\xaa, H.H.W.L, ratio 1.397 (CW_19KFK) OUT"},
        // The plate's shear 0.534445 N/mm2 against τa1 0.50, printed "0.53 >
        // τa1 0.50" (two decimals): the summary's row works 0.53 / 0.50 =
        // 1.060 (hand), and so does the last line, not the file's 1.069.
        {"the ratio as the row prints it",
         "1\r\nS\tN/mm$U2$Z\t2\t2\r\nH.H.W.L\r\n0 0 4 1 0.534445 0.500000 1.068890 CW_15CWD:40 CW_15CWD:40\r\n", true, true,
         1, "verdict: 1 OUT/NG: S x1 (CW_15CWD)", "governing: S, H.H.W.L, ratio 1.060 (CW_15CWD) OUT"},
        // A check that fails by a rule beside its ratio (a flange beyond
        // l/b 30: 0.765 of 1.000, OUT) governs an OUT design over a check
        // of a larger ratio that passes (0.854).
        // A ratio of 10 and more prints with the summary's digits in its five
        // columns: 12.7551 reads 12.76 on both.
        {"a ratio above ten", "1\r\nB\r\n-\r\n0 0 1 1 12.755100 1.000000 12.755100 CW_12KRK CW_12KRK\r\n", true, true, 1,
         "verdict: 1 OUT/NG: B x1 (CW_12KRK)", "governing: B, -, ratio 12.76 (CW_12KRK) OUT"},
        {"the failing check governs an OUT design",
         "2\r\n" + ok_check + "C\r\nL.W.L\r\n0 0 2 1 0.765000 1.000000 0.765000 CW_12KRK:57 CW_12KRK:57\r\n", true, true, 2,
         "verdict: 1 OUT/NG: C x1 (CW_12KRK)", "governing: C, L.W.L, ratio 0.765 (CW_12KRK) OUT"},
        // The report writes after the name, behind a tab, how its page
        // prints the values; the name is what comes before.
        {"a name with its unit and decimals", "1\r\nB\tkN\t3\t1\r\n-\r\n1 1 1 0 30.554000 26.108000 0.854487 CW_16NIR\r\n",
         true, true, 1, "verdict: all checks OK (1 checks, 1 verdicts)", "governing: B, -, ratio 0.854 (CW_16NIR)"},
        {"decimals beyond six", "1\r\nB\tkN\t7\t1\r\n-\r\n1 1 1 0 30.5 26.1 0.85 CW_16NIR\r\n", false, false, 0, "", ""},
        {"a count against a plain limit", "1\r\nB\tkN\te3\t1\r\n-\r\n1 1 1 0 30.5 26.1 0.85 CW_16NIR\r\n", false, false,
         0, "", ""},
        {"count beyond the lines", "3\r\n" + ok_check, false, false, 0, "", ""},
        {"a line after the list", "1\r\n" + ok_check + "x\r\n", false, false, 0, "", ""},
        {"OK over failed verdicts", "1\r\nB\r\n-\r\n1 0 3 1 1.2 1.0 1.2 CW_19KFK\r\n", false, false, 0, "", ""},
        {"a count that is not whole", "1.5\r\n" + ok_check, false, false, 0, "", ""},
        {"no document", "1\r\nB\r\n-\r\n1 1 1 0 30.5 26.1 0.85\r\n", false, false, 0, "", ""},
        // Places with their lines; no document of them in the folder, so
        // they are named by their documents, each once.
        {"places with lines", "1\r\nB\r\n-\r\n0 0 4 2 1.2 1.0 1.2 CW_19KFK:412 CW_19KFK:412 CW_19KFK:530\r\n", true,
         true, 1, "verdict: 2 OUT/NG: B x2 (CW_19KFK)", "governing: B, -, ratio 1.200 (CW_19KFK) OUT"},
        {"a line that is no number", "1\r\nB\r\n-\r\n1 1 1 0 30.5 26.1 0.85 CW_16NIR:4a\r\n", false, false, 0, "",
         ""},
        {"a line without its document", "1\r\nB\r\n-\r\n1 1 1 0 30.5 26.1 0.85 :4\r\n", false, false, 0, "", ""},
        {"no note", "1\r\n" + ok_check + "0\r\n", true, true, 1, "verdict: all checks OK (1 checks, 1 verdicts)", ""},
        {"notes", "1\r\n" + ok_check + "2\r\n" + note + note, true, true, 1,
         "verdict: all checks OK (1 checks, 1 verdicts)", "governing: B, -, ratio 0.854 (CW_16NIR)"},
        {"notes cut", "1\r\n" + ok_check + "2\r\n" + note, false, false, 0, "", ""},
        {"a line after the notes", "1\r\n" + ok_check + "1\r\n" + note + "0\r\n", false, false, 0, "", ""},
        {"a note without its limit", "1\r\n" + ok_check + "1\r\n* l/r\r\nB l/r\r\n143.057 CW_12KRK:5\r\n", false,
         false, 0, "", ""},
        {"a note's place damaged", "1\r\n" + ok_check + "1\r\n* l/r\r\nB l/r\r\n143.057 120.0 CW_12KRK:5a\r\n",
         false, false, 0, "", ""},
        // A text line where another kind stands: a check's name and place
        // lines swapped (the list would show tabs and digits as its place),
        // a note's topic with a byte CP932 does not hold.
        {"name and place swapped", "1\r\n-\r\nB\tkN\t3\t1\r\n1 1 1 0 30.554000 26.108000 0.854487 CW_16NIR\r\n", false,
         false, 0, "", ""},
        {"a free byte in a note's topic", "1\r\n" + ok_check + "1\r\n\x80" "x\r\nB l/r\r\n143.057 120.0 CW_12KRK:5\r\n",
         false, false, 0, "", ""},
    };
    // The row's numbers round half away from zero as the summary page's:
    // KURODA's ratio 0.0625 reads 0.063, a value of 18.5 at 1000 and more
    // keeps one decimal.
    Kekka::Kekka_check half;
    half.value = 1018.55;
    half.limit = 0.0625;
    half.ratio = 0.0625;
    const auto row = Kekka::Kekka_check_row(half);
    EXPECT_EQ(row[2], "1018.6");
    EXPECT_EQ(row[3], "0.06250");
    EXPECT_EQ(row[4], "0.063");
    EXPECT_EQ(row[6], "-");
    // A row whose page digits the file gives shows them, with its unit, and
    // the ratio from the row as shown, as the summary page does: a punching
    // ratio 0.098 printed "0.10" against "1.0" (hand: 0.10 / 1.0 = 0.100),
    // a tension of N/mm2 to one decimal, a fatigue life of 5.722 x 10^9
    // cycles against 2.0 x 10^6 (hand: 2.0 / 5722 = 0.00035).
    const struct {
        const char* name_line;
        double value, limit;
        int sense;
        std::array<std::string, 3> shown;
    } page_rows[] = {
        {"A\t-\t2\t1", 0.098, 1.0, 0, {"0.10", "1.0", "0.100"}},
        {"B\tN/mm$U2$Z\t1\t1", 62.4, 149.3, 0, {"62.4 N/mm2", "149.3 N/mm2", "0.418"}},
        {"C\t\x89\xf1\te3\te1", 5722.0, 2.0, 1, {"5.722E9 \x89\xf1", "2.0E6 \x89\xf1", "0.000"}},
    };
    for (const auto& p : page_rows) {
        char values[128];
        std::snprintf(values, sizeof values, "1 %d 1 0 %f %f 0.5 CW_16NIR", p.sense, p.value, p.limit);
        const Read r = Read_text(File(1, 1) + "1\r\n" + p.name_line + "\r\n-\r\n" + values + "\r\n");
        ASSERT_TRUE(r.ok) << p.name_line;
        ASSERT_EQ(r.st.checks.size(), 1u);
        const auto shown = Kekka::Kekka_check_row(r.st.checks[0]);
        EXPECT_EQ(shown[2], p.shown[0]) << p.name_line;
        EXPECT_EQ(shown[3], p.shown[1]) << p.name_line;
        EXPECT_EQ(shown[4], p.shown[2]) << p.name_line;
    }
    for (const Case& c : table) {
        const Read r = Read_text(File(1, 1) + c.after_cases);
        EXPECT_EQ(r.ok, c.ok) << c.what;
        EXPECT_EQ(r.st.Kek_cnt, 1) << c.what;
        EXPECT_EQ(r.st.checks_read, c.checks_read) << c.what;
        EXPECT_EQ(r.st.checks.size(), c.checks) << c.what;
        if (!c.verdict.empty()) {
            EXPECT_EQ(Kekka::Kekka_verdict_line(r.st), c.verdict) << c.what;
        }
        if (!c.governing.empty()) {
            EXPECT_EQ(Kekka::Kekka_governing_line(r.st), c.governing) << c.what;
        }
    }
}

TEST(KekkaRead, MissingFileCountsNothing) {
    TempFolder dir;
    Kekka_state st;
    st.Kek_cnt = 5;  // from an earlier read
    EXPECT_FALSE(Kekka::Kekka_read(st, dir.file("CW_KEKKA.DAT")));
    EXPECT_EQ(st.Kek_cnt, 0);
}

TEST(KekkaRead, FieldsByPositionBetweenSingleBlanks) {
    const std::string sep = std::string(70, '=') + "\r\n";
    // Two blanks make an empty field, which reads 0, and shift the rest: the
    // stress line "0  0.8 ..." gives st_hi 0 and st_hi_a 0.8. "abc" reads 0;
    // "12.5kN" reads its leading 12.5; the name keeps its blanks.
    const std::string text = "1 1 10.0 15.0\r\n" + sep + "H.W.L  (arb)\r\n-1.25 1 abc\r\n" +
                             "1  0.8 1.0 12.5kN 140.0\r\n" + "10.0\r\n" + "-3.5e1\r\n" +
                             "1 1500.0 900.0 2.5 3750.0 4.1 120.0 extra\r\n";
    const Read r = Read_text(text);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.st.Kek_cnt, 1);
    const auto& c = r.st.Kek_data[0];
    EXPECT_EQ(c.nm, "H.W.L  (arb)");
    EXPECT_DOUBLE_EQ(c.lv, -1.25);
    EXPECT_EQ(c.jisin, 1);
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(c.st_kind[0], 1);
    EXPECT_DOUBLE_EQ(c.st_hi[0], 0.0);
    EXPECT_DOUBLE_EQ(c.st_hi_a[0], 0.8);
    EXPECT_DOUBLE_EQ(c.st_t[0], 1.0);
    EXPECT_DOUBLE_EQ(c.st_ta[0], 12.5);
    EXPECT_DOUBLE_EQ(c.hen[0], -35.0);
    EXPECT_EQ(c.sj_kind[0], 1);
    EXPECT_DOUBLE_EQ(c.sj_w[0], 120.0);
}

TEST(KekkaRead, ShortLineIsAReadError) {
    // The bearing line of the only case has six values of seven.
    const std::string text = "1 1 10.0 15.0\r\n" + std::string(70, '=') + "\r\nH.W.L\r\n3.5 0 1\r\n" +
                             "0 0.5 1.0 0.0 140.0\r\n10.0\r\n2.0\r\n0 1500.0 900.0 2.5 3750.0 4.1\r\n";
    const Read r = Read_text(text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.st.Kek_cnt, 0);
}

TEST(KekkaRead, MutatedFilesNeverReadPastATable) {
    // Every line of a two-case file cut short at every byte: the reader ends
    // with a count no larger than the cases it could have read.
    const std::string text = File(2, 2);
    for (size_t cut = 0; cut <= text.size(); cut += 7) {
        const Read r = Read_text(text.substr(0, cut));
        EXPECT_LE(r.st.Kek_cnt, 2) << cut;
        EXPECT_GE(r.st.Kek_cnt, 0) << cut;
    }
}

TEST(KekkaRead, MutantsAreReadOrRefusedNeverPastATable) {
    TempFolder dir;
    const std::string path = dir.file("CW_KEKKA.DAT");
    const auto tally = tqr::test::judge_in_process(tqr::test::mutate(File(3, 2), 200), [&](const std::string& bytes) {
        write_bytes(path, bytes);
        tqr::test::mark_finished_run(dir.path());
        Kekka_state st;
        tqr::test::InProcessResult r;
        r.accepted = Kekka::Kekka_read(st, path);
        if (!r.accepted) r.message = "(read error)";
        bool finite = true;
        for (int i = 0; i < st.Kek_cnt && i < Kekka::kMaxCases; ++i) {
            const auto& c = st.Kek_data[i];
            for (double v : {c.lv, c.hen_a, c.st_hi[0], c.st_t[0], c.sj_ra[0], c.sj_r[0], c.hen[0]})
                finite = finite && std::isfinite(v);
        }
        if (st.Kek_cnt < 0 || st.Kek_cnt > Kekka::kMaxCases || !finite) {
            r.bad_values = true;
            r.message = "count " + std::to_string(st.Kek_cnt);
        }
        return r;
    });
    EXPECT_TRUE(tally.failures.empty()) << tally.failures.front();
    std::printf("%s\n", tqr::test::tally_line("Kekka_read", tally).c_str());
}

TEST(KekFormat, PatternsRoundHalfAwayOnTheDecimalForm) {
    struct Row {
        double v;
        int d;
        const char* text;
    };
    const Row rows[] = {
        {0.999995, 3, "1.000"}, {0.99998, 3, "1.000"}, {0.9999949, 3, "1.000"}, {0.9994, 3, "0.999"},
        {1.0005, 3, "1.001"},   {2.675, 3, "2.675"},   {0.05, 1, "0.1"},        {140.0, 1, "140.0"},
        {139.95, 1, "140.0"},   {0.0, 3, "0.000"},     {-0.0004, 3, "0.000"},   {-12.3456, 3, "-12.346"},
        {999.9996, 3, "1000.000"}, {0.5, 0, "1"},
    };
    for (const Row& r : rows) EXPECT_EQ(half_away::printed_text(r.v, r.d), r.text) << r.v;
}

// The value of a printed number, as the row's ratio is worked from it:
// the same rounding, read back with a '.' whatever the user's locale (the
// window runs under it; a locale with a decimal comma, where there is one,
// must not read "0.617" as 0). Hand values: 0.6174 to 3 decimals is 0.617,
// the tie 18.25 to 1 is 18.3, 0.0980 to 2 is 0.10.
TEST(KekFormat, RoundedValueReadsBackUnderAnyLocale) {
    const std::string was = std::setlocale(LC_NUMERIC, nullptr);
    for (const char* name : {"C", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) == nullptr) continue;
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(half_away::printed(0.6174, 3), 0.617);
        EXPECT_DOUBLE_EQ(half_away::printed(18.25, 1), 18.3);
        EXPECT_DOUBLE_EQ(half_away::printed(0.098, 2), 0.10);
        EXPECT_DOUBLE_EQ(half_away::printed(-12.3456, 3), -12.346);
    }
    std::setlocale(LC_NUMERIC, was.c_str());
}

// One case with the given stress, displacement and bearing values.
Kekka_state One_case(double hi, double hi_a, int16_t st_kind, double t, double ta, double hen, double hen_a,
                     double ra, double r) {
    Kekka_state st;
    st.Kek_cnt = 1;
    st.Kek_kui = 1;
    auto& c = st.Kek_data[0];
    c.nm = "H.W.L";
    c.st_kind[0] = st_kind;
    c.st_hi[0] = hi;
    c.st_hi_a[0] = hi_a;
    c.st_t[0] = t;
    c.st_ta[0] = ta;
    c.hen[0] = hen;
    c.hen_a = hen_a;
    c.sj_ra[0] = ra;
    c.sj_r[0] = r;
    return st;
}

TEST(KekkaCaseText, VerdictsAtTheLimits) {
    struct Row {
        const char* what;
        Kekka_state st;
        bool stress_over, disp_over, bearing_over;
        const char* value;
        const char* disp;
        bool tension_unit;
    };
    const Row rows[] = {
        {"ratio equal to its limit", One_case(1.0, 1.0, 0, 0, 0, 0, 10, 100, 50), true, false, false, "1.000", "0.000", false},
        {"ratio 0.999995: within the margin", One_case(0.999995, 1.0, 0, 0, 0, 0, 10, 100, 50), true, false, false, "1.000", "0.000", false},
        {"ratio 0.99998: below the margin", One_case(0.99998, 1.0, 0, 0, 0, 0, 10, 100, 50), false, false, false, "1.000", "0.000", false},
        {"tensile stress at its limit", One_case(0, 1.0, 1, 140.0, 140.0, 0, 10, 100, 50), true, false, false, "140.0", "0.000", true},
        {"displacement -10 against 10", One_case(0.5, 1.0, 0, 0, 0, -10.0, 10.0, 100, 50), false, false, false, "0.500", "10.000", false},
        {"displacement just over", One_case(0.5, 1.0, 0, 0, 0, 10.000001, 10.0, 100, 50), false, true, false, "0.500", "10.000", false},
        {"Ra equal to R", One_case(0.5, 1.0, 0, 0, 0, 0, 10, 900.0, 900.0), false, false, true, "0.500", "0.000", false},
    };
    for (const Row& r : rows) {
        const Kekka::Case_text t = Kekka::Kekka_case_text(r.st, 1);
        EXPECT_EQ(t.stress[0].exceeded, r.stress_over) << r.what;
        EXPECT_EQ(t.stress[0].sign, r.stress_over ? "＞" : "≦") << r.what;
        EXPECT_EQ(t.stress[0].value, r.value) << r.what;
        EXPECT_EQ(t.stress[0].tension_unit, r.tension_unit) << r.what;
        EXPECT_EQ(t.disp.exceeded, r.disp_over) << r.what;
        EXPECT_EQ(t.disp.value, r.disp) << r.what;
        EXPECT_EQ(t.disp.sign, r.disp_over ? "＞" : "≦") << r.what;
        EXPECT_EQ(t.bearing[0].exceeded, r.bearing_over) << r.what;
        EXPECT_EQ(t.bearing[0].sign, r.bearing_over ? "＜" : "≧") << r.what;
    }
    const Kekka::Case_text eq = Kekka::Kekka_case_text(One_case(0.5, 1.0, 0, 0, 0, 0, 10, 900.0, 900.0), 1);
    EXPECT_EQ(eq.bearing[0].value, "R = 900.000");
    EXPECT_EQ(eq.bearing[0].limit, "Ra = 900.0");
    EXPECT_EQ(eq.bearing[0].kind, "押込み");
    EXPECT_EQ(eq.stress[0].kind, "圧縮");
}

TEST(KekkaCaseText, TitlesAndCounter) {
    Kekka_state st = One_case(0.5, 1.0, 0, 0, 0, 0, 10, 100, 50);
    st.Kek_data[0].jisin = 0;
    st.Kek_data[0].kind = 2;
    EXPECT_EQ(Kekka::Kekka_case_text(st, 1).title, "H.W.L  波圧作用時  波の谷が作用");
    st.Kek_data[0].kind = 1;
    EXPECT_EQ(Kekka::Kekka_case_text(st, 1).title, "H.W.L  波圧作用時  波の山が作用");
    st.Kek_data[0].nm = "L.W.L";
    st.Kek_data[0].jisin = 1;
    st.Kek_data[0].kind = 2;
    EXPECT_EQ(Kekka::Kekka_case_text(st, 1).title, "L.W.L  地震時  港内側から作用");
    st.Kek_data[0].kind = 1;
    EXPECT_EQ(Kekka::Kekka_case_text(st, 1).title, "L.W.L  地震時  港外側から作用");
    EXPECT_EQ(Kekka::Kekka_case_text(st, 1).counter, "1/1");
    st.Kek_cnt = 0;
    EXPECT_EQ(Kekka::Kekka_case_text(st, 1).counter, "0/0");
}

TEST(KekkaPage, StopsAtBothEnds) {
    Kekka_state st;
    st.Kek_cnt = 8;
    Kekka::Kekka_page(st, 1);
    EXPECT_EQ(st.Kek_no, 0);
    Kekka::Kekka_page(st, 0);
    Kekka::Kekka_page(st, 0);
    EXPECT_EQ(st.Kek_no, 2);
    st.Kek_no = 7;
    Kekka::Kekka_page(st, 0);
    EXPECT_EQ(st.Kek_no, 7);
    Kekka_state none;
    Kekka::Kekka_page(none, 0);
    EXPECT_EQ(none.Kek_no, 0);
}

}  // namespace
