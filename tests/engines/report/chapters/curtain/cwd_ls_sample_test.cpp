// The limit-state curtain-wall chapter on whole runs of the limit-state
// samples: SOIHA (one face) and LIMIT2 (both faces). The section forces on
// the page are the cantilever's Mmax = P・l²/2 and Smax = P・l of the
// printed P and l.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using Lines = std::vector<std::string>;

std::string cwd_name(const SampleRun& run) {
    for (const std::string& n : report_test::pdt_names(run.folder().path()))
        if (n.size() > 7 && n.substr(n.size() - 7) == "CWD.PDT") return n;
    return "";
}

// The value lines of every placing of a section-force page, by slot.
std::vector<std::map<int, double>> force_pages(const Lines& doc) {
    std::vector<std::map<int, double>> pages;
    for (size_t i = 0; i < doc.size(); ++i) {
        if (doc[i] != "$0  CW_DKG13.PFM" && doc[i] != "$0  CW_DKG14.PFM") continue;
        std::map<int, double> v;
        for (size_t k = i + 1; k < doc.size() && doc[k][0] != '$'; ++k)
            v[std::atoi(doc[k].substr(0, 2).c_str())] = std::atof(doc[k].c_str() + 4);
        pages.push_back(v);
    }
    return pages;
}

// Mmax and Smax of each situation (pressure slot, moment slot, shear slot)
// against P・l²/2 and P・l of the printed P and l, within what the printing
// to three decimals can move them.
void check_forces(const std::map<int, double>& v) {
    const double l = v.at(16);
    for (const auto [p_slot, m_slot, s_slot] : {std::tuple{5, 17, 18}, std::tuple{14, 21, 22}}) {
        const double p = v.at(p_slot);
        const double tol_m = 0.0005 * (l * l / 2 + p * l) + 0.0006;
        const double tol_s = 0.0005 * (l + p) + 0.0006;
        EXPECT_NEAR(v.at(m_slot), p * l * l / 2, tol_m) << "slot " << m_slot;
        EXPECT_NEAR(v.at(s_slot), p * l, tol_s) << "slot " << s_slot;
    }
}

class CwdLsSoiha : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = std::make_unique<SampleRun>("SOIHA.pxn"); }
    static void TearDownTestSuite() { run_.reset(); }
    static std::unique_ptr<SampleRun> run_;
};
std::unique_ptr<SampleRun> CwdLsSoiha::run_;

TEST_F(CwdLsSoiha, OneSideChapter) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::string name = cwd_name(*run_);
    ASSERT_FALSE(name.empty());
    const Lines doc = report_test::read_cp932_lines(run_->file(name));
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$M1 設計条件"), doc.end());
    EXPECT_EQ(std::find(doc.begin(), doc.end(), "$M1 海側"), doc.end());
    EXPECT_EQ(doc.back(), "$E");
    const auto pages = force_pages(doc);
    ASSERT_EQ(pages.size(), 1u);
    check_forces(pages[0]);
}

class CwdLsLimit2 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { run_ = std::make_unique<SampleRun>("LIMIT2.pxn"); }
    static void TearDownTestSuite() { run_.reset(); }
    static std::unique_ptr<SampleRun> run_;
};
std::unique_ptr<SampleRun> CwdLsLimit2::run_;

TEST_F(CwdLsLimit2, TwoSideChapter) {
    ASSERT_EQ(run_->exit_code(), 0) << run_->output();
    const std::string name = cwd_name(*run_);
    ASSERT_FALSE(name.empty());
    const Lines doc = report_test::read_cp932_lines(run_->file(name));
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$M1 海側"), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), "$M1 陸側"), doc.end());
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$M2 設計条件"), 2);
    const auto pages = force_pages(doc);
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& p : pages) check_forces(p);
}

}  // namespace
