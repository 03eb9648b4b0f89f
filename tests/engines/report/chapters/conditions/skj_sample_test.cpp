// The design-conditions chapter and the study-condition figure on whole
// calculation runs of the bundled samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

std::string sp(int n) { return std::string(n, ' '); }

TEST(SkjSamples, EverySampleHasTheChapterAndTheFigure) {
    for (const char* sample : {"SAMPLE.pxn", "KURODA.pxn", "HSECTION.pxn", "SOIHA.pxn", "CHANG.pxn"}) {
        SCOPED_TRACE(sample);
        SampleRun run(sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        const auto names = report_test::pdt_names(run.folder().path());
        EXPECT_TRUE(std::find(names.begin(), names.end(), "CW_00SKJ.PDT") != names.end());
        const auto doc = report_test::read_lines(run.file("CW_00SKJ.PDT"));
        ASSERT_FALSE(doc.empty());
        EXPECT_EQ(doc[0], u8s(u8"入力条件"));
        EXPECT_EQ(doc.back(), "$E");
        const auto fig = report_test::parse_pzk(run.file("ZM_KNT.PZK"));
        EXPECT_EQ(fig.size_line, "46  64");
    }
}

TEST(SkjSamples, TheSamplesTidesAndPileTable) {
    SampleRun run("tests/fixtures/documents/sample_pile_head_connection_out.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    // The document's tides: H.H.W.L. +2.8, H.W.L. +1.8, L.W.L. 0.0; the
    // arbitrary tide is not studied.
    const std::vector<std::string> tides = {
        "CW_SKJ01.PFM", "8",
        "", sp(3) + "H.H.W.L." + sp(49) + " +2.800 m",
        "", sp(3) + "H.W.L." + sp(51) + " +1.800 m",
        "", sp(3) + "L.W.L." + sp(51) + " +0.000 m",
        "", ""};
    EXPECT_EQ(report_test::read_lines(run.file("CW_SKJ01.PFM")), tides);
    // The former main design's piles (a fixture): 1500 mm, 35 m with 1 m in the superstructure.
    const auto fig = report_test::parse_pzk(run.file("ZM_KNT.PZK"));
    EXPECT_EQ(fig.texts("1500").size(), 2u);
    EXPECT_EQ(fig.texts(" 35.000 ( 1.000)").size(), 2u);
}

TEST(SkjSamples, TheFreeStandingWallByChang) {
    SampleRun run("CHANG.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto p03 = report_test::read_lines(run.file("CW_SKJ03.PFM"));
    // 400 class above the joint, 490 below; the earthquake pair is present.
    const std::string n = " N/mm$U2$Z";
    ASSERT_GE(p03.size(), 6u);
    EXPECT_EQ(p03[4], sp(3) + u8s(u8"鋼管矢板") + sp(6) + "(SKY400)" + sp(23) + "140.0" + n + sp(3) + "210.0" + n);
    EXPECT_EQ(p03[5], sp(17) + "(SKY490)" + sp(23) + "185.0" + n + sp(3) + "277.5" + n);
    // Hand calculation: 0.13 x 1.20 x 1.20 = 0.1872, cut to 0.187; the
    // calculation rounds its coefficient to 0.19.
    const auto p02 = report_test::read_lines(run.file("CW_SKJ02.PFM"));
    ASSERT_GE(p02.size(), 7u);
    EXPECT_EQ(p02[6], sp(31) + " 0.13 x 1.20 x 1.20 = 0.187" + sp(2) + "= 0.19");
    const auto fig = report_test::parse_pzk(run.file("ZM_KNT.PZK"));
    EXPECT_EQ(fig.texts(u8s(u8"矢板")).size(), 1u);
    EXPECT_EQ(fig.texts(u8s(u8"鋼管矢板")).size(), 1u);
}

}  // namespace
