// The report agrees with itself. Every bundled sample is run once through
// the front end's command-line run; its pages, laid out by the viewer's
// page model, are read back as printed and rechecked as an engineer does
// with a calculator: every printed formula of printed numbers reproduces
// its printed result to its last digit (rounded half away from zero), and
// every printed comparison holds for the printed numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// The bearing pages' Ra = W + Wc + Ru / F, its fraction on three lines.
TEST(ReportAudit, RecomputesBearingFractions) {
    const struct {
        const char *above, *line, *below;
        size_t faults;
        const char* why;
    } cases[] = {
        // CSTYPE once: hand 197.794 + 5945.1 / 2.5 = 2575.834, printed 2575.9
        {"5945.1", "Ra = 197.794 + ──── = 2575.9 (kN)", "2.5", 1, "Ru rounded, Ra of the unrounded Ru"},
        // hand: 197.794 + 2378.060 = 2575.854
        {"5945.15", "Ra = 197.794 + ──── = 2575.9 (kN)", "2.5", 0, "Ru with the digits Ra was worked from"},
        // hand: 200.533 + 108.000 + 1742.600 = 2051.133 (KURODA, with the plate)
        {"4356.5", "Ra = 200.533 + 108.000 + ──── = 2051.1 (kN)", "2.5", 0, "W + Wc + Ru / F"},
        {"4356.5", "Ra = 200.533 + 108.000 + ──── = 2051.2 (kN)", "2.5", 1, "hand: 2051.133"},
        // hand: 35629.6 / 2.5 = 14251.84; the symbols' fraction stands first
        {"Ru  35629.6", "Ra = ─── ───── = 14251.8 (kN)", "F  2.5", 0, "Ru / F alone"},
        {"Ru  35629.6", "Ra = ─── = ───── = 14251.9 (kN)", "F  2.5", 1, "hand: 14251.84"},
    };
    for (const auto& c : cases) {
        const std::string f = report_test::bearing_fraction_formula(c.above, c.line, c.below);
        ASSERT_FALSE(f.empty()) << utf8(c.line);
        const auto faults = audit_line(f);
        EXPECT_EQ(faults.size(), c.faults) << utf8(f) << " (" << utf8(c.why) << ")";
    }
    EXPECT_EQ(report_test::bearing_fraction_formula("", "Ra = ─── = 14251.8", "F"), "") << "no numbers";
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

// ---- rows, labels and units read as the checker reads them ----------------------

// The cells of a table row ("4 | 2.500 | 50* | 250.0 | ─── | ────").
std::vector<std::string> cells_of(const std::string& text) {
    std::vector<std::string> out;
    const std::string rule = " \x1f ";
    for (size_t p = 0;;) {
        const size_t e = text.find(rule, p);
        std::string c = text.substr(p, e == std::string::npos ? std::string::npos : e - p);
        c.erase(0, c.find_first_not_of(' '));
        c.erase(c.find_last_not_of(' ') + 1);
        out.push_back(c);
        if (e == std::string::npos) return out;
        p = e + rule.size();
    }
}

// A cell's number as printed, without the mark of a capped value ("50*"),
// and its decimals; false for a cell without one.
bool cell_number(std::string c, double* v, int* decimals) {
    while (!c.empty() && c.back() == '*') c.pop_back();
    if (c.empty() || c.find_first_not_of("0123456789.-") != std::string::npos) return false;
    *v = std::atof(c.c_str());
    const size_t dot = c.find('.');
    *decimals = dot == std::string::npos ? 0 : static_cast<int>(c.size() - dot - 1);
    return true;
}

// The factor of a column head "2・Ni・Li", "0.8・Cai・Li", "Ni・Li" (1).
double head_factor(const std::string& head) {
    const size_t dot = head.find("・");
    if (dot == std::string::npos) return 1.0;
    double f = 0;
    int d = 0;
    return cell_number(head.substr(0, dot), &f, &d) ? f : 1.0;
}

double printed_at(double x, int d) {
    const double m = std::pow(10.0, d);
    return std::copysign(std::floor(std::fabs(x) * m + 0.5 + 1e-9), x) / m;
}

// Each layer row of a bearing page's skin-friction table gives its friction
// columns from its printed layer thickness and N (or cohesion) with the
// factor its column head names: 2 x 50 x 3.000 = 300.0, never the 50 of a
// typed 150 beside 2 x 150 x 3.000.
TEST_P(ReportAuditSample, BearingLayerRowsHold) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    std::string failing;
    std::vector<std::string> head;
    int rows = 0;
    for (const report_test::PrintedLine& l : r.lines) {
        if (l.templ == "CW_SIJ02.PFM" && l.text.find("Li") != std::string::npos) head = cells_of(l.text);
        if (l.templ != "CW_SIJ03.PFM" || head.size() != 5) continue;
        const std::vector<std::string> c = cells_of(l.text);
        if (c.size() != 6) continue;
        double li = 0, v = 0, f = 0;
        int d = 0;
        if (!cell_number(c[1], &li, &d)) continue;
        for (int col : {2, 4}) {
            if (!cell_number(c[col], &v, &d) || !cell_number(c[col + 1], &f, &d)) continue;
            ++rows;
            const double want = printed_at(head_factor(head[col]) * v * li, d);
            if (std::fabs(want - f) > 1e-6)
                failing += l.document + " page " + std::to_string(l.page) + ": " + utf8(l.text) + " (" +
                           utf8(head[col]) + " gives " + std::to_string(want) + ")\n";
        }
    }
    EXPECT_TRUE(failing.empty()) << sample << "\n" << failing;
    const bool bearing = std::any_of(r.lines.begin(), r.lines.end(), [](const auto& l) { return l.templ == "CW_SIJ03.PFM"; });
    if (bearing) {
        EXPECT_GT(rows, 0) << sample;
    }
}

// The lever arm of the minimum reinforcement is the page's: j・d with a j
// that reads as the j the steel stress printed above it (0.92746, never
// 0.927 x 710.0 = 658.2 for 658.5, nor 0.9275, which reads as 0.928). The
// stress page is a figure page: its j is read from its document's slot 13.
TEST_P(ReportAuditSample, LeverArmIsThePagesJ) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    const std::string folder = r.run->folder().path();
    const std::string lever = "z = j・d = ";
    int seen = 0;
    for (const std::string& name : report_test::pdt_names(folder)) {
        std::string page, page_j;
        for (const std::string& l : report_test::read_cp932_lines(folder + "/" + name)) {
            if (l.rfind("$", 0) == 0) {
                page = l.size() > 4 ? l.substr(4, l.find(' ', 4) - 4) : "";
                continue;
            }
            if (page == "CW_CWDM0.PFM" && l.rfind("13  ", 0) == 0) page_j = l.substr(4);
            const size_t z = l.find(lever);
            if (page != "CW_CWDN1.PFM" || z == std::string::npos) continue;
            ++seen;
            double j = 0, pj = 0;
            int d = 0, pd = 0;
            const std::string jt = l.substr(z + lever.size());
            ASSERT_TRUE(cell_number(jt.substr(0, jt.find(' ')), &j, &d)) << utf8(l);
            page_j.erase(0, page_j.find_first_not_of(' '));
            ASSERT_TRUE(cell_number(page_j, &pj, &pd)) << sample << " " << name << ": no j above " << utf8(l);
            EXPECT_DOUBLE_EQ(printed_at(j, pd), pj) << sample << " " << name << ": " << utf8(l) << " under j " << page_j;
        }
    }
    (void)seen;
}

// The nominal areas of deformed bars, cm2 (JIS G 3112).
const std::map<int, double> BAR_AREA = {{13, 1.267}, {16, 1.986}, {19, 2.865}, {22, 3.871},
                                        {25, 5.067}, {29, 6.424}, {32, 7.942}};

// The curtain plate's reinforcement of the limit-state page is its count of
// bars of the named size: "D16 | (8本)15.89", 8 x 1.986 = 15.888.
TEST_P(ReportAuditSample, BarAreaIsTheCountOfNominalAreas) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    int bar = 0;
    const std::string count_mark = "本)";
    for (const report_test::PrintedLine& l : r.lines) {
        for (const std::string& c : cells_of(l.text)) {
            if (c.size() >= 3 && c[0] == 'D' && c.find_first_not_of("0123456789", 1) == std::string::npos)
                bar = std::atoi(c.c_str() + 1);
            const size_t m = c.find(count_mark);
            if (c.rfind("(", 0) != 0 || m == std::string::npos || !BAR_AREA.count(bar)) continue;
            const int n = std::atoi(c.c_str() + 1);
            const double as = std::atof(c.c_str() + m + count_mark.size());
            EXPECT_DOUBLE_EQ(printed_at(n * BAR_AREA.at(bar), 2), as)
                << sample << " page " << l.page << ": D" << bar << " " << utf8(c);
        }
    }
}

// Labels name the member the report is of, in the check list's words, and
// one quantity has one name and one unit form on the page:
// - the design conditions' "の種類" and "の弾性係数" rows name the member of
//   the kind printed ("杭の種類 | 鋼管杭", "矢板の種類 | 鋼管矢板"), and an
//   H-section's installation is no "鋼管";
// - the installation is "中掘り" as the check list prints it, never "中堀";
// - where the local-buckling notes reduce σcag to σca, the formula above
//   them (on their page or the one before) is labelled σcag (SAMPLE once
//   printed σca = 159.0 over
//   "σca = σcag x σcal/185 = 159.0 x 182.1/185 = 156.5");
// - powers of units stand raised everywhere ("N/mm^{2}"), never "N/mm2".
TEST_P(ReportAuditSample, LabelsNameTheMemberAndOneForm) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    std::string member, kind;
    std::map<std::pair<std::string, int>, bool> cag_formula;
    for (const report_test::PrintedLine& l : r.lines)
        if (l.text.find("σ_{cag}") != std::string::npos) cag_formula[{l.document, l.page}] = true;
    for (const report_test::PrintedLine& l : r.lines) {
        const std::string where = l.document + " page " + std::to_string(l.page) + ": " + utf8(l.text);
        EXPECT_EQ(l.text.find("中堀"), std::string::npos) << sample << " " << where;
        for (const char* plain : {"N/mm2", "mm2/m", "t/m3", "kN/m2", "kN/m3"})
            EXPECT_EQ(l.text.find(plain), std::string::npos) << sample << " " << where;
        const std::vector<std::string> c = cells_of(l.text);
        if (c.size() == 2 && c[0].size() > 6 && c[0].compare(c[0].size() - 6, 6, "の種類") == 0) {
            member = c[0].substr(0, c[0].size() - 6);
            kind = c[1];
            const bool sheet = kind.find("矢板") != std::string::npos;
            EXPECT_EQ(member, sheet ? "矢板" : "杭") << sample << " " << where;
        }
        if (c.size() == 2 && c[0].find("の弾性係数") != std::string::npos && !member.empty()) {
            EXPECT_EQ(c[0], member + "の弾性係数") << sample << " " << where;
        }
        if (c.size() == 2 && c[0] == "打設工法" && kind.find("H形鋼") != std::string::npos) {
            EXPECT_EQ(c[1].find("鋼管"), std::string::npos) << sample << " " << where;
        }
        // The notes may begin on the page after their formula.
        if (l.text.find("σca = σcag x") != std::string::npos) {
            EXPECT_TRUE(cag_formula.count({l.document, l.page}) + cag_formula.count({l.document, l.page - 1}) > 0)
                << sample << " " << where;
        }
    }
}

// The numbers of a printed text as written ("-4.998", "0.683479"), each
// with its decimals.
struct PrintedNumber {
    double v = 0;
    int decimals = 0;
};
std::vector<PrintedNumber> numbers_of(const std::string& text) {
    std::vector<PrintedNumber> out;
    for (size_t i = 0; i < text.size();) {
        const bool sign = text[i] == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!sign && !std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t e = i + 1;
        while (e < text.size() && (std::isdigit(static_cast<unsigned char>(text[e])) || text[e] == '.')) ++e;
        const std::string s = text.substr(i, e - i);
        const size_t dot = s.find('.');
        out.push_back({std::atof(s.c_str()), dot == std::string::npos ? 0 : static_cast<int>(s.size() - dot - 1)});
        i = e;
    }
    return out;
}

// The decimals of each number of a row, in order.
bool shaped(const std::vector<PrintedNumber>& n, const std::vector<int>& decimals) {
    if (n.size() != decimals.size()) return false;
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i].decimals != decimals[i]) return false;
    return true;
}

// The sums of beta l are the arithmetic of the rows they stand beside:
// - each row of an embedment table (No, l, Kh, I, beta, Σβl) gives its
//   running sum from the row above and its own printed l and beta, to the
//   last digit (SAMPLE's front pile once printed 0.683479 beside 4.000 x
//   0.170870 = 0.683480; FRAME's battered row 0.727820 beside 4.062 x
//   0.179191 = 0.727874, its 4.0617 m printed 4.062);
// - the depth 1/β on a stress page takes its layers from the spring-constant
//   table of its case: the protrusion's layers (Kh 0) left out, the layers
//   whose sum stays within 1.001 summed row by row, the next one's beta
//   dividing the rest (SOIHA's crest once printed 0.949353 where 2.000 x
//   0.191389 + 4.000 x 0.141644 = 0.949354);
// - a sheet-pile wall's 1/β, whose corroded layers no table prints, names
//   them on the line under it, "Σβi・li = l1 x β1 + ... = S" (over more lines
//   "+ ..." where it is long): each product to six decimals adds up to the S
//   of the 1/β line, the layers' l add up to its top, and the depth is
//   top + (1.001 - S)/β to the mm. CHANG's first case by hand: one layer of
//   the corroded wall 3.000 m below the ground with β = 0.174399, 3.000 x
//   0.174399 = 0.523197; the next layer's β = 0.136653 takes the rest,
//   (1.001 - 0.523197)/0.136653 = 0.477803/0.136653 = 3.49647 -> 3.496, and
//   1/β = 3.000 + 3.496 = 6.496 m.
TEST_P(ReportAuditSample, BetaSumsAreTheArithmeticOfTheirRows) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    struct Layer {
        double l, kh, beta;
    };
    std::vector<Layer> springs;
    double sum = 0;
    bool in_embedment = false;
    int rows = 0, depths = 0, walls = 0;
    // A sheet-pile wall's 1/β line (top, S, β, depth) waiting for the
    // layers of its S, and the terms read of them so far.
    struct WallDepth {
        bool open = false;
        double top = 0, s = 0, beta = 0, depth = 0;
        std::vector<PrintedNumber> terms;
    } wall;
    const std::string layer_sum = "Σβi・li = ";
    for (const report_test::PrintedLine& l : r.lines) {
        const std::string where = l.document + " page " + std::to_string(l.page) + ": " + utf8(l.text);
        const std::vector<PrintedNumber> n = numbers_of(l.text);
        if (wall.open) {
            const size_t at = l.text.find(layer_sum);
            const bool first = wall.terms.empty() && at != std::string::npos && l.text.find(" x ") != std::string::npos;
            const bool more = !wall.terms.empty() && l.text.find_first_not_of(' ') != std::string::npos &&
                              l.text[l.text.find_first_not_of(' ')] == '+';
            if (!first && !more) {
                ADD_FAILURE() << sample << " " << where << ": the layers of Σβi・li = " << wall.s << " are not named";
                wall = {};
            } else {
                for (const PrintedNumber& p : numbers_of(first ? l.text.substr(at) : l.text)) wall.terms.push_back(p);
                // l x β pairs and the total last: an odd count ends the sum.
                if (wall.terms.size() % 2 == 1) {
                    ++walls;
                    double s = 0, top = 0;
                    for (size_t i = 0; i + 1 < wall.terms.size(); i += 2) {
                        EXPECT_EQ(wall.terms[i].decimals, 3) << sample << " " << where;
                        EXPECT_EQ(wall.terms[i + 1].decimals, 6) << sample << " " << where;
                        s = printed_at(s + printed_at(wall.terms[i].v * wall.terms[i + 1].v, 6), 6);
                        top = printed_at(top + wall.terms[i].v, 3);
                    }
                    EXPECT_DOUBLE_EQ(wall.terms.back().v, s) << sample << " " << where;
                    EXPECT_DOUBLE_EQ(wall.s, s) << sample << " " << where;
                    EXPECT_DOUBLE_EQ(wall.top, top) << sample << " " << where;
                    EXPECT_DOUBLE_EQ(wall.depth, printed_at(top + printed_at((1.001 - s) / wall.beta, 3), 3))
                        << sample << " " << where;
                    wall = {};
                }
                continue;
            }
        }
        if (shaped(n, {0, 3, 1, 0, 6, 6})) {
            if (n[0].v == 1) sum = 0, in_embedment = true;
            if (!in_embedment) continue;
            ++rows;
            sum = printed_at(sum + n[1].v * n[4].v, 6);
            EXPECT_DOUBLE_EQ(n[5].v, sum) << sample << " " << where;
            sum = n[5].v;
            continue;
        }
        in_embedment = false;
        if (shaped(n, {0, 3, 1, 6})) {
            if (n[0].v == 1) springs.clear();
            springs.push_back({n[1].v, n[2].v, n[3].v});
            continue;
        }
        if (l.text.find("1/β = ") == std::string::npos) continue;
        // 1/β = top + (1.001 - S)/β = depth, or 1/β = 1.001/β = depth.
        const bool layered = shaped(n, {0, 3, 3, 6, 6, 3}) && n[2].v == 1.001;
        if (!layered && !(shaped(n, {0, 3, 6, 3}) && n[1].v == 1.001)) continue;
        // A sheet-pile wall's 1/β is worked from the β of its corroded
        // sections, which no table prints: the line under it names them.
        if (springs.empty()) {
            if (layered) wall = {true, n[1].v, n[3].v, n[4].v, n[5].v, {}};
            continue;
        }
        ++depths;
        size_t k = 0;
        while (k < springs.size() && springs[k].kh == 0) ++k;
        double top = 0, s = 0;
        while (k < springs.size() && printed_at(s + springs[k].l * springs[k].beta, 6) <= 1.001)
            s = printed_at(s + springs[k].l * springs[k].beta, 6), top += springs[k].l, ++k;
        ASSERT_LT(k, springs.size()) << sample << " " << where;
        EXPECT_DOUBLE_EQ(layered ? n[1].v : 0.0, printed_at(top, 3)) << sample << " " << where;
        EXPECT_DOUBLE_EQ(layered ? n[3].v : 0.0, s) << sample << " " << where;
        EXPECT_DOUBLE_EQ(layered ? n[4].v : n[2].v, springs[k].beta) << sample << " " << where;
    }
    if (sample.find("CHANG") == std::string::npos && sample.find("TYPE") == std::string::npos &&
        sample.find("chang") == std::string::npos && sample.find("type") == std::string::npos) {
        EXPECT_GT(rows, 0) << sample << ": no embedment table read";
    }
    // The one-row pile samples print 1/β on every case (HSECTION, KURODA,
    // SOIHA: 9 to 11 lines).
    if (sample == "HSECTION.pxn" || sample == "KURODA.pxn" || sample == "SOIHA.pxn") {
        EXPECT_GT(depths, 0) << sample << ": no 1/β line read";
    }
    // The sheet-pile samples' walls reach the 1/β layer below their first.
    if (sample == "CHANG.pxn" || sample == "CSTYPE.pxn" || sample == "STYPE.pxn") {
        EXPECT_GT(walls, 0) << sample << ": no sheet-pile 1/β recomputed from its layers";
    }
    EXPECT_FALSE(wall.open) << sample << ": the last 1/β's layers are not named";
}

// The wave chapter's pressure figure of a case names what its pressure acts
// on as the case's pages say it: where the page before says
// "上部工に波圧は作用しない" (SAMPLE's three troughs), the figure
// is no "上部工に作用" (it once was, its 18.188 kN/m2 drawn from +1.000 down
// the curtain wall); a case with forces on the superstructure keeps it.
TEST_P(ReportAuditSample, PressureFigureNamesWhatItActsOn) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    const std::string doc = r.run->file("CW_01HAT.PDT");
    if (!std::filesystem::exists(doc)) GTEST_SKIP() << sample << ": no wave pressure chapter";
    bool none_on_deck = false;
    int figures = 0;
    for (const std::string& line : report_test::read_lines(doc)) {
        if (line.rfind("$M2 ", 0) == 0) none_on_deck = false;
        if (line.find("CW_HHGM0.PFM") != std::string::npos) none_on_deck = true;
        const size_t z = line.find("ZM_HAT");
        if (line.rfind("$1 ", 0) != 0 || z == std::string::npos) continue;
        const report_test::PzkFile f = report_test::parse_pzk(r.run->file(line.substr(z)));
        bool deck = false, curtain = false;
        for (const report_test::PzkCommand& k : f.of_kind('K')) {
            deck = deck || k.text.rfind(tqr::test::u8s(u8"上部工に作用 〔"), 0) == 0;
            curtain = curtain || k.text.rfind(tqr::test::u8s(u8"カーテンウォールに作用 〔"), 0) == 0;
        }
        if (!deck && !curtain) continue;  // a free-standing wall's figure names no member
        ++figures;
        EXPECT_EQ(deck, !none_on_deck) << sample << " " << line;
    }
    // Every curtain-type sample draws its cases' pressure.
    if (sample == "SAMPLE.pxn" || sample == "FRAME.pxn") {
        EXPECT_GT(figures, 0) << sample;
    }
}

// Every page names its member and states the signs it prints by, as the
// checker reads the whole report:
// - a free-standing wall's stress pages and checks are the wall's, whichever
//   analysis prints them (CHANG's, by Chang's method through the pile pages,
//   once headed "杭応力の算定" and listed "杭の応力度 (合成)" in its summary);
// - an H pile is no "鋼管杭" (HSECTION's corrosion rows and the summary's
//   note on them once were; "鋼管杭頭部の許容変位量" is the field's name);
// - the pile analysis' external forces carry their signs: H and the
//   displacements seaward, M = V・e counterclockwise, the opposite of the
//   frame's load list (FRAME's crest: H +208.468 in the list, -208.468 under
//   the reactions, with no word), and the equivalent nodal forces are
//   printed as the fixed heads' reactions. Hand check of SAMPLE's
//   H.H.W.L. crest (P.68, its matrix on the pile-head pages): Axx 17083.758,
//   Axa -170418.031, Aaa 5514575.183; H - ΣH* = -133.093 - 413.724 =
//   -546.817, M - ΣM* = 130.904 + 1337.759 = 1468.663 give δx = (-546.817 x
//   5514575.183 + 170418.031 x 1468.663) / (17083.758 x 5514575.183 -
//   170418.031^2) = -0.04243 m, the printed -4.243 cm; the sums taken with
//   "+" give +2.059 cm.
TEST_P(ReportAuditSample, EveryPageNamesItsMemberAndItsSigns) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    std::string kind;
    for (const report_test::PrintedLine& l : r.lines) {
        const std::vector<std::string> c = cells_of(l.text);
        if (c.size() == 2 && c[0].size() > 6 && c[0].compare(c[0].size() - 6, 6, "の種類") == 0) kind = c[1];
    }
    ASSERT_FALSE(kind.empty()) << sample << ": no design-condition row of the member's kind";
    const bool sheet = kind.find("矢板") != std::string::npos;
    const bool h_pile = kind.find("H形鋼") != std::string::npos;
    int forces = 0, nodal = 0;
    const auto trimmed = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    // Whether one of the `n` lines after line i says `text` (blanks aside:
    // the page parts texts by the room it leaves).
    const auto unblanked = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    const auto said_after = [&](size_t i, size_t n, const char* text) {
        for (size_t j = i + 1; j < r.lines.size() && j <= i + n; ++j)
            if (unblanked(r.lines[j].text).find(unblanked(text)) != std::string::npos) return true;
        return false;
    };
    for (size_t i = 0; i < r.lines.size(); ++i) {
        const report_test::PrintedLine& l = r.lines[i];
        const std::string where = l.document + " page " + std::to_string(l.page) + ": " + utf8(l.text);
        if (sheet) {
            for (const char* pile_word : {"杭応力の算定", "杭の応力度 (", "引張杭の", "杭の圧縮側"})
                EXPECT_EQ(l.text.find(pile_word), std::string::npos) << sample << " " << where;
        }
        if (h_pile) {
            std::string t = l.text;
            for (size_t p; (p = t.find("鋼管杭頭部の許容変位量")) != std::string::npos;) t.erase(p, 6);
            EXPECT_EQ(t.find("鋼管杭"), std::string::npos) << sample << " " << where;
        }
        if (trimmed(l.text) == "外力" && said_after(i, 1, "水平力 H =")) {
            ++forces;
            EXPECT_TRUE(said_after(i, 5, "符号 : H と水平変位は港外向き (図の左向き)、V は下向き、") &&
                        said_after(i, 6, "M は反時計回り (M = V・e) を正とする"))
                << sample << " " << where;
        }
        if (trimmed(l.text) == "等価節点力") {
            ++nodal;
            EXPECT_TRUE(said_after(i, 8, "※ 等価節点力は杭頭を固定したときの反力の向きに示す") &&
                        said_after(i, 9, "(原点の変位は H - ΣH*, V - ΣV*, M - ΣM* による)"))
                << sample << " " << where;
        }
    }
    // The pile analyses print their forces on every case (the sheet-pile
    // methods have no such block).
    if (!sheet || forces > 0) {
        EXPECT_GT(forces, 0) << sample;
    }
    EXPECT_LE(nodal, forces) << sample;
}

// The resultant sketch above a case's eccentricity formula draws V from the
// sign the formula prints: downward for the weight (SAMPLE's 955.5),
// upward for an uplift that outweighs it (SAMPLE's -1226.1 was once drawn
// downward). The sketch's only vertical arrow is V's: its head lies below
// its tail when V pulls down.
TEST_P(ReportAuditSample, ResultantSketchDrawsVFromItsSign) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    const std::string folder = r.run->folder().path();
    int sketches = 0;
    for (const std::string& name : report_test::pdt_names(folder)) {
        std::string figure, page;
        for (const std::string& l : report_test::read_cp932_lines(folder + "/" + name)) {
            const size_t z = l.find("ZM_KGR");
            if (l.rfind("$", 0) == 0) {
                if (z != std::string::npos) figure = l.substr(z, l.find(' ', z) == std::string::npos ? std::string::npos : l.find(' ', z) - z);
                page = l.size() > 4 ? l.substr(4, l.find(' ', 4) - 4) : "";
                continue;
            }
            if (page != "CW_KGRK02.PFM" || figure.empty() || l.rfind("07  ", 0) != 0) continue;
            const double v = std::atof(l.c_str() + 4);
            int down = 0, up = 0;
            for (const std::string& c : report_test::read_cp932_lines(folder + "/" + figure)) {
                int x1, y1, x2, y2, a, b, pen;
                if (std::sscanf(c.c_str(), "Y %d %d %d %d %d %d %d", &x1, &y1, &x2, &y2, &a, &b, &pen) != 7 || x1 != x2)
                    continue;
                (y2 > y1 ? down : up) += 1;
            }
            ++sketches;
            EXPECT_EQ(down, v > 0.0 ? 1 : 0) << sample << " " << figure << ": V = " << v;
            EXPECT_EQ(up, v < 0.0 ? 1 : 0) << sample << " " << figure << ": V = " << v;
            figure.clear();
        }
    }
    (void)sketches;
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
