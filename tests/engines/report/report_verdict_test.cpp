// Every case page of the bundled samples reaches the verdict of the
// calculation that the result summary shows: the stress checks of each
// case document, the head displacement of the sheet-pile cases (judged by
// the allowable the calculation used) and the bearing judgement of every
// case and pile row agree with "CW_KEKKA.DAT".
#include <gtest/gtest.h>

#include <cctype>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/sample_reports.h"
#include "tqr_text.h"

namespace {

using report_test::PrintedLine;
using tqr::test::reals;

// Every sample has some cases, each with its stress and bearing verdicts.
constexpr int MIN_COMPARED = 5;

// The judgements of one case as the result-case file holds them, per pile row.
struct CaseVerdicts {
    std::vector<bool> stress, head, bearing;
    double hen_a = 0;  // the allowable head displacement the case was judged by (cm)
};

std::vector<CaseVerdicts> kekka_verdicts(const std::string& path, int* rows) {
    std::vector<std::string> l;
    std::istringstream in(tqr::test::read_bytes(path));
    for (std::string s; std::getline(in, s);) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        l.push_back(s);
    }
    std::vector<CaseVerdicts> out;
    const auto head = reals(l.at(0));
    const int n_case = static_cast<int>(head.at(0));
    *rows = static_cast<int>(head.at(1));
    size_t i = 1;
    for (int c = 0; c < n_case; ++c) {
        i += 3;  // separator, tide name, level and situation
        CaseVerdicts v;
        for (int r = 0; r < *rows; ++r) {
            const auto s = reals(l.at(i++));
            // The summary's rules: a ratio or stress equal to its limit fails.
            v.stress.push_back(s.at(0) == 0 ? s.at(1) < s.at(2) : s.at(3) < s.at(4));
        }
        v.hen_a = reals(l.at(i++)).at(0);
        for (int r = 0; r < *rows; ++r) v.head.push_back(std::fabs(reals(l.at(i++)).at(0)) <= v.hen_a);
        for (int r = 0; r < *rows; ++r) {
            const auto b = reals(l.at(i++));
            v.bearing.push_back(b.at(1) >= b.at(2));  // Ra against the acting force
        }
        out.push_back(v);
    }
    return out;
}

// The verdict words of a printed line that states a check with its numbers.
std::vector<bool> verdicts_of(const std::string& text) {
    std::vector<bool> v;
    if (text.find_first_of("0123456789") == std::string::npos) return v;
    std::istringstream in(text);
    for (std::string w; in >> w;) {
        // "・・・OK" and "・・・OUT" end the word with the verdict.
        if (w.size() >= 2 && w.compare(w.size() - 2, 2, "OK") == 0) v.push_back(true);
        if (w.size() >= 3 && w.compare(w.size() - 3, 3, "OUT") == 0) v.push_back(false);
    }
    return v;
}

bool starts(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

enum class Check { None, Stress, Head, Bearing };

Check check_of(const std::string& templ) {
    if (starts(templ, "CW_KORK") || starts(templ, "CW_YORK")) return Check::Stress;
    if (starts(templ, "Y_HENI")) return Check::Head;
    if (templ == "CW_SIJ24.PFM" || templ == "CW_SIJ30.PFM" || templ == "CW_SIJ32.PFM") return Check::Bearing;
    return Check::None;
}

// The case of a per-case document "CW_nnHAN.PDT": the first case is 08.
int han_case(const std::string& doc) {
    if (doc.size() != 12 || doc.compare(5, 3, "HAN") != 0) return -1;
    return std::atoi(doc.substr(3, 2).c_str()) - 8;
}

bool is_bearing_document(const std::string& doc) { return doc.size() == 12 && doc.compare(5, 3, "SIJ") == 0; }

// The allowable of a printed displacement check "δ = ... = 59.060 cm ＞ 5.000 cm・・・OUT":
// the number after the sign.
double allowable_of(const std::string& text) {
    for (const char* sign : {"＞", "≦"}) {
        const size_t p = text.find(sign);
        if (p != std::string::npos) return std::strtod(text.c_str() + p + std::string(sign).size(), nullptr);
    }
    return -1;
}

bool all(const std::vector<bool>& v) {
    for (bool b : v)
        if (!b) return false;
    return true;
}

}  // namespace

// One test per sample, so that the samples' runs share ctest's parallel
// slots instead of queueing in one process.
class ReportVerdictSample : public testing::TestWithParam<std::string> {};

TEST_P(ReportVerdictSample, CasePagesAgreeWithTheResultCases) {
    const std::string sample = GetParam();
    std::string disagree;
    int compared = 0;
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << sample << ": " << r.output;
    int rows = 0;
    const auto kekka = kekka_verdicts(r.run->file("CW_KEKKA.DAT"), &rows);
    // Per case: the page verdicts of the stress and displacement checks.
    std::map<int, std::vector<bool>> stress, head;
    std::vector<bool> bearing;  // in page order: case 0 row 0, case 0 row 1, ...
    for (const PrintedLine& l : r.lines) {
        const Check k = check_of(l.templ);
        if (k == Check::None) continue;
        // The l/b limit of lateral-torsional buckling is a check of its own
        // on the stress pages, not a verdict of the stress check.
        if (k == Check::Stress && l.text.find("l/b の上限") != std::string::npos) continue;
        const std::vector<bool> v = verdicts_of(l.text);
        if (v.empty()) continue;
        const int c = han_case(l.document);
        if (k == Check::Stress && c >= 0) stress[c].insert(stress[c].end(), v.begin(), v.end());
        if (k == Check::Head && c >= 0) {
            head[c].insert(head[c].end(), v.begin(), v.end());
            // The page judges by the allowable the calculation used.
            ASSERT_LT(static_cast<size_t>(c), kekka.size()) << sample;
            ++compared;
            if (std::fabs(allowable_of(l.text) - kekka[c].hen_a) > 0.0005)
                disagree += sample + " case " + std::to_string(c + 1) + ": the page's allowable displacement (" +
                            tqr::text::cp932_to_utf8_lossy(l.text) + ") is not the " +
                            std::to_string(kekka[c].hen_a) + " cm of CW_KEKKA.DAT\n";
        }
        if (k == Check::Bearing && is_bearing_document(l.document)) bearing.insert(bearing.end(), v.begin(), v.end());
    }
    auto compare = [&](const char* what, int c, const std::vector<bool>& page, const std::vector<bool>& file) {
        ++compared;
        if (all(page) != all(file))
            disagree += sample + " case " + std::to_string(c + 1) + " " + what + ": the pages say " +
                        (all(page) ? "OK" : "OUT") + ", CW_KEKKA.DAT " + (all(file) ? "OK" : "OUT") + "\n";
    };
    for (const auto& [c, v] : stress) {
        ASSERT_LT(static_cast<size_t>(c), kekka.size()) << sample;
        compare("stress", c, v, kekka[c].stress);
    }
    for (const auto& [c, v] : head) {
        ASSERT_LT(static_cast<size_t>(c), kekka.size()) << sample;
        compare("head displacement", c, v, kekka[c].head);
    }
    EXPECT_EQ(bearing.size(), kekka.size() * static_cast<size_t>(rows)) << sample << ": one bearing verdict per case and row";
    for (size_t k = 0; k < bearing.size() && k / rows < kekka.size(); ++k)
        compare("bearing", static_cast<int>(k / rows), {bearing[k]}, {kekka[k / rows].bearing[k % rows]});
    EXPECT_GT(compared, MIN_COMPARED) << sample;
    EXPECT_TRUE(disagree.empty()) << disagree;
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportVerdictSample, testing::ValuesIn(report_test::sample_names()),
                         report_test::sample_test_name);

// The bundled designs are designs an engineer could hand in: the run ends 0,
// no printed line of their reports says "OUT" or "NG", and every case and
// pile row of the result summary is OK (the failing designs are fixtures).
class SoundSample : public testing::TestWithParam<std::string> {};

// A verdict word stands alone: "NG" in a project title such as "CHANG" is not one.
static bool has_word(const std::string& text, const std::string& word) {
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at > 0 && letter(text[at - 1]);
        const bool after = at + word.size() < text.size() && letter(text[at + word.size()]);
        if (!before && !after) return true;
    }
    return false;
}

static std::vector<std::string> bundled_samples() {
    std::vector<std::string> names;
    for (const std::string& s : report_test::sample_names())
        if (s.find('/') == std::string::npos) names.push_back(s);
    return names;
}

TEST_P(SoundSample, PrintsNoFailedCheck) {
    const report_test::SampleReport& r = report_test::sample_report(GetParam());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    ASSERT_FALSE(r.lines.empty());
    for (const PrintedLine& l : r.lines) {
        const bool failed = has_word(l.text, "OUT") || has_word(l.text, "NG");
        EXPECT_FALSE(failed) << l.document << " page " << l.page << ": " << tqr::text::cp932_to_utf8_lossy(l.text);
    }
    int rows = 0;
    const auto kekka = kekka_verdicts(r.run->file("CW_KEKKA.DAT"), &rows);
    ASSERT_FALSE(kekka.empty());
    for (size_t c = 0; c < kekka.size(); ++c) {
        EXPECT_TRUE(all(kekka[c].stress)) << "case " << c + 1;
        EXPECT_TRUE(all(kekka[c].head)) << "case " << c + 1;
        EXPECT_TRUE(all(kekka[c].bearing)) << "case " << c + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, SoundSample, testing::ValuesIn(bundled_samples()), report_test::sample_test_name);
