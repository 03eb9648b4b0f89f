// Every sample's report says what its checks did, read as a signer reads
// it: a verdict beside a relation agrees with it (one sign never passes on
// one line and fails on another of the same kind, unless the failure names
// the rule that decides it), the result summary's case tables print the
// values of the pages they come from, and the run's last line gives the
// ratio of the summary's row for the governing check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/chapter_harness.h"
#include "support/report_audit.h"
#include "support/sample_reports.h"
#include "tqr_text.h"

namespace {

// For the messages: UTF-8, the column rules of a table row shown as "|".
std::string utf8(std::string cp932) {
    for (char& c : cp932)
        if (c == '\x1f') c = '|';
    return tqr::text::cp932_to_utf8_lossy(cp932);
}

bool number_char(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The numbers of a text as printed ("-4.998", "2043.5"), in order.
std::vector<std::string> numbers_in(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        const bool minus = text[i] == '-' && i + 1 < text.size() && number_char(text[i + 1]) &&
                           (i == 0 || !number_char(text[i - 1]));
        if (!minus && !(text[i] >= '0' && text[i] <= '9')) {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < text.size() && number_char(text[j])) ++j;
        std::string n = text.substr(i, j - i);
        while (!n.empty() && n.back() == '.') n.pop_back();
        out.push_back(n);
        i = j;
    }
    return out;
}

// The comparison signs of the report's lines (CP932, as the tests' literals).
const char* const SIGNS[] = {"≦", "≧", "＜", "＞", "<", ">"};

// A printed verdict and the relation beside it: the last comparison sign
// before the verdict word, and the line's kind (its text without numbers,
// signs and verdict).
struct Judged {
    std::string kind, sign, verdict;
    bool names_rule = false;  // "OUT (l/b > 30)": the rule that decides is named
};

bool word_at(const std::string& t, size_t i, const std::string& w) {
    if (t.compare(i, w.size(), w) != 0) return false;
    const bool before = i == 0 || t[i - 1] == ' ' || t[i - 1] == '\x1f';
    const size_t e = i + w.size();
    const bool after = e == t.size() || t[e] == ' ' || t[e] == '(' || t[e] == '\x1f';
    return before && after;
}

bool judged(const std::string& text, Judged* out) {
    size_t at = std::string::npos;
    std::string verdict;
    for (size_t i = 0; i < text.size() && at == std::string::npos; ++i) {
        for (const char* w : {"OUT", "OK"}) {
            if (word_at(text, i, w)) {
                at = i;
                verdict = w;
                break;
            }
        }
    }
    if (at == std::string::npos) return false;
    size_t sign_at = std::string::npos;
    std::string sign;
    for (const char* s : SIGNS) {
        const size_t p = text.rfind(s, at);
        if (p != std::string::npos && (sign_at == std::string::npos || p > sign_at)) {
            // "<" of "<=" forms never stand in the report; a lone ASCII sign
            // must stand between blanks or digits to be a comparison.
            sign_at = p;
            sign = s;
        }
    }
    if (sign_at == std::string::npos || numbers_in(text.substr(0, sign_at)).empty() ||
        numbers_in(text.substr(sign_at, at - sign_at)).empty())
        return false;
    std::string kind;
    const std::string body = text.substr(0, sign_at) + text.substr(sign_at + sign.size(), at - sign_at - sign.size());
    for (size_t i = 0; i < body.size(); ++i) {
        if (number_char(body[i]) || body[i] == '-' || body[i] == '+') {
            if (kind.empty() || kind.back() != '#') kind += '#';
        } else if (body[i] != ' ') {
            kind += body[i];
        }
    }
    const size_t e = at + verdict.size();
    out->kind = kind;
    out->sign = sign;
    out->verdict = verdict;
    out->names_rule = verdict == "OUT" && text.find('(', e) != std::string::npos &&
                      text.find_first_not_of(' ', e) == text.find('(', e);
    return true;
}

class ReportLinesAgree : public testing::TestWithParam<std::string> {};

// The auditor of verdicts on lines whose sense is read by hand.
TEST(ReportLinesAgreeRule, VerdictBesideItsRelation) {
    const struct {
        const char* line;
        bool judged;
        const char* sign;
        const char* verdict;
        bool names_rule;
    } cases[] = {
        {"σ/σca + σbc/σba \x1f 0.765 \x1f < 1.000 OUT", true, "<", "OUT", false},
        {"σ/σca + σbc/σba \x1f 0.765 \x1f < 1.000 OUT (l/b > 30)", true, "<", "OUT", true},
        {"0.391 m ≦ l = 0.970 m ・・・ OK", true, "≦", "OK", false},
        {"2000.0 ≦ 1/1.2・5809.2 - 175.9 = 4665.1 (kN) ・・・ OK", true, "≦", "OK", false},
        {"判  定  OK", false, "", "", false},
        {"5.322 x 10^{5} ≦ 2.0 x 10^{6} 詳細照査を行う", false, "", "", false},
    };
    for (const auto& c : cases) {
        Judged j;
        EXPECT_EQ(judged(c.line, &j), c.judged) << utf8(c.line);
        if (!c.judged) continue;
        EXPECT_EQ(j.sign, c.sign) << utf8(c.line);
        EXPECT_EQ(j.verdict, c.verdict) << utf8(c.line);
        EXPECT_EQ(j.names_rule, c.names_rule) << utf8(c.line);
    }
    // The two lines of one kind with the same sign: the same kind.
    Judged a, b;
    ASSERT_TRUE(judged("σ/σca + σbc/σba \x1f 0.765 \x1f < 1.000 OUT", &a));
    ASSERT_TRUE(judged("σ/σca + σbc/σba \x1f 0.463 \x1f < 1.000 OK", &b));
    EXPECT_EQ(a.kind, b.kind);
}

// One kind of line and one sign give one verdict: "0.765 < 1.000 OUT" beside
// "0.463 < 1.000 OK" is a verdict the printed relation does not give; the
// OUT that another rule decides says which. And the screen of the fatigue
// check never says that the plate fails where its detailed check decides.
TEST_P(ReportLinesAgree, EveryVerdictAgreesWithItsRelation) {
    const report_test::SampleReport& r = report_test::sample_report(GetParam());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::map<std::string, std::map<std::string, std::set<std::string>>> seen;
    std::map<std::string, std::string> example;
    int verdicts = 0;
    for (const report_test::PrintedLine& l : r.lines) {
        EXPECT_EQ(l.text.find("疲労破壊する"), std::string::npos)
            << GetParam() << " page " << l.page << ": " << utf8(l.text);
        Judged j;
        if (!judged(l.text, &j) || j.names_rule) continue;
        ++verdicts;
        seen[j.kind][j.sign].insert(j.verdict);
        example[j.kind + j.sign + j.verdict] = "page " + std::to_string(l.page) + ": " + utf8(l.text);
    }
    for (const auto& [kind, signs] : seen) {
        for (const auto& [sign, verdicts_of] : signs) {
            EXPECT_EQ(verdicts_of.size(), 1u) << GetParam() << ": " << example[kind + sign + "OK"] << "\n  and "
                                              << example[kind + sign + "OUT"];
        }
    }
    EXPECT_GT(verdicts, 10) << GetParam();
}

// The values after a case table's texts: "Ra =  2043.5", "≧ R =702.509",
// " 60.2 ≦ 185.0 " (CP932 value lines of the summary document).
struct CaseValues {
    std::vector<std::string> bearing, stress;
};

CaseValues case_values(const std::vector<std::string>& summary) {
    CaseValues v;
    bool in_case = false, tension = false;
    for (const std::string& line : summary) {
        if (line.rfind("$", 0) == 0) {
            in_case = line.rfind("$0  CW_KEK02.PFM", 0) == 0 || line.rfind("$0  CW_KEK03.PFM", 0) == 0;
            continue;
        }
        if (!in_case || line.size() < 4) continue;
        const std::string text = line.substr(4);
        if (text.find("引張") != std::string::npos) {
            tension = true;
            continue;
        }
        if (text.find("Ra =") != std::string::npos || text.find("R =") != std::string::npos) {
            for (const std::string& n : numbers_in(text)) v.bearing.push_back(n);
        } else if (tension) {
            for (const std::string& n : numbers_in(text)) v.stress.push_back(n);
        }
        tension = false;
    }
    return v;
}

// Every number the value lines of the documents whose names end with
// `kind` print ("SIJ.PDT": the bearing chapter).
std::set<std::string> page_numbers(const std::string& folder, const std::string& kind) {
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.size() < kind.size() || name.compare(name.size() - kind.size(), kind.size(), kind) != 0) continue;
        for (const std::string& line : report_test::read_cp932_lines(e.path().string())) {
            if (line.rfind("$", 0) == 0 || line.size() < 4) continue;
            for (const std::string& n : numbers_in(line.substr(4))) out.insert(n);
        }
    }
    return out;
}

// The case tables above the per-check rows print their values as the pages
// do: SAMPLE's pull-out Ra 2043.5 kN (once "2043.500"), the axial forces of
// the bearing pages to the kN's thousandth, a tensile stress 60.2 against
// 185.0 N/mm2 (once "60 ≦ 185"), each number one the pages print.
TEST_P(ReportLinesAgree, CaseTablesPrintThePagesValues) {
    const report_test::SampleReport& r = report_test::sample_report(GetParam());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const std::string folder = r.run->folder().path();
    const CaseValues v = case_values(report_test::read_cp932_lines(r.run->file("CW_32KEK.PDT")));
    const std::set<std::string> bearing = page_numbers(folder, "SIJ.PDT");
    const std::set<std::string> stress = page_numbers(folder, "HAN.PDT");
    for (const std::string& n : v.bearing)
        EXPECT_TRUE(bearing.count(n) == 1) << GetParam() << ": the case table's " << n << " on no bearing page";
    for (const std::string& n : v.stress)
        EXPECT_TRUE(stress.count(n) == 1) << GetParam() << ": the case table's " << n << " on no stress page";
}

// The run's last line names the check of the largest ratio with the ratio of
// the summary's row, the ratio worked from the row as printed (SAMPLE with a
// thinner plate once gave 1.069 from the unrounded shear where the row
// printed 1.060); a design that is OUT is governed by a check that fails.
TEST_P(ReportLinesAgree, GoverningLineIsTheSummaryRow) {
    const report_test::SampleReport& r = report_test::sample_report(GetParam());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const std::string out = r.run->out();
    const size_t g = out.rfind("governing: ");
    ASSERT_NE(g, std::string::npos) << out;
    const std::string line = tqr::text::utf8_to_cp932_lossy(out.substr(g + 11, out.find('\n', g) - g - 11));
    const std::string name = line.substr(0, line.find(", "));
    const size_t ratio_at = line.rfind(", ratio ");
    ASSERT_NE(ratio_at, std::string::npos) << utf8(line);
    const std::string ratio = line.substr(ratio_at + 8, line.find(' ', ratio_at + 8) - ratio_at - 8);
    // The summary's rows: name in slot 00, ratio in 04, verdict in 05.
    const std::vector<std::string> summary = report_test::read_cp932_lines(r.run->file("CW_32KEK.PDT"));
    bool found = false, any_out = false;
    std::string row_name, row_ratio, row_verdict;
    auto close_row = [&]() {
        if (row_name.empty()) return;
        any_out = any_out || row_verdict == "OUT";
        if (row_name == name) {
            found = true;
            EXPECT_EQ(row_ratio, ratio) << GetParam() << ": " << utf8(line);
            if (row_verdict == "OUT") {
                EXPECT_EQ(line.substr(line.size() - 4), " OUT") << utf8(line);
            }
        }
        row_name.clear();
    };
    bool in_row = false;
    for (const std::string& l : summary) {
        if (l.rfind("$", 0) == 0) {
            if (in_row) close_row();
            in_row = l.rfind("$0  CW_KEK06.PFM", 0) == 0;
            continue;
        }
        if (!in_row || l.size() < 4) continue;
        std::string text = l.substr(4);
        text.erase(0, text.find_first_not_of(' '));
        if (l.rfind("00  ", 0) == 0) row_name = text;
        if (l.rfind("04  ", 0) == 0) row_ratio = text;
        if (l.rfind("05  ", 0) == 0) row_verdict = text;
    }
    if (in_row) close_row();
    EXPECT_TRUE(found) << GetParam() << ": no summary row of " << utf8(name);
    if (any_out) {
        EXPECT_EQ(line.substr(line.size() - 4), " OUT") << GetParam() << ": " << utf8(line);
    }
}

// A note under the allowable-stress formulas (σba with l, b, l/b; l/r) is
// read with its heading: no page opens with the tail of a note whose "※"
// heading stands at the foot of the page before (LIMIT2 once printed a rear
// pile's l/b and σba lines alone at the top of p66).
TEST_P(ReportLinesAgree, NoPageOpensWithTheTailOfANote) {
    const report_test::SampleReport& r = report_test::sample_report(GetParam());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    int page = 0, notes = 0;
    for (const report_test::PrintedLine& l : r.lines) {
        if (l.templ == "CW_KORK01.PFM") ++notes;
        if (l.page == page || l.templ.empty()) continue;
        page = l.page;
        if (l.templ != "CW_KORK01.PFM") continue;
        const std::string text = l.text.substr(std::min(l.text.size(), l.text.find_first_not_of(' ')));
        // A page may open with a note's heading or with the "〔照査位置〕"
        // heading of a check's pages, which the same template prints.
        const bool heading = text.rfind("※", 0) == 0 || text.rfind("〔", 0) == 0;
        EXPECT_TRUE(heading) << GetParam() << " page " << l.page << " opens with " << utf8(l.text);
    }
    if (GetParam() == "LIMIT2.pxn") {
        EXPECT_GT(notes, 0);
    }
}

// A check placed on the pages of a wave-crest case names the case as its
// pages do: the crest with the uplift (situation code 3 of the result-case
// file) as "山+揚圧", the plain crest never so. Each case has its document
// CW_nnHAN (nn = 8 + the case's index), where its stress and displacement
// verdicts stand.
TEST_P(ReportLinesAgree, ChecksOnACrestCasePageNameItsUplift) {
    const report_test::SampleReport& r = report_test::sample_report(GetParam());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::vector<std::string> l;
    {
        const std::string bytes = tqr::test::read_bytes(r.run->file("CW_KEKKA.DAT"));
        for (size_t p = 0; p < bytes.size();) {
            size_t e = bytes.find('\n', p);
            if (e == std::string::npos) e = bytes.size();
            std::string line = bytes.substr(p, e - p);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            l.push_back(line);
            p = e + 1;
        }
    }
    ASSERT_FALSE(l.empty());
    int n_case = 0, rows = 0;
    ASSERT_EQ(std::sscanf(l[0].c_str(), "%d %d", &n_case, &rows), 2);
    std::map<std::string, int> kind_of_doc;  // "CW_14HAN" -> situation code of a wave case
    size_t at = 1;
    for (int c = 0; c < n_case; ++c) {
        ASSERT_LT(at + 2, l.size());
        double lv = 0;
        int jisin = 0, kind = 0;
        ASSERT_EQ(std::sscanf(l[at + 2].c_str(), "%lf %d %d", &lv, &jisin, &kind), 3);
        char doc[32];
        std::snprintf(doc, sizeof doc, "CW_%02dHAN", c + 8);
        if (jisin == 0) kind_of_doc[doc] = kind;
        at += 3 + 3 * static_cast<size_t>(rows) + 1;
    }
    ASSERT_LT(at, l.size());
    const int checks = std::atoi(l[at].c_str());
    int seen = 0;
    for (int k = 0; k < checks; ++k) {
        const std::string& where = l[at + 2 + 3 * k];
        const std::string& values = l[at + 3 + 3 * k];
        std::vector<std::string> w;
        for (size_t p = 0; p <= values.size();) {
            const size_t e = std::min(values.find(' ', p), values.size());
            if (e > p) w.push_back(values.substr(p, e - p));
            p = e + 1;
        }
        ASSERT_GE(w.size(), 8u) << values;
        const std::string doc = w[7].substr(0, w[7].find(':'));
        const auto it = kind_of_doc.find(doc);
        if (it == kind_of_doc.end() || it->second == 2) continue;
        ++seen;
        const bool named = where.find(tqr::text::utf8_to_cp932(tqr::test::u8s(u8"山+揚圧"))) != std::string::npos;
        EXPECT_EQ(named, it->second == 3) << GetParam() << ": " << utf8(l[at + 1 + 3 * k]) << " / " << utf8(where)
                                          << " at " << w[7];
    }
    EXPECT_GT(seen, 0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportLinesAgree, testing::ValuesIn(report_test::sample_names()),
                         report_test::sample_test_name);

}  // namespace
