// Every verdict a report prints reaches its result summary and the run's
// last line: the list after the cases of "CW_KEKKA.DAT" counts exactly the
// OK and OUT verdicts of the chapters' pages, the summary lists each check
// with its verdict, and tqr_run ends with the count of the OUT verdicts and
// the checks and documents that hold them. The failing designs among the
// fixtures show their OUTs; the bundled designs pass every check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Kekka_record.h"
#include "support/sample_reports.h"
#include "test_support.h"
#include "tqr_text.h"
#include "vw_model.h"
#include "vw_select.h"

namespace {

using tqr::test::reals;
using tqr::test::u8s;

// A CP932 text of the report as the run's stdout prints it.
std::string shown(const std::string& cp932) { return tqr::text::cp932_to_utf8_lossy(cp932); }

// One check of the list, texts in CP932 as the file holds them.
struct Listed {
    std::string name, where, place;
    std::string unit;  // as the name line gives it after its tab, "-" for a ratio
    bool ok = true;
    int n = 0, n_out = 0;
    double value = 0, limit = 0, ratio = 0;
    std::vector<std::string> out_places;
};

// A place token "CW_19KFK:412": its document and line (0 without one).
std::pair<std::string, int> doc_and_line(const std::string& place) {
    const size_t colon = place.find(':');
    if (colon == std::string::npos) return {place, 0};
    return {place.substr(0, colon), std::stoi(place.substr(colon + 1))};
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> w;
    std::istringstream in(line);
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// A note after the list: its topic, its subject and "value limit place".
struct ListedNote {
    std::string topic, subject, values;
};

// The list after the cases: the head line gives the cases and pile rows,
// each case is 4 + 3 x rows lines; the notes follow the list, their count
// first and three lines each, and end the file.
std::vector<Listed> listed_checks(const std::string& path, std::vector<ListedNote>* notes = nullptr) {
    const std::vector<std::string> l = report_test::read_cp932_lines(path);
    const auto head = reals(l.at(0));
    const size_t start = 1 + static_cast<size_t>(head.at(0)) * (4 + 3 * static_cast<size_t>(head.at(1)));
    const int m = std::stoi(l.at(start));
    const size_t notes_at = start + 1 + 3 * static_cast<size_t>(m);
    const int n = std::stoi(l.at(notes_at));
    EXPECT_EQ(l.size(), notes_at + 1 + 3 * static_cast<size_t>(n)) << path;
    // Every text the report wrote stands within the room of its line in the
    // record that the summary and the window read it by.
    for (int i = 0; i < n; ++i) {
        EXPECT_TRUE(kekka_text_fits(Kekka_line::note_topic, l.at(notes_at + 1 + 3 * i))) << shown(l.at(notes_at + 1 + 3 * i));
        EXPECT_TRUE(kekka_text_fits(Kekka_line::note_subject, l.at(notes_at + 2 + 3 * i))) << shown(l.at(notes_at + 2 + 3 * i));
    }
    for (int i = 0; i < m; ++i) {
        EXPECT_TRUE(kekka_text_fits(Kekka_line::check_name, l.at(start + 1 + 3 * i))) << shown(l.at(start + 1 + 3 * i));
        EXPECT_TRUE(kekka_text_fits(Kekka_line::check_where, l.at(start + 2 + 3 * i))) << shown(l.at(start + 2 + 3 * i));
    }
    for (int i = 0; i < n && notes; ++i)
        notes->push_back({l.at(notes_at + 1 + 3 * i), l.at(notes_at + 2 + 3 * i), l.at(notes_at + 3 + 3 * i)});
    std::vector<Listed> out;
    for (int i = 0; i < m; ++i) {
        Listed c;
        const std::string& name = l.at(start + 1 + 3 * i);
        c.name = name.substr(0, name.find('\t'));
        const size_t tab = name.find('\t');
        EXPECT_NE(tab, std::string::npos) << shown(name) << ": the unit and decimals of its page";
        if (tab != std::string::npos) c.unit = name.substr(tab + 1, name.find('\t', tab + 1) - tab - 1);
        c.where = l.at(start + 2 + 3 * i);
        const std::vector<std::string> w = words(l.at(start + 3 + 3 * i));
        c.ok = w.at(0) == "1";
        c.n = std::stoi(w.at(2));
        c.n_out = std::stoi(w.at(3));
        c.value = std::stod(w.at(4));
        c.limit = std::stod(w.at(5));
        c.ratio = std::stod(w.at(6));
        c.place = w.at(7);
        c.out_places.assign(w.begin() + 8, w.end());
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

// The rows of the summary's check list: name, verdict and page, in order;
// the overall line and the lines naming the pages of failed checks.
struct SummaryRow {
    std::string first, second, page;
    std::string value, limit, unit;
};
std::vector<SummaryRow> summary_rows(const std::string& path, std::string* overall,
                                     std::vector<std::string>* out_lines = nullptr) {
    std::vector<SummaryRow> rows;
    std::string templ;
    for (const std::string& line : report_test::read_cp932_lines(path)) {
        if (line.rfind("$0  ", 0) == 0) templ = line.substr(4);
        if (templ == "CW_KEK06.PFM" && line.rfind("00  ", 0) == 0) rows.push_back({line.substr(4), "", "", "", "", ""});
        if (templ == "CW_KEK06.PFM" && line.rfind("05  ", 0) == 0 && !rows.empty()) rows.back().second = line.substr(4);
        if (templ == "CW_KEK06.PFM" && line.rfind("06  ", 0) == 0 && !rows.empty()) rows.back().page = line.substr(4);
        if (templ == "CW_KEK06.PFM" && line.rfind("02  ", 0) == 0 && !rows.empty()) rows.back().value = line.substr(4);
        if (templ == "CW_KEK06.PFM" && line.rfind("03  ", 0) == 0 && !rows.empty()) rows.back().limit = line.substr(4);
        if (templ == "CW_KEK06.PFM" && line.rfind("07  ", 0) == 0 && !rows.empty()) rows.back().unit = line.substr(4);
        if (templ == "CW_KEK07.PFM" && line.rfind("00  ", 0) == 0) *overall = line.substr(4);
        if (templ == "CW_KEK08.PFM" && line.rfind("00  OUT  ", 0) == 0 && out_lines) out_lines->push_back(line.substr(4));
    }
    return rows;
}

// The texts of one page of the report, those of its figures too, each
// run in UTF-8 (a CP932 trail byte can be an ASCII letter).
std::vector<std::string> page_texts(const tqr::viewer::Report& report, int page) {
    std::vector<std::string> out;
    if (page < 1 || page > static_cast<int>(report.pages.size())) return out;
    for (const tqr::viewer::Item& item : report.pages[page - 1].items)
        if (const auto* t = std::get_if<tqr::viewer::TextItem>(&item)) out.push_back(shown(t->text));
    return out;
}

bool has_word(const std::vector<std::string>& texts, const std::regex& word) {
    for (const std::string& t : texts)
        if (std::regex_search(t, word)) return true;
    return false;
}

bool has_text(const std::vector<std::string>& texts, const std::string& what) {
    for (const std::string& t : texts)
        if (t.find(what) != std::string::npos) return true;
    return false;
}

// Whether the page prints the value: a number on it that is the value
// rounded to the digits it is printed with (at most half a unit of its
// last digit away), with decimals for a value below 10, and no zero for a
// value that is not.
bool prints_value(const std::vector<std::string>& texts, double v) {
    static const std::regex number("[0-9]+(\\.[0-9]+)?");
    for (const std::string& t : texts) {
        for (auto it = std::sregex_iterator(t.begin(), t.end(), number); it != std::sregex_iterator(); ++it) {
            const std::string m = it->str();
            const size_t dot = m.find('.');
            const int decimals = dot == std::string::npos ? 0 : static_cast<int>(m.size() - dot - 1);
            const double x = std::stod(m);
            const double half = 0.5 * std::pow(10.0, -decimals) + 1e-9;
            const bool digits_enough = decimals >= 1 || std::fabs(v) >= 10.0;
            const bool zero_only_for_zero = x != 0.0 || v == 0.0;
            if (digits_enough && zero_only_for_zero && std::fabs(x - std::fabs(v)) <= half) return true;
        }
    }
    return false;
}

// Whether the page prints a summary row's number text as it stands: a
// number of the page with the same text, or for a fatigue life the
// mantissa of its power-of-ten form (the page's "5.722 x 10^9" is the
// summary's 5.722E9; the exponent stands raised beside it).
// A life the summary lists beyond the result file's bound, "> 10^12", stands
// on its page as the same bound after "＞".
bool prints_text(const std::vector<std::string>& texts, std::string number, bool mega_cycles);
bool prints_beyond(const std::vector<std::string>& texts, const std::string& number) {
    const size_t e = number.find("$U"), z = number.find("$Z");
    if (e == std::string::npos || z == std::string::npos) return false;
    bool mark = false;
    for (const std::string& t : texts) mark = mark || t.find("＞") != std::string::npos;
    return mark && prints_text(texts, "10", false) && prints_text(texts, number.substr(e + 2, z - e - 2), false);
}

bool prints_text(const std::vector<std::string>& texts, std::string number, bool mega_cycles) {
    static const std::regex page_number("[0-9]+(\\.[0-9]+)?");
    if (mega_cycles && number.rfind("> 10$U", 0) == 0) return prints_beyond(texts, number);
    while (!number.empty() && (number.front() == ' ' || number.front() == '-')) number.erase(0, 1);
    if (mega_cycles) number = number.substr(0, number.find('E'));
    for (const std::string& t : texts) {
        for (auto it = std::sregex_iterator(t.begin(), t.end(), page_number); it != std::sregex_iterator(); ++it) {
            if (it->str() == number) return true;
        }
    }
    return false;
}

// The last two lines of tqr_run's stdout.
std::vector<std::string> last_lines(const std::string& out) {
    std::vector<std::string> l;
    std::istringstream in(out);
    for (std::string s; std::getline(in, s);) l.push_back(s);
    if (l.size() < 2) return {};
    return {l[l.size() - 2], l[l.size() - 1]};
}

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
        // Every verdict is counted once: the case table's bearing safety
        // factor is the bearing page's Ra >= R, not a check of its own.
        EXPECT_EQ(last[0].rfind("verdict: " + std::to_string(listed_out) + " OUT/NG: ", 0), 0u)
            << last[0];
        // Laid out once: a design with many failures names many places.
        const tqr::viewer::Report report = tqr::viewer::layout_report(r.run->folder().path());
        for (const Listed& c : checks) {
            if (c.ok) continue;
            EXPECT_NE(last[0].find(shown(c.name)), std::string::npos) << shown(c.name);
            for (const std::string& d : c.out_places) {
                const int page = tqr::viewer::page_of_line(report, doc_and_line(d).first, doc_and_line(d).second);
                EXPECT_NE(last[0].find("P." + std::to_string(page)), std::string::npos) << d;
            }
        }
    }
}

// The summary names for every check the page its governing verdict stands
// on, and for a failed check the pages of its failures: the page laid out
// from the verdict's line must print the verdict and the value the list
// gives, and every failure's page an OUT.
TEST_P(ReportChecks, EveryCheckNamesThePageItsVerdictStandsOn) {
    static const std::regex ok_word("(^|[^A-Za-z])(OK|O\\.K\\.)($|[^A-Za-z])");
    static const std::regex out_word("(^|[^A-Za-z])OUT($|[^A-Za-z])");
    const report_test::SampleReport& r = report_test::sample_report(GetParam());
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const tqr::viewer::Report report = tqr::viewer::layout_report(r.run->folder().path());
    const std::vector<Listed> checks = listed_checks(r.run->file("CW_KEKKA.DAT"));
    std::string overall;
    std::vector<std::string> out_lines;
    const auto rows = summary_rows(r.run->file("CW_32KEK.PDT"), &overall, &out_lines);
    ASSERT_EQ(rows.size(), checks.size());
    size_t out_line = 0;
    for (size_t i = 0; i < checks.size(); ++i) {
        const Listed& c = checks[i];
        const auto [doc, line] = doc_and_line(c.place);
        const int page = tqr::viewer::page_of_line(report, doc, line);
        ASSERT_GT(page, 0) << shown(c.name) << " " << c.place;
        EXPECT_EQ(rows[i].page, "P." + std::to_string(page)) << shown(c.name);
        EXPECT_GT(line, 0) << shown(c.name);
        const std::vector<std::string> texts = page_texts(report, page);
        if (c.ok) {
            EXPECT_TRUE(has_word(texts, ok_word) || has_text(texts, u8s(u8"疲労破壊しない")))
                << shown(c.name) << " on page " << page;
        } else {
            EXPECT_TRUE(has_word(texts, out_word)) << shown(c.name) << " on page " << page;
        }
        // The value as the page prints it, or its limit where the list keeps
        // a ratio the page forms (a shear crack's Vd / Vcd) or another unit
        // (a fatigue life in millions of cycles, printed "2.361 x 10^9").
        EXPECT_TRUE(prints_value(texts, c.value) || prints_value(texts, c.limit))
            << shown(c.name) << " " << c.value << " / " << c.limit << " on page " << page;
        // The summary row prints value and limit with the digits of that
        // page, and the unit the report gave ("0.8800" stood where the page
        // has 0.88, a fatigue life in 10^6 cycles without its unit).
        const bool mega = c.unit == "回";
        EXPECT_TRUE(prints_text(texts, rows[i].value, mega)) << shown(c.name) << " " << rows[i].value << " on page " << page;
        EXPECT_TRUE(prints_text(texts, rows[i].limit, mega)) << shown(c.name) << " " << rows[i].limit << " on page " << page;
        EXPECT_EQ(rows[i].unit, c.unit) << shown(c.name);
        std::vector<int> pages;
        for (const std::string& o : c.out_places) {
            const auto [odoc, oline] = doc_and_line(o);
            const int p = tqr::viewer::page_of_line(report, odoc, oline);
            EXPECT_TRUE(has_word(page_texts(report, p), out_word)) << shown(c.name) << " OUT on page " << p;
            if (std::find(pages.begin(), pages.end(), p) == pages.end()) pages.push_back(p);
        }
        if (c.n_out > 0) {
            // Each page once, in the order met, as far as the line holds them.
            ASSERT_LT(out_line, out_lines.size());
            const std::string& shown_line = out_lines[out_line++];
            const std::string head = "OUT  " + c.name + " :";
            ASSERT_EQ(shown_line.rfind(head, 0), 0u) << shown(shown_line);
            std::string expected = head;
            size_t k = 0;
            for (; k < pages.size(); ++k) {
                const std::string next = (k == 0 ? " P." : ", P.") + std::to_string(pages[k]);
                if (shown_line.compare(expected.size(), next.size(), next) != 0) break;
                expected += next;
            }
            if (k < pages.size()) expected += " ほか " + std::to_string(pages.size() - k) + " 頁";
            EXPECT_EQ(shown_line, expected);
            EXPECT_GE(k, std::min<size_t>(pages.size(), 5)) << shown(shown_line);
        }
    }
    EXPECT_EQ(out_line, out_lines.size());
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportChecks, testing::ValuesIn(report_test::sample_names()),
                         report_test::sample_test_name);

// The failures the pages of three fixtures print, each found in the list
// with its count and documents, OUT on the summary and named by the run's
// last line; the sigma_ch of the connection fixture is the page's
// "σch = 10.06 > σca = 7.20 ・・・ OUT", ratio 10.06 / 7.20 = 1.397.
// The bundled samples' results are pinned: the verdict and the governing
// check, case and ratio that tqr_run prints for each stand in one table
// (sample_results.txt, made by scripts/sample_results.sh), so that a change
// which moves a sample's result fails here until the table is rewritten on
// purpose. The run is the one the other checks of the sample read.
namespace {

struct Pinned {
    std::string verdict, governing;
};

std::map<std::string, Pinned> pinned_results() {
    std::map<std::string, Pinned> rows;
    std::istringstream in(tqr::test::read_bytes(std::string(TQR_SOURCE_DIR) + "/tests/engines/report/sample_results.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos) {
            ADD_FAILURE() << "sample_results.txt: not three fields: " << line;
            continue;
        }
        rows[line.substr(0, t1)] = {line.substr(t1 + 1, t2 - t1 - 1), line.substr(t2 + 1)};
    }
    return rows;
}

std::vector<std::string> bundled_samples() {
    std::vector<std::string> names;
    for (const std::string& n : report_test::sample_names())
        if (n.find('/') == std::string::npos) names.push_back(n);
    return names;
}

}  // namespace

class SampleResults : public testing::TestWithParam<std::string> {};

TEST_P(SampleResults, VerdictAndGoverningCheckAreThoseOfTheTable) {
    const std::string sample = GetParam();
    const auto rows = pinned_results();
    const auto row = rows.find(std::filesystem::path(sample).stem().string());
    ASSERT_NE(row, rows.end()) << sample << " has no row in sample_results.txt (scripts/sample_results.sh)";
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const std::vector<std::string> last = last_lines(r.run->out());
    ASSERT_EQ(last.size(), 2u) << r.run->out();
    EXPECT_EQ(last[0], "verdict: " + row->second.verdict);
    // The page the governing verdict stands on moves with the layout; the
    // check, its case and its ratio move only with the design's results.
    const std::string governing = std::regex_replace(last[1], std::regex(" \\(P\\.[0-9]+\\)$"), "");
    EXPECT_EQ(governing, "governing: " + row->second.governing);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleResults, testing::ValuesIn(bundled_samples()), report_test::sample_test_name);

// Every bundled sample has its row, and every row its sample.
TEST(SampleResultsTable, HasOneRowPerBundledSample) {
    std::vector<std::string> samples, rows;
    for (const std::string& n : bundled_samples()) samples.push_back(std::filesystem::path(n).stem().string());
    for (const auto& [name, row] : pinned_results()) rows.push_back(name);
    std::sort(samples.begin(), samples.end());
    EXPECT_EQ(rows, samples);
}

TEST(ReportChecksFixtures, TheFailuresOfThePagesAreNamed) {
    struct Expected {
        const char* document;
        const char* check;
        int n_out;
        const char* doc;
    } cases[] = {
        // The crests with the uplift on the deck are cases of their own (three
        // more of each fixture): they fail the horizontal bearing at the pile
        // head as their plain crests do, whose head force they share; the
        // chapters follow the longer list of case documents.
        {"tests/fixtures/documents/sample_pile_head_connection_out.pxn", "杭頭 水平支圧応力度", 6, "CW_22KFK"},
        {"tests/fixtures/documents/frame_two_rows_batter_joint.pxn", "杭頭 水平支圧応力度", 9, "CW_24KFK"},
        {"tests/fixtures/documents/h_section_two_rows_inner_excavation.pxn", "ｶｰﾃﾝｳｫｰﾙ 塩化物ｲｵﾝ", 2, "CW_23CWD"},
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
        for (const std::string& d : found->out_places) EXPECT_EQ(doc_and_line(d).first, e.doc) << e.document;
        std::string overall;
        bool out_row = false;
        for (const auto& row : summary_rows(r.run->file("CW_32KEK.PDT"), &overall))
            out_row = out_row || (row.first == e.check && row.second == "OUT");
        EXPECT_TRUE(out_row) << e.document;
        const std::vector<std::string> last = last_lines(r.run->out());
        ASSERT_EQ(last.size(), 2u);
        EXPECT_NE(last[0].find(shown(e.check) + " x" + std::to_string(e.n_out) + " (P."), std::string::npos)
            << last[0];
    }
    const Listed connection = [] {
        for (const Listed& c : listed_checks(
                 report_test::sample_report("tests/fixtures/documents/sample_pile_head_connection_out.pxn")
                     .run->file("CW_KEKKA.DAT")))
            if (c.name == "杭頭 水平支圧応力度") return c;
        return Listed{};
    }();
    EXPECT_DOUBLE_EQ(connection.value, 10.10);
    EXPECT_DOUBLE_EQ(connection.limit, 7.20);
    EXPECT_NEAR(connection.ratio, 10.10 / 7.20, 1e-6);
}

// The slenderness notes of the pile pages reach the summary: one line per
// pile row under one heading, with the row's l/r and the page that prints
// its note, and the run's last line still gives the verdict of the file.
// The rolled H sections of the fixture: l/r = l / r with the stress
// table's r (to 0.01 cm, as l/r is worked) = 10.50 cm (front) and 10.51 cm
// (rear) and l = 1426.5 cm and 1502.1 cm, so 135.857 and 142.921, both above
// 120. SAMPLE's piles have none.
TEST(ReportChecksFixtures, SlenderPileRowsAreNotedUnderTheSummary) {
    const report_test::SampleReport& r =
        report_test::sample_report("tests/fixtures/documents/limit2_rolled_h_sections.pxn");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::vector<ListedNote> all_notes, notes;
    listed_checks(r.run->file("CW_KEKKA.DAT"), &all_notes);
    const std::string topic = u8s(u8"※ 道路橋示方書の圧縮部材の細長比の上限 120 を超える断面 (判定に含めない)");
    // (The summary carries other notes too: the pile spacing.)
    for (const ListedNote& n : all_notes)
        if (shown(n.topic) == topic) notes.push_back(n);
    const struct {
        const char8_t* subject;
        double lr;
        const char8_t* page_note;
        const char8_t* summary;
    } rows[] = {
        {u8"前杭 l/r", 1426.5 / 10.5, u8"※前杭 l/r = 135.857 > 120", u8"    前杭 l/r = 135.857 > 120 : P."},
        {u8"後杭 l/r", 1502.1 / 10.51, u8"※後杭 l/r = 142.921 > 120", u8"    後杭 l/r = 142.921 > 120 : P."},
    };
    ASSERT_EQ(notes.size(), 2u);
    std::vector<std::string> summary_lines;
    for (const std::string& line : report_test::read_cp932_lines(r.run->file("CW_32KEK.PDT")))
        if (line.rfind("00  ", 0) == 0) summary_lines.push_back(shown(line.substr(4)));
    EXPECT_EQ(std::count(summary_lines.begin(), summary_lines.end(), topic), 1);
    const tqr::viewer::Report report = tqr::viewer::layout_report(r.run->folder().path());
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(shown(notes[i].topic), topic);
        // With the decimals the page prints l/r and its limit with.
        EXPECT_EQ(shown(notes[i].subject), u8s(rows[i].subject) + "\t3\t0");
        const std::vector<std::string> w = words(notes[i].values);
        ASSERT_EQ(w.size(), 3u) << notes[i].values;
        EXPECT_NEAR(std::stod(w[0]), rows[i].lr, 0.001);
        EXPECT_EQ(std::stod(w[1]), 120.0);
        const auto [doc, line] = doc_and_line(w[2]);
        const int page = tqr::viewer::page_of_line(report, doc, line);
        // The page lays its words out one by one: they stand in order.
        std::string words_of_page;
        for (const std::string& t : page_texts(report, page)) words_of_page += t + " ";
        EXPECT_NE(words_of_page.find(u8s(rows[i].page_note)), std::string::npos) << w[2] << " on page " << page;
        const std::string shown_line = u8s(rows[i].summary) + std::to_string(page);
        EXPECT_NE(std::find(summary_lines.begin(), summary_lines.end(), shown_line), summary_lines.end()) << shown_line;
    }
    const std::vector<std::string> last = last_lines(r.run->out());
    ASSERT_EQ(last.size(), 2u);
    // The l/b limit is a check of its own, and the crests with the uplift
    // add their cases: 6 head displacements, 6 stress verdicts, 22 of the l/b
    // limit and 2 pull-outs.
    EXPECT_EQ(last[0].rfind("verdict: 36 OUT/NG: ", 0), 0u) << last[0];

    const report_test::SampleReport& sample = report_test::sample_report("SAMPLE.pxn");
    ASSERT_EQ(sample.exit_code, 0) << sample.output;
    std::vector<ListedNote> sample_notes;
    listed_checks(sample.run->file("CW_KEKKA.DAT"), &sample_notes);
    for (const ListedNote& n : sample_notes) EXPECT_NE(shown(n.topic), topic);
    for (const std::string& line : report_test::read_cp932_lines(sample.run->file("CW_32KEK.PDT")))
        EXPECT_EQ(shown(line).find("l/r"), std::string::npos) << shown(line);
}
