// The uplift on the superstructure bottom taken with the wave crest, on a
// whole run of the former SAMPLE (1500 mm pipes, Goda's waves of Hmax 3.6 m
// at three tides with uplift, a deck bottom 6.0 m wide at +3.0): the test of
// the crest against the bottom on the uplift page, the statics of the
// foundation loads of the crest with the uplift, the allowables each uplift
// case is judged by, and the case's own line in the result summary.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

// One case block of the result-case file: its tide, situation, allowable
// head displacement and per pile row the bearing kind (0 push, 1 pull) and
// the axial force R of the bearing check.
struct KekCase {
    std::string nm;
    int jisin = 0, kind = 0;
    double hen_a = 0, hen = 0;
    int sj_kind[2] = {};
    double sj_r[2] = {};
};

std::vector<KekCase> kek_cases(const std::vector<std::string>& l) {
    std::vector<KekCase> out;
    std::istringstream head(l.at(0));
    int n = 0, rows = 0;
    head >> n >> rows;
    std::size_t i = 1;
    for (int c = 0; c < n; ++c) {
        KekCase k;
        k.nm = l.at(i + 1);
        double lv = 0;
        std::istringstream(l.at(i + 2)) >> lv >> k.jisin >> k.kind;
        i += 3 + static_cast<std::size_t>(rows);
        k.hen_a = std::atof(l.at(i).c_str());
        k.hen = std::atof(l.at(i + 1).c_str());
        i += 1 + static_cast<std::size_t>(rows);
        for (int r = 0; r < rows; ++r, ++i) {
            double ra = 0;
            std::istringstream(l.at(i)) >> k.sj_kind[r] >> ra >> k.sj_r[r];
        }
        out.push_back(k);
    }
    return out;
}

const KekCase* find_case(const std::vector<KekCase>& v, const std::string& nm, int kind) {
    for (const KekCase& k : v)
        if (k.nm == nm && k.jisin == 0 && k.kind == kind) return &k;
    return nullptr;
}

// Every line of the report's documents, for the notes the pages print.
std::vector<std::string> all_lines(const SampleRun& run) {
    std::vector<std::string> out;
    for (const std::string& name : report_test::pdt_names(run.folder().path())) {
        const std::vector<std::string> l = report_test::read_lines(run.file(name));
        out.insert(out.end(), l.begin(), l.end());
    }
    return out;
}

int count_with(const std::vector<std::string>& lines, const std::string& text) {
    int n = 0;
    for (const std::string& s : lines) n += s.find(text) != std::string::npos ? 1 : 0;
    return n;
}

class CrestUplift : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = new SampleRun(report_test::fixture_document("sample_1500_pipes.pxn")); }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static SampleRun* run_;
};
SampleRun* CrestUplift::run_ = nullptr;

// Goda's crest height at the wall, eta* = 0.75 (1 + cos beta) lambda1 Hmax
// (Goda 1973; the port standard's wave pressure on an upright wall):
// beta 0, lambda1 1.0, Hmax = 1.8 x 2.0 = 3.6 m gives 5.400 m; at H.H.W.L.
// (+2.8) the crest stands at +8.200, above the bottom at +3.0: the crest
// takes the uplift at every tide with uplift (H.H.W.L., H.W.L., L.W.L.).
TEST_F(CrestUplift, TheUpliftPagePrintsTheTestOfTheCrestAgainstTheBottom) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::vector<std::string> yat = report_test::read_lines(run_->file("CW_02YAT.PDT"));
    EXPECT_EQ(count_with(yat, u8s(u8"波の山の天端 = 潮位 + η* = +2.800 + 5.400 = +8.200 m")), 1);
    EXPECT_EQ(count_with(yat, u8s(u8"波の山の天端 = 潮位 + η* = +0.000 + 5.400 = +5.400 m")), 1);
    EXPECT_EQ(count_with(yat, u8s(u8"≧ 上部工下面 +3.000 m : 波の山が上部工下面に達する")), 3);
    EXPECT_EQ(count_with(yat, u8s(u8"揚圧力を波の山にも組み合わせる")), 3);
}

// Statics of the superstructure: the uplift resultant U = pu B with
// pu = 4 w0 H = 4 x 10.1 x 3.6 = 145.44 kN/m2 over the bottom B = 6.0 m,
// 872.64 kN/m, times the pile spacing 2.5 m: 2181.6 kN upward at the middle
// of the bottom. With vertical piles the axial forces of the two rows
// together carry it: the crest with the uplift differs from the plain crest
// by -2181.6 kN in their sum (push positive; R of a pulled row is |N|, R of
// a pushed row N plus the same pile weights in both cases).
TEST_F(CrestUplift, TheCrestWithTheUpliftCarriesTheUpliftResultantOnThePiles) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::vector<KekCase> cases = kek_cases(report_test::read_lines(run_->file("CW_KEKKA.DAT")));
    for (const char* tide : {"H.H.W.L", "H.W.L", "L.W.L"}) {
        SCOPED_TRACE(tide);
        const KekCase* crest = find_case(cases, tide, 1);
        const KekCase* up = find_case(cases, tide, 3);
        ASSERT_NE(crest, nullptr);
        ASSERT_NE(up, nullptr);
        auto n = [](const KekCase& k, int r) { return k.sj_kind[r] == 0 ? k.sj_r[r] : -k.sj_r[r]; };
        // The pushed rows' R carry the pile weights: the rows push or pull
        // alike in both cases where the sum is compared.
        const double d_front = n(*up, 0) - n(*crest, 0);
        const double d_rear = n(*up, 1) - n(*crest, 1);
        if (up->sj_kind[0] == crest->sj_kind[0] && up->sj_kind[1] == crest->sj_kind[1]) {
            EXPECT_NEAR(d_front + d_rear, -4.0 * 10.1 * 3.6 * 6.0 * 2.5, 0.2);
        }
        // Both are wave cases judged by the ordinary allowable displacement.
        EXPECT_DOUBLE_EQ(crest->hen_a, 5.0);
        EXPECT_DOUBLE_EQ(up->hen_a, 5.0);
        // The uplift lessens the push of the rear row.
        EXPECT_LT(n(*up, 1), n(*crest, 1));
    }
    // Cross-check: the same uplift entered by hand as an other external
    // force of the H.H.W.L. crest gave a head displacement of 5.118 cm and a
    // front-row pull of 1892 kN against the allowable 2043.5 kN.
    const KekCase* up = find_case(cases, "H.H.W.L", 3);
    ASSERT_NE(up, nullptr);
    EXPECT_NEAR(std::fabs(up->hen), 5.118, 0.0005);
    EXPECT_EQ(up->sj_kind[0], 1);
    EXPECT_NEAR(up->sj_r[0], 1892.0, 0.05);
}

// The trough with the uplift keeps the raised allowables of a temporary
// load; the crest with the uplift is the design wave itself and takes the
// ordinary ones. Each stress and bearing page of an uplift case says which
// and why; the summary names the crest with the uplift apart.
TEST_F(CrestUplift, EachUpliftCaseSaysWhichAllowablesItTakes) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::vector<std::string> lines = all_lines(*run_);
    EXPECT_GE(count_with(lines, u8s(u8"※ 揚圧力を伴う波の山 : 常時の許容応力度による")), 3);
    EXPECT_GE(count_with(lines, u8s(u8"※ 揚圧力を伴う波の山 : 常時の安全率による")), 3);
    EXPECT_GE(count_with(lines, u8s(u8"(揚圧力は設計波の山とともに作用する波浪時の荷重であり、割増ししない)")), 6);
    EXPECT_GE(count_with(lines, u8s(u8"※ 揚圧力を伴う波の谷 : 地震時の許容応力度 (常時の 1.5 倍) による")), 3);
    EXPECT_GE(count_with(lines, u8s(u8"※ 揚圧力を伴う波の谷 : 地震時の安全率による")), 3);
    EXPECT_GE(count_with(lines, u8s(u8"※ 揚圧力を伴う波の山は、常時の許容変位量  5.000 cm による")) +
                  count_with(lines, u8s(u8"※ 揚圧力を伴う波の山は、常時の許容変位量 5.000 cm による")),
              3);
    EXPECT_GE(count_with(lines, u8s(u8"波圧時（波の山と揚圧力）")), 3);
    EXPECT_GE(count_with(lines, u8s(u8"H.H.W.L 山+揚圧")), 1);
    // The pile chapter of each uplift case begins with a heading that tells it
    // from the plain case of its tide, as the bearing chapter's does: at
    // SAMPLE's H.H.W.L. the plain crest, the trough with the uplift and the
    // crest with the uplift.
    const std::vector<std::string> han = report_test::read_lines(run_->file("CW_14HAN.PDT"));
    const std::vector<std::string> trough = report_test::read_lines(run_->file("CW_09HAN.PDT"));
    const std::vector<std::string> plain = report_test::read_lines(run_->file("CW_08HAN.PDT"));
    ASSERT_FALSE(han.empty() || trough.empty() || plain.empty());
    EXPECT_EQ(count_with(han, u8s(u8"$M2 波圧時  H.H.W.L( +2.800m)  波の山が作用 (揚圧力が作用)")), 1);
    EXPECT_EQ(count_with(trough, u8s(u8"$M2 波圧時  H.H.W.L( +2.800m)  波の谷が作用 (揚圧力が作用)")), 1);
    EXPECT_EQ(count_with(plain, u8s(u8"$M2 波圧時  H.H.W.L( +2.800m)  波の山が作用")), 1);
    EXPECT_EQ(count_with(plain, u8s(u8"揚圧力が作用")), 0);
    // The document's title, which heads every page and the viewer's list,
    // names the case as the summary does.
    EXPECT_EQ(han[0], u8s(u8"杭反力/応力 波圧時 H.H.W.L 山+揚圧"));
    EXPECT_EQ(plain[0], u8s(u8"杭反力/応力 波圧時 H.H.W.L 波の山"));
}

}  // namespace
