// The report agrees with itself. Every bundled sample is run once through
// the front end's command-line run; its pages, laid out by the viewer's
// page model, are read back as printed and rechecked as an engineer does
// with a calculator: every printed formula of printed numbers reproduces
// its printed result to its last digit (rounded half away from zero), and
// every printed comparison holds for the printed numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/chapter_harness.h"
#include "support/report_audit.h"
#include "support/sample_reports.h"
#include "tqr_text.h"

namespace {

using report_test::audit_line;

// The least a sample's report prints: every one has its pile and wall pages.
constexpr int MIN_LINES = 500;
constexpr int MIN_FORMULAS = 50;

// For the messages: UTF-8, the column rules of a table row shown as "|".
std::string utf8(std::string cp932) {
    for (char& c : cp932)
        if (c == '\x1f') c = '|';
    return tqr::text::cp932_to_utf8_lossy(cp932);
}

// The auditor itself, on lines whose arithmetic is done by hand.
TEST(ReportAudit, RecomputesPrintedFormulasAndComparisons) {
    struct Case {
        const char* line;
        size_t faults;
        const char* why;
    };
    const Case cases[] = {
        // hand: 2 x (0.404 + 0.404) = 1.616, not 1.658
        {"U = 2・(H + B) = 2 x (0.404 + 0.404) = 1.658", 1, "a result the operands do not give"},
        {"U = 2・(H + B) = 2 x (0.404 + 0.404) = 1.616", 0, "hand: 2 x 0.808"},
        // hand: 0.404 x 0.404 = 0.163216
        {"Ap = 0.404 x 0.404 = 0.172 (m^{2})", 1, "a product the operands do not give"},
        {"Ap = 0.404 x 0.404 = 0.163 (m^{2})", 0, "hand: 0.163216"},
        // hand: 53.025 x -0.250 = -13.25625
        {"53.025 x -0.250 = -13.256", 0, "a negative operand"},
        // hand: 0.549 - 2.800 = -2.251
        {"0.549 - 2.800 = -2.251", 0, "a negative result"},
        {"0.549 - 2.800 = -2.300", 1, "a negative result the operands do not give"},
        {"logR= 7x 0.549-2x 2.800+2x 0.445= -0.867", 0, "hand: 3.843 - 5.600 + 0.890 = -0.867"},
        {"logR= 7x 0.549-2x 2.800+2x 0.445= -0.876", 1, "hand: -0.867, not -0.876"},
        // numbers run into their multiplication signs are read as printed
        {"p_{n} = 0.5x1.03x 9.81x 3.000 = 15.150 (kN/m^{2})", 1, "hand: 0.5 x 1.03 x 9.81 x 3.000 = 15.156"},
        {"p_{n} = 0.5x10.100x 3.000 = 15.150 (kN/m^{2})", 0, "hand: 0.5 x 10.100 x 3.000 = 15.150"},
        // to the last digit: the printed operands give the printed result,
        // rounded half away from zero
        {"1.25 x 3 = 3.75", 0, "hand: 3.75"},
        {"1.25 x 3 = 3.76", 1, "within the operand's rounding, but not what the printed operands give"},
        {"1.25 x 3 = 3.8", 0, "hand: 3.75 at one decimal, half away from zero"},
        {"| σt - σbt | = -1.5 - 17.0 = -18.5", 0, "hand: -18.5"},
        {"0.5 + 18.0 = 18", 1, "hand: 18.5 prints 19, not 18 (half away from zero)"},
        {"0.5 + 18.0 = 19", 0, "hand: 18.5 prints 19"},
        // an exact half at the printed decimals rounds away from zero, never
        // to its even neighbour
        {"1.500 x 24.500 x 0.150 = 5.512", 1, "hand: 5.5125 prints 5.513, not the even 5.512"},
        {"1.500 x 24.500 x 0.150 = 5.513", 0, "hand: 5.5125 half away"},
        {"1.5x10.715 = 16.072", 1, "hand: 16.0725 prints 16.073"},
        {"1.5x10.715 = 16.073", 0, "hand: 16.0725 half away"},
        {"1.500 x 24.500 x 0.151 = 5.548", 1, "hand: 5.549250, no tie"},
        {"300 x 45.00 x 1.00 x 0.172 + (550.0 + 0.0) x 1.658 = 3229.8", 1, "hand: 2322 + 911.9 = 3233.9"},
        {"300 x 45.00 x 1.00 x 0.1717 + (550.0 + 0.0) x 1.658 = 3229.9", 0, "hand: 2317.95 + 911.9 = 3229.85"},
        {"300 x 45.00 x 1.00 x 0.1717 + (550.0 + 0.0) x 1.658 = 3229.8", 1,
         "hand: 3229.85 prints 3229.9, not the even 3229.8"},
        {"300 x 45.00 x 1.00 x 0.1717 + (550.0 + 0.0) x 1.658 = 3229.7", 1, "hand: 3229.85 gives neither 3229.7"},
        // π is itself (KURODA's pipe of 1597.6 mm: U = π x 1.5976 = 5.0190)
        {"U = π・B = π x 1.598 = 5.019 (m)", 1, "hand: 3.14159 x 1.598 = 5.0203"},
        {"U = π・B = π x 1.5976 = 5.019 (m)", 0, "hand: 3.14159 x 1.5976 = 5.0190"},
        {"√(2.000) = 1.414", 0, "hand: 1.41421"},
        {"√2.000 = 1.420", 1, "hand: 1.41421"},
        // powers in superscript: 190 x 10^0.5 / 1000^0.12 = 261.2 (hand, calculator)
        {"190 x 10^{0.5} / 1000^{0.12} = 262.3", 0, "hand: 600.83 / 2.2909 = 262.27"},
        {"190 x 10 0.5 / 1000 0.12 = 262.3", 0, "no formula: numbers side by side"},
        {"1.500 x 10^{7} ＞ 2.0 x 10^{6}", 0, "a life in power-of-ten form"},
        {"引張 278 ＞ 278", 1, "a comparison the printed values contradict"},
        {"引張 278.4 ＞ 277.5", 0, "the same with the decimals that show it"},
        {"δ = 59.060 ＞ 5.000 OUT", 0, "a failed check that is printed truly"},
        {"0.337 ≦ 0.300 OK", 1, "a comparison that does not hold"},
        {"10.000 ≧ 10.000", 0, "a tie against ≧"},
        {"γi・Md/Mud ≦ 1.0", 0, "symbols only"},
        {"L = 12.000 x cos(10.00) = 11.818 m", 0, "a function is not printed arithmetic"},
    };
    for (const Case& c : cases) {
        const auto f = audit_line(c.line);
        EXPECT_EQ(f.size(), c.faults) << utf8(c.line) << " (" << utf8(c.why) << ")" << (f.empty() ? "" : ": " + utf8(f[0]));
    }
}

// Rows of the load-combination table, worked by hand: permanent load x its
// factor + variable load x its factor.
TEST(ReportAudit, RecomputesLoadTableRows) {
    const struct {
        const char* row;
        size_t faults;
        const char* why;
    } cases[] = {
        // hand: 176.378 + 1.20 x 292.883 = 527.8376, which prints 527.838
        {"V \x1f 176.378 \x1f 1.00 \x1f 292.883 \x1f 1.20 \x1f 527.837", 1, "rounded operands, unrounded sum"},
        // hand: 176.3776 + 1.20 x 292.8826 = 527.83672
        {"V \x1f 176.3776 \x1f 1.00 \x1f 292.8826 \x1f 1.20 \x1f 527.837", 0, "the digits it was summed from"},
        // hand: -24.544 + 1.20 x -144.470 = -197.908
        {"後杭 \x1f H \x1f -24.544 \x1f 1.00 \x1f -144.470 \x1f 1.20 \x1f -197.908", 0, "negative loads"},
        // hand: 436.122 + 0 x -292.883 = 436.122, the permanent state
        {"V \x1f 436.122 \x1f 1.00 \x1f -292.883 \x1f 0.00 \x1f 436.122", 0, "the factor 0"},
        {"V \x1f 436.122 \x1f 1.00 \x1f -292.883 \x1f 0.00 \x1f 436.123", 1, "the factor 0, a wrong value"},
        {"永久荷重 \x1f 変動荷重", 0, "the head"},
    };
    for (const auto& c : cases) {
        const auto f = report_test::audit_load_table_row(c.row);
        EXPECT_EQ(f.size(), c.faults) << utf8(c.row) << " (" << utf8(c.why) << ")";
    }
}

// One test per sample, so that the samples' runs share ctest's parallel
// slots instead of queueing in one process.
class ReportAuditSample : public testing::TestWithParam<std::string> {};

TEST_P(ReportAuditSample, EveryPrintedLineHolds) {
    const std::string sample = GetParam();
    std::string failing;
    int lines = 0, formulas = 0;
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    for (size_t i = 0; i < r.lines.size(); ++i) {
        const report_test::PrintedLine& l = r.lines[i];
        ++lines;
        if (l.text.find('=') != std::string::npos) ++formulas;
        for (const std::string& f : report_test::audit_report_line(r.lines, i))
            failing += sample + " " + l.document + " page " + std::to_string(l.page) + " [" + l.templ +
                       "]: " + utf8(l.text) + "\n    " + utf8(f) + "\n";
    }
    // The report is read at all: hundreds of lines, dozens of formulas.
    EXPECT_GT(lines, MIN_LINES) << sample;
    EXPECT_GT(formulas, MIN_FORMULAS) << sample;
    EXPECT_TRUE(failing.empty()) << failing;
}

// The paper as the viewer prints it: A4 portrait, the page's 64 lines filling
// its height less 10 mm above and below, the sheet centred across.
constexpr double PAPER_W_MM = 210.0, PAPER_H_MM = 297.0, MARGIN_MM = 10.0;
constexpr double MM_PER_UNIT = (PAPER_H_MM - 2 * MARGIN_MM) / (64 * 100.0);
constexpr double SHEET_W = 4100.0;
double mm_from_left(double x) { return (PAPER_W_MM - SHEET_W * MM_PER_UNIT) / 2 + x * MM_PER_UNIT; }

// Office printers leave up to about 6 mm unprinted: nothing of any page of
// any report comes within 10 mm of the paper's left or right edge (above and
// below, the page's lines keep the margin by construction).
TEST_P(ReportAuditSample, EveryPageKeepsTenMillimetresFromTheSides) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    const auto pages = report_test::page_extents(r.run->folder().path());
    EXPECT_GT(pages.size(), 10u) << sample;
    for (const report_test::PageExtent& p : pages) {
        const double left = mm_from_left(p.left), right = PAPER_W_MM - mm_from_left(p.right);
        EXPECT_GE(left, MARGIN_MM) << sample << " " << p.document << " page " << p.page << ": " << p.left_by;
        EXPECT_GE(right, MARGIN_MM) << sample << " " << p.document << " page " << p.page << ": " << p.right_by;
    }
}

// The numbers of a printed text, in order ("-3.869", "0.000").
std::vector<std::string> numbers_in(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if ((c >= '0' && c <= '9') || c == '.' || (c == '-' && cur.empty())) {
            cur += c;
        } else {
            if (cur.find('.') != std::string::npos) out.push_back(cur);
            cur.clear();
        }
    }
    return out;
}

// A value is printed one way: the front pile's head displacement of each
// case stands on the case's reactions page and again on its first moment
// page; both print the same digits (SAMPLE's L.W.L. head, -3.8694999 cm,
// once printed -3.870 from a value handed on rounded to six decimals, and
// -3.869 beside it).
TEST_P(ReportAuditSample, TheHeadDisplacementPrintsOneWay) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    const std::string reaction = "水平変位 (cm)";
    const std::string moment = "杭頭の変位";
    std::string front;  // the front pile's value on the last reactions page
    for (const report_test::PrintedLine& l : r.lines) {
        if (l.text.find(reaction) != std::string::npos) {
            const auto v = numbers_in(l.text.substr(l.text.find(reaction) + reaction.size()));
            front = v.empty() ? "" : v[0];
        } else if (l.text.find(moment) != std::string::npos && !front.empty()) {
            const auto v = numbers_in(l.text);
            ASSERT_FALSE(v.empty()) << utf8(l.text);
            EXPECT_EQ(v[0], front) << sample << " " << l.document << " page " << l.page;
            front.clear();  // the rear pile's page follows
        }
    }
}

// Every design value a pile-head check page sums ("V- = 1.00 x 446.905 +
// 1.20 x (-731.745) = -431.189 kN") is the design value of a row of the
// load tables, where an engineer finds its loads: a line of its tide and
// side, or the row of its own under the table.
TEST_P(ReportAuditSample, EveryDesignValueOfACheckPageIsARowOfItsTable) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    for (const auto& e : std::filesystem::directory_iterator(r.run->folder().path())) {
        const std::string name = e.path().filename().string();
        if (name.size() != 12 || name.compare(5, 7, "KFK.PDT") != 0) continue;
        std::vector<std::string> rows, sums;
        bool in_table = false;
        for (const std::string& line : report_test::read_cp932_lines(e.path().string())) {
            if (line.rfind("$", 0) == 0) {
                in_table = line.rfind("$0  CW_CHK1", 0) == 0;
                continue;
            }
            if (line.size() < 5) continue;
            // The design value of a table row: slot 08, 18, ... 58.
            if (in_table && line[1] == '8' && line[0] >= '0' && line[0] <= '5') rows.push_back(numbers_in(line.substr(4)).at(0));
            // The sum of a check page's pattern: its last number before the unit.
            auto ends = [&line](const std::string& tail) {
                return line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
            };
            const bool unit = ends(" kN") || ends(" kN\x81\x45m");
            if ((line.rfind("41  ", 0) == 0 || line.rfind("42  ", 0) == 0) && line.find(" = ") != std::string::npos && unit)
                sums.push_back(numbers_in(line.substr(line.rfind(" = "))).at(0));
        }
        // A limit-state chapter (it has the tables) names the pattern of every check's force.
        if (!rows.empty()) {
            EXPECT_FALSE(sums.empty()) << sample << " " << name;
        }
        for (const std::string& v : sums)
            EXPECT_NE(std::find(rows.begin(), rows.end(), v), rows.end()) << sample << " " << name << ": " << v;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportAuditSample, testing::ValuesIn(report_test::sample_names()),
                         report_test::sample_test_name);

}  // namespace
