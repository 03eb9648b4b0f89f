// The other-external-forces chapter and the external-force summary on whole
// calculation runs of the bundled samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

class GaiSamples : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const char* s : {"SAMPLE.pxn", "KURODA.pxn", "HSECTION.pxn", "SOIHA.pxn", "CHANG.pxn", "FRAME.pxn"})
            runs_[s] = std::make_unique<SampleRun>(s);
    }
    static void TearDownTestSuite() { runs_.clear(); }
    static std::map<std::string, std::unique_ptr<SampleRun>> runs_;
};
std::map<std::string, std::unique_ptr<SampleRun>> GaiSamples::runs_;

bool has_doc(const SampleRun& run, const std::string& name) {
    const auto names = report_test::pdt_names(run.folder().path());
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(GaiSamples, TheOtherForcesChapterOnlyForFrameAndTheSummaryForEverySample) {
    for (const auto& [name, run] : runs_) {
        SCOPED_TRACE(name);
        ASSERT_EQ(run->exit_code(), 0) << run->output();
        EXPECT_EQ(has_doc(*run, "CW_05GAIP.PDT"), name == "FRAME.pxn");
        ASSERT_TRUE(has_doc(*run, "CW_06GAI.PDT"));
        const auto doc = report_test::read_lines(run->file("CW_06GAI.PDT"));
        ASSERT_GE(doc.size(), 3u);
        EXPECT_EQ(doc[0], u8s(u8"外力の集計"));
        EXPECT_EQ(doc.back(), "$E");
    }
    // FRAME: the berthing force under waves, the fender reaction in the
    // earthquake: both figures.
    const auto doc = report_test::read_lines(runs_["FRAME.pxn"]->file("CW_05GAIP.PDT"));
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$1                  ZM_GAI0.PZK"), 1);
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$1                  ZM_GAI1.PZK"), 1);
    const auto f0 = report_test::parse_pzk(runs_["FRAME.pxn"]->file("ZM_GAI0.PZK"));
    EXPECT_EQ(f0.texts("50.000 kN/m").size(), 1u);
    EXPECT_EQ(f0.texts("30.000 kN/m").size(), 1u);
    const auto f1 = report_test::parse_pzk(runs_["FRAME.pxn"]->file("ZM_GAI1.PZK"));
    EXPECT_EQ(f1.texts("20.000 kN/m").size(), 1u);
}

double value(const std::string& line) { return std::strtod(line.c_str() + 4, nullptr); }

TEST_F(GaiSamples, TheFirstCaseOfTheMainSampleAddsUp) {
    const auto doc = report_test::read_lines(runs_["SAMPLE.pxn"]->file("CW_06GAI.PDT"));
    // The first case: its force lines, then the totals.
    double col[4] = {0, 0, 0, 0};
    size_t i = 0;
    while (i < doc.size() && doc[i] != "$0  CW_GAI03.PFM") {
        if (doc[i] == "$0  CW_GAI02.PFM")
            for (int k = 0; k < 4; ++k) col[k] += value(doc[i + 2 + k]);
        ++i;
    }
    ASSERT_LT(i + 9, doc.size());
    // The width of the summary is the pile spacing, 2.5 m.
    EXPECT_EQ(doc[i + 9], u8s(u8"08  幅 2.500 m当たり"));
    for (int k = 0; k < 4; ++k) {
        const double per_m = value(doc[i + 1 + k]), per_w = value(doc[i + 5 + k]);
        // Printed to 0.001: the sum of up to ten lines within their rounding.
        EXPECT_NEAR(per_m, col[k], 0.006) << k;
        EXPECT_NEAR(per_w, per_m * 2.5, 0.003) << k;
    }
}

}  // namespace
