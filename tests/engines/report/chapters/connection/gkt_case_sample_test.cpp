// The limit-state checks per pile row on whole runs of the limit-state
// samples: every row of every situation has its label and its numbered
// check pages, the printed punching ratio follows from the printed values,
// and the standard drawing is the same file for different structures.
#include <gtest/gtest.h>

#include <algorithm>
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
        limit2_ = std::make_unique<SampleRun>("LIMIT2.pxn");
        cstype_ = std::make_unique<SampleRun>("CSTYPE.pxn");
    }
    static void TearDownTestSuite() {
        limit2_.reset();
        cstype_.reset();
    }
    static Lines doc(const SampleRun& run) { return report_test::read_lines(run.file("CW_19KFK.PDT")); }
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

}  // namespace
