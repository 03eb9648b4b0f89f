// Every line of the bearing chapter that gives a result (Ru, Ra, U or ψ,
// Ap) gives it from the operands its page prints, to its last digit: the
// pages of every sample and test document are read as printed and each
// such line is worked again from its printed numbers. A line the reading
// cannot work does not pass unseen: its result with the last digit
// changed must be found wrong.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "support/chapter_harness.h"
#include "support/report_audit.h"
#include "support/sample_reports.h"
#include "tqr_text.h"

namespace {

using report_test::PrintedLine;

std::string utf8(std::string cp932) {
    for (char& c : cp932)
        if (c == '\x1f') c = '|';
    return tqr::text::cp932_to_utf8_lossy(cp932);
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A result line of the bearing pages: "... = 3228.5 (kN)", "... = 1.6576 (m)",
// "... = 0.171617 (m^{2})", of the push-in and pull-out check and of the
// negative skin friction (Rnf, Rp). The tables and the judgement lines are
// read by their own tests.
bool result_line(const PrintedLine& l) {
    if (!ends_with(l.document, "SIJ.PDT") && !ends_with(l.document, "SYM.PDT")) return false;
    const size_t eq = l.text.rfind('=');
    if (eq == std::string::npos) return false;
    const std::string tail = l.text.substr(eq + 1);
    const bool unit = tail.find("(kN)") != std::string::npos || tail.find("(m)") != std::string::npos ||
                      tail.find("(m^{2})") != std::string::npos;
    // A formula: numbers before its result ("W ( ... ) = 176.502 (kN)" is a value).
    const std::string head = l.text.substr(0, eq);
    const bool continued = !head.empty() && (head.find_first_not_of(' ') != std::string::npos) &&
                           (head[head.find_first_not_of(' ')] == '+' || head[head.find_first_not_of(' ')] == '-');
    // A fraction's operands stand over and under its bar.
    const bool fraction = head.find("─") != std::string::npos;
    const bool operands = head.find_first_of("0123456789") != std::string::npos || continued || fraction;
    return unit && operands && tail.find_first_of("0123456789") != std::string::npos;
}

// The line with the last digit of its result changed (3228.5 -> 3228.6).
std::string last_digit_changed(std::string text) {
    const size_t eq = text.rfind('=');
    size_t p = text.find_first_of("0123456789", eq);
    size_t last = p;
    while (p < text.size() && (std::isdigit(static_cast<unsigned char>(text[p])) || text[p] == '.')) {
        if (text[p] != '.') last = p;
        ++p;
    }
    text[last] = text[last] == '9' ? '0' : static_cast<char>(text[last] + 1);
    return text;
}

class BearingLines : public testing::TestWithParam<std::string> {};

TEST_P(BearingLines, EveryResultRecomputesFromItsPrintedOperands) {
    const report_test::SampleReport& r = report_test::sample_report(GetParam());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::string failing;
    int results = 0;
    for (size_t i = 0; i < r.lines.size(); ++i) {
        const PrintedLine& l = r.lines[i];
        if (!result_line(l)) continue;
        ++results;
        const std::string where = l.document + " page " + std::to_string(l.page) + " [" + l.templ + "]: ";
        for (const std::string& f : report_test::audit_report_line(r.lines, i))
            failing += where + utf8(l.text) + "\n    " + utf8(f) + "\n";
        std::vector<PrintedLine> changed = r.lines;
        changed[i].text = last_digit_changed(l.text);
        if (report_test::audit_report_line(changed, i).empty())
            failing += where + utf8(l.text) + "\n    not worked: " + utf8(changed[i].text) + " passes too\n";
    }
    EXPECT_TRUE(failing.empty()) << GetParam() << "\n" << failing;
    EXPECT_GT(results, 0) << GetParam() << ": no result line on the bearing pages";
}

// The values of the first use of a template in a document ("05   1.6568"
// under "$0  CW_SIJ05.PFM"), by slot.
std::vector<std::string> first_slots(const std::vector<std::string>& doc, const std::string& templ) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : doc) {
        if (l.rfind("$", 0) == 0) {
            if (in) break;
            in = l.rfind("$0  " + templ, 0) == 0;
            continue;
        }
        if (in) out.push_back(l);
    }
    return out;
}

// A driven H-section whose tip corrodes to a tenth of a millimetre:
// HSECTION with the mud's rate 0.033 mm/year (the port standard's 0.03 and
// a little), H-428 x 407 x 20 x 35 losing 2 x 0.033 x 50 = 3.3 mm at the
// tip. By hand: H = 0.4247, B = 0.4037 m; U = 2 (0.4247 + 0.4037) = 1.6568;
// Ap = 0.4247 x 0.4037 = 0.17145139; N = (50 + 40) / 2 = 45.00, α = 1.00;
// Ru = 300 x 45 x 1.00 x 0.17145139 + (550.0 + 0.0) x 1.6568
//    = 2314.594 + 911.240 = 3225.834 -> 3225.8; Ra = 3225.8 / 2.5 = 1290.3.
// The page once printed H 0.425, B 0.404, U 1.657 and Ap 0.1715, from which
// Ru is 2315.250 + 911.350 = 3226.6; Ap needs five decimals (0.1715 gives
// 3226.5), U its four.
TEST(BearingLines, CorrodedHSectionTipGivesRuFromThePage) {
    const report_test::SampleReport& r =
        report_test::sample_report("tests/fixtures/documents/h_section_corroded_tip.pxn");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const std::vector<std::string> v =
        first_slots(report_test::read_cp932_lines(r.run->file("CW_18SIJ.PDT")), "CW_SIJ05.PFM");
    const std::vector<std::string> want = {
        tqr::text::utf8_to_cp932(tqr::test::u8s(u8"99  )・U")),
        "00  0.4247", "01  0.17145", "02  50.0", "03  40.0", "04  45.00", "05   1.6568", "06   550.0", "07     0.0",
        "08   3225.8", "09  2.5", "10   1290.3", "30  1.00", "20  0.4037"};
    EXPECT_EQ(v, want);
    const struct {
        const char* line;
        size_t faults;
    } ru_lines[] = {
        {"Ru = 300 x 45.00 x 1.00 x 0.17145 + ( 550.0 + 0.0 ) x 1.6568 = 3225.8 (kN)", 0},
        {"Ru = 300 x 45.00 x 1.00 x 0.1715 + ( 550.0 + 0.0 ) x 1.657 = 3225.8 (kN)", 1},
        {"Ru = 300 x 45.00 x 1.00 x 0.1715 + ( 550.0 + 0.0 ) x 1.6568 = 3225.8 (kN)", 1},
        {"U = 2 x( 0.4247 + 0.4037 ) = 1.6568 (m)", 0},
        {"U = 2 x( 0.425 + 0.404 ) = 1.657 (m)", 1},
        {"Ap = 0.4247 x 0.4037 = 0.17145 (m)", 0},
    };
    for (const auto& c : ru_lines) EXPECT_EQ(report_test::audit_line(c.line).size(), c.faults) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Samples, BearingLines, testing::ValuesIn(report_test::sample_names()),
                         report_test::sample_test_name);

}  // namespace
