// The embedment-length chapter on whole calculation runs of the samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../calc/calc_input_util.h"
#include "../calc/loads_util.h"
#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// The largest required length of pile row `row` in a record file of
// `rows` pile rows, read here by the file's layout.
double largest_lreq(const std::string& path, int rows, int row) {
    std::vector<std::string> lines;
    for (const auto& l : report_test::read_lines(path))
        if (l.empty() || l[0] != '$') lines.push_back(l);
    size_t at = 0;
    const int cases = std::atoi(lines.at(at++).c_str());
    double best = 0.0;
    for (int c = 0; c < cases; ++c) {
        for (int p = 0; p < rows; ++p) {
            at += 2;  // name, integers
            std::istringstream third(lines.at(at++));
            int n = 0;
            double l0 = 0, lreq = 0;
            third >> n >> l0 >> lreq;
            if (p == row) best = std::max(best, lreq);
            at += static_cast<size_t>(n);
        }
    }
    return best;
}

TEST(NirSamples, PileSamplesWriteTheChapter) {
    for (const char* sample : {"KURODA.pxn", "HSECTION.pxn"}) {
        SCOPED_TRACE(sample);
        SampleRun run(sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        const auto names = report_test::pdt_names(run.folder().path());
        const auto doc = std::find_if(names.begin(), names.end(), [](const std::string& n) {
            return n.size() == 12 && n.compare(5, 7, "NIR.PDT") == 0;
        });
        ASSERT_NE(doc, names.end());
        EXPECT_EQ(report_test::read_lines(run.file(*doc)).at(0), u8s(u8"杭の根入れ長"));
    }
}

TEST(NirSamples, TheMainSamplesFrontRowShowsItsLargestLength) {
    SampleRun run("SAMPLE.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto names = report_test::pdt_names(run.folder().path());
    // Eleven cases (the three crests with the uplift among them): CW_19NIR.
    ASSERT_TRUE(has(names, "CW_19NIR.PDT"));
    const auto doc = report_test::read_lines(run.file("CW_19NIR.PDT"));
    ASSERT_GE(doc.size(), 3u);
    EXPECT_EQ(doc[0], u8s(u8"杭の根入れ長"));
    char expected[32];
    std::snprintf(expected, sizeof expected, "00  %8.3f", largest_lreq(run.file("K_NEIRE.SIK"), 2, 0));
    // The layer-sum total of the front row's table is its required length.
    const auto total = std::find(doc.begin(), doc.end(), "$0  KU_NEI3.PFM");
    ASSERT_NE(total, doc.end());
    EXPECT_EQ(*(total + 1), expected);
    EXPECT_EQ(doc.back(), "$E");
}

TEST(NirSamples, TheSheetPileSampleHasNoPileEmbeddingDocument) {
    SampleRun run("CHANG.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto names = report_test::pdt_names(run.folder().path());
    // The sheet-pile chapters write their own embedment document under the
    // same name rule; the pile chapter's title never stands there.
    for (const auto& n : names) {
        if (n.find("NIR") == std::string::npos) continue;
        const auto doc = report_test::read_lines(run.file(n));
        ASSERT_FALSE(doc.empty());
        EXPECT_NE(doc[0], u8s(u8"杭の根入れ長")) << n;
    }
}

// The main sample by the frame method under the 1/beta rule, with a
// section-change value: the engine and the report generator in a program
// folder of their own.
TEST(NirSamples, FrameMethodUnderTheOneOverBetaRuleWithAJoint) {
    Project_input d = loads_test::sample("SAMPLE.pxn");
    d.Calc_method = 1;
    d.Embed_check = 1;
    if (d.Embed_x[1] <= 0.0001) d.Embed_x[1] = 1.0;
    tqr::test::ProgramFolder pf;
    calc_test::prepare_report_run(pf, d, "SAMPLE");
    const auto cal = pf.run("tqrcal");
    ASSERT_EQ(cal.exit_code, 0) << cal.err;
    const auto prn = pf.run("tqrprn");
    ASSERT_EQ(prn.exit_code, 0) << prn.err;
    const auto names = report_test::pdt_names(pf.path());
    const auto at = std::find_if(names.begin(), names.end(), [](const std::string& n) { return n.find("NIR") != std::string::npos; });
    ASSERT_NE(at, names.end());
    const auto doc = report_test::read_lines(pf.file(*at));
    EXPECT_EQ(doc.at(0), u8s(u8"杭の根入れ長"));
    EXPECT_TRUE(has(doc, "$0  WS_NIR01.PFM     WS_NIR00.PZK"));
    EXPECT_EQ(std::count(doc.begin(), doc.end(), "$0  WS_NIR09.PFM     WS_NIR09.PZK"), 4);  // 2 rows, 2 parts
    EXPECT_TRUE(has(doc, u8s(u8"$M2 杭の断面変化位置の算出")));
    EXPECT_NE(doc.back(), "$E");
}

}  // namespace
