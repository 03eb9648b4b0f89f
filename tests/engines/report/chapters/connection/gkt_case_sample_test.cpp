// The limit-state checks per pile row on whole runs of the limit-state
// samples: every row of every situation has its label and its numbered
// check pages, the printed punching ratio follows from the printed values,
// and the standard drawing is the same file for different structures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;
using Lines = std::vector<std::string>;

class GktCaseSamples : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        limit2_ = std::make_unique<SampleRun>("tests/fixtures/documents/limit2_rolled_h_sections.pxn");
        cstype_ = std::make_unique<SampleRun>("CSTYPE.pxn");
    }
    static void TearDownTestSuite() {
        limit2_.reset();
        cstype_.reset();
    }
    static Lines doc(const SampleRun& run) { return report_test::read_lines(run.file("CW_22KFK.PDT")); }
    // The check part of the document: from its heading to the end.
    static Lines checks(const SampleRun& run) {
        const Lines d = doc(run);
        auto it = std::find(d.begin(), d.end(), u8s(u8"$M1 各検討ケース毎の杭頭部の検討"));
        return Lines(it, d.end());
    }
    static std::unique_ptr<SampleRun> limit2_, cstype_;
};
std::unique_ptr<SampleRun> GktCaseSamples::limit2_;
std::unique_ptr<SampleRun> GktCaseSamples::cstype_;

std::string slot(const Lines& d, std::size_t page, const std::string& key) {
    for (std::size_t i = page + 1; i < d.size() && d[i][0] != '$'; ++i) {
        if (d[i].rfind(key + "  ", 0) == 0) return d[i].substr(4);
    }
    return "";
}

double num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

TEST_F(GktCaseSamples, CheckPagesOfEveryRowAndTheDrawing) {
    struct Case {
        const SampleRun* run;
        Lines labels;  // in order: the rows of the wave, then of the earthquake situation
        const char* shear;
    };
    for (const Case& c : {Case{limit2_.get(),
                               {u8s(u8"00   [前  杭]"), u8s(u8"00   [後  杭]"), u8s(u8"00   [前  杭]"),
                                u8s(u8"00   [後  杭]")},
                               "$0  CW_GKT11.PFM"},
                          Case{cstype_.get(), {u8s(u8"00   [鋼管矢板]"), u8s(u8"00   [鋼管矢板]")}, "$0  CW_GKT04.PFM"}}) {
        ASSERT_EQ(c.run->exit_code(), 0) << c.run->output();
        const Lines d = checks(*c.run);
        ASSERT_FALSE(d.empty());
        Lines labels;
        for (std::size_t i = 0; i + 1 < d.size(); ++i) {
            if (d[i] == "$0  CW_GKT08.PFM" || d[i] == "$1  CW_GKT08.PFM") labels.push_back(d[i + 1]);
        }
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(std::count(d.begin(), d.end(), u8s(u8"$M2 波圧作用時")), 1);
        EXPECT_EQ(std::count(d.begin(), d.end(), u8s(u8"$M2 地震時")), 1);
        // Every row has checks, and the first one of each is 1).
        for (std::size_t i = 0; i + 1 < d.size(); ++i) {
            if (d[i].find("CW_GKT08.PFM") == std::string::npos) continue;
            ASSERT_LT(i + 3, d.size());
            EXPECT_EQ(d[i + 3], "99   1)") << d[i + 1];
        }
        EXPECT_NE(std::find(d.begin(), d.end(), c.shear), d.end());
        EXPECT_EQ(d.back(), "$E");
    }
    // The sheet-pile structure has neither bending nor horizontal checks.
    for (const auto& l : checks(*cstype_)) {
        EXPECT_TRUE(l.find("CW_GKT06") == std::string::npos && l.find("CW_GKT07") == std::string::npos) << l;
    }

    // On every shear page of LIMIT2, gamma_i x Sd / V_pcd from slots 15,
    // 16 and 14 gives the printed ratio: two decimals, the inputs' own
    // rounding is far below that; the judgement agrees with it.
    const Lines l2 = checks(*limit2_);
    int shear_pages = 0;
    for (std::size_t at = 0; at < l2.size(); ++at) {
        if (l2[at] != "$0  CW_GKT11.PFM") continue;
        ++shear_pages;
        SCOPED_TRACE(slot(l2, at, "99") + " " + slot(l2, at, "98"));
        const double gi = num(slot(l2, at, "15")), sd = num(slot(l2, at, "16")), vpcd = num(slot(l2, at, "14"));
        ASSERT_GT(vpcd, 0.0);
        const double ratio = num(slot(l2, at, "17"));
        EXPECT_NEAR(gi * sd / vpcd, ratio, 0.0051) << gi << " x " << sd << " / " << vpcd;
        EXPECT_EQ(slot(l2, at, "21"), ratio <= 1.0 ? "OK " : "OUT");
    }
    EXPECT_GT(shear_pages, 0);
    EXPECT_NE(std::find(l2.begin(), l2.end(), u8s(u8"98  押し抜きせん断")), l2.end());

    // The standard drawing: the same file for two different structures.
    const std::string a = tqr::test::read_bytes(limit2_->file("GKT_ZU.PZK"));
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(tqr::test::read_bytes(cstype_->file("GKT_ZU.PZK")), a);
    const Lines whole = doc(*limit2_);
    EXPECT_NE(std::find(whole.begin(), whole.end(), "$0                  GKT_ZU.PZK"), whole.end());
}

// LIMIT2 under wave pressure: each row's horizontal punching is checked
// at its own footing edge with the design H of largest magnitude, which no
// pattern's force towards that edge exceeds. Worked by hand from the
// design H of KJ_MAX.DAT, the edge distance a, the embedment l and the
// H-section's width D = 0.407 m:
//   front pile, front edge: 144.323 / 0.81 / (2 x 1.00 + 0.407 + 2 x 0.81)
//                           = 144.323 / 0.81 / 4.027 = 44.25 kN/m2;
//   rear pile, rear edge:   198.028 / 0.78 / (2 x 0.97 + 0.407 + 2 x 0.78)
//                           = 198.028 / 0.78 / 3.907 = 64.98 kN/m2;
// both against f_pcd / gamma_b = 860.2 / 1.30 = 661.7.
TEST_F(GktCaseSamples, LimitTwoHorizontalPunchingAtEachRowsEdge) {
    ASSERT_EQ(limit2_->exit_code(), 0) << limit2_->output();
    const Lines d = checks(*limit2_);
    struct Case {
        const char8_t* edge;
        const char *h, *a, *tau;
    };
    const Case cases[] = {
            {u8"前面側の端部", " 144.323", " 0.81", " 44.25"},
            {u8"背面側の端部", " 198.028", " 0.78", " 64.98"},
    };
    std::size_t at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        while (at < d.size() && d[at] != "$0  CW_GKT07.PFM") ++at;
        ASSERT_LT(at, d.size());
        EXPECT_EQ(slot(d, at, "22"), u8s(c.edge));
        EXPECT_EQ(slot(d, at, "04"), c.h);
        EXPECT_EQ(slot(d, at, "05"), c.a);
        EXPECT_EQ(slot(d, at, "08"), c.tau);
        EXPECT_EQ(slot(d, at, "10"), " 661.7");
        EXPECT_EQ(slot(d, at, "21"), "OK ");
        ++at;
    }
}

// The slot of a check page that prints its design force.
std::string force_slot(const std::string& page) {
    if (page.find("CW_GKT04") != std::string::npos || page.find("CW_GKT11") != std::string::npos) return "16";
    if (page.find("CW_GKT06") != std::string::npos) return "03";
    if (page.find("CW_GKT07") != std::string::npos) return "04";
    return "05";  // the embedment pages CW_GKT05, 09 and 10
}

// The number after the last "= " of a sum line.
double sum_of(const std::string& line) {
    const std::size_t at = line.rfind("= ");
    return at == std::string::npos ? 0.0 : num(line.substr(at + 2));
}

// The values after the page line at `at`, up to the next page line.
Lines values_at(const Lines& d, std::size_t at) {
    Lines v;
    for (std::size_t i = at + 1; i < d.size() && d[i][0] != '$'; ++i) v.push_back(d[i]);
    return v;
}

// LIMIT2's front pile under wave pressure: the punching force V+ and the
// pull-out force V- name their tide, side and factors, and their sums are
// those of the loads the load tables of that tide and side print. The waves
// lift the front pile, so its push is the permanent state's.
TEST_F(GktCaseSamples, LimitTwoShearForcesNameTheirPatterns) {
    ASSERT_EQ(limit2_->exit_code(), 0) << limit2_->output();
    const Lines d = checks(*limit2_);
    std::vector<std::size_t> shear;
    for (std::size_t i = 0; i < d.size(); ++i)
        if (d[i] == "$0  CW_GKT11.PFM") shear.push_back(i);
    ASSERT_GE(shear.size(), 2u);
    // Hand: the front pile's dead-load V of the six load tables (436.122,
    // 434.368, 436.090, 434.334, 435.996, 434.237) with the factor 1.00; the
    // largest, 1.00 x 436.122 at the H.H.W.L. crest, is above every pattern
    // with the waves (at best 1.00 x 435.996 + 1.00 x (-207.827) = 228.169).
    EXPECT_EQ(slot(d, shear[0], "98"), u8s(u8"押し抜きせん断"));
    EXPECT_EQ(slot(d, shear[0], "40"), u8s(u8"S$Sd$Z : V+  (H.H.W.L 波の山が作用する場合の永続状態)"));
    EXPECT_EQ(slot(d, shear[0], "41"), "V+ = 1.00 x 436.122 = 436.122 kN");
    EXPECT_EQ(slot(d, shear[0], "16"), " 436.122");
    // The loads stand with the digits the value was summed from. Hand:
    // 434.237 - 1.20 x 713.479 = 434.237 - 856.1748 = -421.938 (the wave
    // load with the sea water's density w0 / 9.81 in its pile wave force and
    // the wave length of the same g).
    EXPECT_EQ(slot(d, shear[1], "98"), u8s(u8"引き抜きせん断"));
    EXPECT_EQ(slot(d, shear[1], "40"), u8s(u8"S$Sd$Z : V- の絶対値  (L.W.L 波の谷が作用する場合の荷重の組み合わせ)"));
    EXPECT_EQ(slot(d, shear[1], "41"), "V- = 1.00 x 434.237 + 1.20 x (-713.479) = -421.938 kN");
    EXPECT_EQ(slot(d, shear[1], "16"), " 421.938");

    // The loads are the front pile's V row of the load table of that tide and
    // side; the permanent state shows its wave load with the factor 0.00, and
    // a note under the tables says what that means.
    const Lines whole = doc(*limit2_);
    struct Table {
        const char8_t* title;
        const char* permanent;
        const char* variable;
    };
    for (const Table& t : {Table{u8"99  波圧作用時 H.H.W.L 波の山が作用する場合  ", "00     436.122", "03  0.00"},
                           Table{u8"99  波圧作用時 L.W.L 波の谷が作用する場合  ", "00     434.237", "02    -713.479"}}) {
        const auto at = std::find(whole.begin(), whole.end(), u8s(t.title));
        ASSERT_NE(at, whole.end()) << u8s(t.title);
        const Lines v = values_at(whole, static_cast<std::size_t>(at - whole.begin() - 1));
        EXPECT_NE(std::find(v.begin(), v.end(), t.permanent), v.end()) << u8s(t.title);
        EXPECT_NE(std::find(v.begin(), v.end(), t.variable), v.end()) << u8s(t.title);
    }
    EXPECT_NE(std::find(whole.begin(), whole.end(), u8s(u8"00    ※ 変動荷重の係数 0.00 は永続状態 (永久荷重のみ)")),
              whole.end());
}

// On every check page of both samples the sum under the judgement is, in
// magnitude, the design force the page's formula uses.
TEST_F(GktCaseSamples, EverySumUnderAJudgementIsThePagesForce) {
    for (const SampleRun* run : {limit2_.get(), cstype_.get()}) {
        ASSERT_EQ(run->exit_code(), 0) << run->output();
        const Lines d = checks(*run);
        int pages = 0;
        for (std::size_t at = 0; at < d.size(); ++at) {
            const std::string& p = d[at];
            if (p.find("CW_GKT") == std::string::npos || p.find("CW_GKT08") != std::string::npos) continue;
            ++pages;
            SCOPED_TRACE(p + " " + slot(d, at, "99"));
            const std::string what = slot(d, at, "40");
            ASSERT_FALSE(what.empty());
            const double force = num(slot(d, at, force_slot(p)));
            if (what.find(u8s(u8"生じない")) != std::string::npos) {
                EXPECT_EQ(force, 0.0);
                continue;
            }
            const std::string rest = slot(d, at, "42");
            const double sum = sum_of(rest.empty() ? slot(d, at, "41") : rest);
            EXPECT_NEAR(std::fabs(sum), force, 0.0005) << slot(d, at, "41") << rest;
        }
        EXPECT_GT(pages, 2);
    }
}

}  // namespace
