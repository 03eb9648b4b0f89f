// Every verdict a report prints reaches its result summary and the run's
// last line: the list after the cases of "CW_KEKKA.DAT" counts exactly the
// OK and OUT verdicts of the chapters' pages, the summary lists each check
// with its verdict, and tqr_run ends with the count of the OUT verdicts and
// the checks and documents that hold them. The failing designs among the
// fixtures show their OUTs; the bundled designs pass every check.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/sample_reports.h"
#include "test_support.h"
#include "tqr_text.h"

namespace {

using tqr::test::reals;
using tqr::test::u8s;

// A CP932 text of the report as the run's stdout prints it.
std::string shown(const std::string& cp932) { return tqr::text::cp932_to_utf8_lossy(cp932); }

// One check of the list, texts in CP932 as the file holds them.
struct Listed {
    std::string name, where, doc;
    bool ok = true;
    int n = 0, n_out = 0;
    double value = 0, limit = 0, ratio = 0;
    std::vector<std::string> out_docs;
};

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// The list after the cases: the head line gives the cases and pile rows,
// each case is 4 + 3 x rows lines.
std::vector<Listed> listed_checks(const std::string& path) {
    const std::vector<std::string> l = report_test::read_cp932_lines(path);
    const auto head = reals(l.at(0));
    const size_t start = 1 + static_cast<size_t>(head.at(0)) * (4 + 3 * static_cast<size_t>(head.at(1)));
    const int m = std::stoi(l.at(start));
    EXPECT_EQ(l.size(), start + 1 + 3 * static_cast<size_t>(m)) << path;
    std::vector<Listed> out;
    for (int i = 0; i < m; ++i) {
        Listed c;
        c.name = l.at(start + 1 + 3 * i);
        c.where = l.at(start + 2 + 3 * i);
        const std::vector<std::string> w = words(l.at(start + 3 + 3 * i));
        c.ok = w.at(0) == "1";
        c.n = std::stoi(w.at(2));
        c.n_out = std::stoi(w.at(3));
        c.value = std::stod(w.at(4));
        c.limit = std::stod(w.at(5));
        c.ratio = std::stod(w.at(6));
        c.doc = w.at(7);
        c.out_docs.assign(w.begin() + 8, w.end());
        out.push_back(c);
    }
    return out;
}

// The verdicts printed on the chapters' pages (the value lines of every
// document but the summary and the check list): "OK", "O.K." and "OUT"
// standing as words, and the fatigue life "疲労破壊しない", which passes a
// member without a verdict word of its own.
struct PageVerdicts {
    int ok = 0, out = 0;
};

PageVerdicts page_verdicts(const std::string& folder) {
    static const std::regex value_line("^[0-9][0-9] ");
    static const std::regex ok_word("(^|[^A-Za-z])(OK|O\\.K\\.)($|[^A-Za-z])");
    static const std::regex out_word("(^|[^A-Za-z])OUT($|[^A-Za-z])");
    PageVerdicts v;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (e.path().extension() != ".PDT" || name == "CW_32KEK.PDT" || name == "CW_00CHK.PDT") continue;
        for (const std::string& line : report_test::read_lines(e.path().string())) {
            if (!std::regex_search(line, value_line)) continue;
            const std::string text = line.substr(3);
            v.ok += static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), ok_word),
                                                   std::sregex_iterator()));
            v.out += static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), out_word),
                                                    std::sregex_iterator()));
            if (text.find(u8s(u8"疲労破壊しない")) != std::string::npos) ++v.ok;
        }
    }
    return v;
}

// The rows of the summary's check list: name and verdict, in order.
std::vector<std::pair<std::string, std::string>> summary_rows(const std::string& path, std::string* overall) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::string templ;
    for (const std::string& line : report_test::read_cp932_lines(path)) {
        if (line.rfind("$0  ", 0) == 0) templ = line.substr(4);
        if (templ == "CW_KEK06.PFM" && line.rfind("00  ", 0) == 0) rows.push_back({line.substr(4), ""});
        if (templ == "CW_KEK06.PFM" && line.rfind("05  ", 0) == 0 && !rows.empty()) rows.back().second = line.substr(4);
        if (templ == "CW_KEK07.PFM" && line.rfind("00  ", 0) == 0) *overall = line.substr(4);
    }
    return rows;
}

// The last two lines of tqr_run's stdout.
std::vector<std::string> last_lines(const std::string& out) {
    std::vector<std::string> l;
    std::istringstream in(out);
    for (std::string s; std::getline(in, s);) l.push_back(s);
    if (l.size() < 2) return {};
    return {l[l.size() - 2], l[l.size() - 1]};
}

// The check the case table alone judges, with no verdict on a chapter's
// page: the bearing's safety factor.
bool case_table_only(const std::string& name) { return name == "杭の支持力 (安全率)"; }

}  // namespace

class ReportChecks : public testing::TestWithParam<std::string> {};

TEST_P(ReportChecks, EveryPrintedVerdictIsListedSummedAndNamedAtTheEnd) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const std::vector<Listed> checks = listed_checks(r.run->file("CW_KEKKA.DAT"));
    ASSERT_FALSE(checks.empty());

    int listed_ok = 0, listed_out = 0;
    for (const Listed& c : checks) {
        EXPECT_EQ(c.ok, c.n_out == 0) << shown(c.name);
        if (case_table_only(c.name)) continue;
        listed_ok += c.n - c.n_out;
        listed_out += c.n_out;
    }
    const PageVerdicts pages = page_verdicts(r.run->folder().path());
    EXPECT_EQ(listed_out, pages.out) << sample << ": OUT verdicts on the pages and in the list";
    EXPECT_EQ(listed_ok, pages.ok) << sample << ": OK verdicts on the pages and in the list";

    std::string overall;
    const auto rows = summary_rows(r.run->file("CW_32KEK.PDT"), &overall);
    ASSERT_EQ(rows.size(), checks.size()) << sample;
    bool all_ok = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, checks[i].name);
        EXPECT_EQ(rows[i].second, checks[i].ok ? "OK" : "OUT") << shown(checks[i].name);
        all_ok = all_ok && checks[i].ok;
    }
    EXPECT_EQ(overall.rfind(all_ok ? "総合判定 : OK" : "総合判定 : OUT", 0), 0u) << shown(overall);

    const std::vector<std::string> last = last_lines(r.run->out());
    ASSERT_EQ(last.size(), 2u) << r.run->out();
    EXPECT_EQ(last[1].rfind("governing: ", 0), 0u) << last[1];
    if (all_ok) {
        EXPECT_EQ(last[0].rfind("verdict: all checks OK", 0), 0u) << last[0];
    } else {
        EXPECT_EQ(last[0].rfind("verdict: " + std::to_string(listed_out + [&] {
                                    int n = 0;
                                    for (const Listed& c : checks)
                                        if (case_table_only(c.name)) n += c.n_out;
                                    return n;
                                }()) + " OUT/NG: ",
                                0),
                  0u)
            << last[0];
        for (const Listed& c : checks) {
            if (c.ok) continue;
            EXPECT_NE(last[0].find(shown(c.name)), std::string::npos) << shown(c.name);
            for (const std::string& d : c.out_docs) EXPECT_NE(last[0].find(d), std::string::npos) << d;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportChecks, testing::ValuesIn(report_test::sample_names()),
                         report_test::sample_test_name);

// The failures the pages of three fixtures print, each found in the list
// with its count and documents, OUT on the summary and named by the run's
// last line; the sigma_ch of the connection fixture is the page's
// "σch = 10.06 > σca = 7.20 ・・・ OUT", ratio 10.06 / 7.20 = 1.397.
TEST(ReportChecksFixtures, TheFailuresOfThePagesAreNamed) {
    struct Expected {
        const char* document;
        const char* check;
        int n_out;
        const char* doc;
    } cases[] = {
        {"tests/fixtures/documents/sample_pile_head_connection_out.pxn", "杭頭 水平支圧応力度", 3, "CW_19KFK"},
        {"tests/fixtures/documents/frame_two_rows_batter_joint.pxn", "杭頭 水平支圧応力度", 4, "CW_21KFK"},
        {"tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn", "ｶｰﾃﾝｳｫｰﾙ 塩化物ｲｵﾝ", 2, "CW_20CWD"},
    };
    for (const Expected& e : cases) {
        const report_test::SampleReport& r = report_test::sample_report(e.document);
        ASSERT_EQ(r.exit_code, 0) << r.output;
        const std::vector<Listed> checks = listed_checks(r.run->file("CW_KEKKA.DAT"));
        const Listed* found = nullptr;
        for (const Listed& c : checks)
            if (c.name == e.check) found = &c;
        ASSERT_NE(found, nullptr) << e.document << ": " << shown(e.check);
        EXPECT_FALSE(found->ok);
        EXPECT_EQ(found->n_out, e.n_out) << e.document;
        EXPECT_EQ(found->out_docs, std::vector<std::string>{e.doc}) << e.document;
        std::string overall;
        bool out_row = false;
        for (const auto& row : summary_rows(r.run->file("CW_32KEK.PDT"), &overall))
            out_row = out_row || (row.first == e.check && row.second == "OUT");
        EXPECT_TRUE(out_row) << e.document;
        const std::vector<std::string> last = last_lines(r.run->out());
        ASSERT_EQ(last.size(), 2u);
        EXPECT_NE(last[0].find(shown(e.check) + " x" + std::to_string(e.n_out) + " (" + e.doc + ")"),
                  std::string::npos)
            << last[0];
    }
    const Listed connection = [] {
        for (const Listed& c : listed_checks(
                 report_test::sample_report("tests/fixtures/documents/sample_pile_head_connection_out.pxn")
                     .run->file("CW_KEKKA.DAT")))
            if (c.name == "杭頭 水平支圧応力度") return c;
        return Listed{};
    }();
    EXPECT_DOUBLE_EQ(connection.value, 10.06);
    EXPECT_DOUBLE_EQ(connection.limit, 7.20);
    EXPECT_NEAR(connection.ratio, 10.06 / 7.20, 1e-6);
}
