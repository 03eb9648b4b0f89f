// The superstructure weight chapter and the curtain-wall weight chapter on
// whole calculation runs of the bundled samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/chapter_harness.h"

namespace {

using report_test::SampleRun;
using tqr::test::u8s;

TEST(SuperstructureSamples, WeightChapterAlwaysCurtainWallOnlyForTheCurtainType) {
    struct Case {
        const char* sample;
        bool curtain;
    };
    for (const Case& c : {Case{"SAMPLE.pxn", true}, Case{"KURODA.pxn", true}, Case{"HSECTION.pxn", true},
                          Case{"SOIHA.pxn", true}, Case{"FRAME.pxn", true},
                          Case{"CHANG.pxn", false}}) {
        SCOPED_TRACE(c.sample);
        SampleRun run(c.sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        const auto names = report_test::pdt_names(run.folder().path());
        auto listed = [&names](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
        ASSERT_TRUE(listed("CW_04BLK.PDT"));
        EXPECT_EQ(listed("CW_05DMV.PDT"), c.curtain);
        const auto blk = report_test::read_lines(run.file("CW_04BLK.PDT"));
        ASSERT_FALSE(blk.empty());
        EXPECT_EQ(blk[0], u8s(u8"壁体重量の算定"));
        EXPECT_EQ(blk.back(), "$E");
        const auto fig = report_test::parse_pzk(run.file("ZM_BLKV.PZK"));
        EXPECT_EQ(fig.name_line, "zm_blkv.pzk");
        if (c.curtain) {
            const auto dmv = report_test::read_lines(run.file("CW_05DMV.PDT"));
            ASSERT_FALSE(dmv.empty());
            EXPECT_EQ(dmv[0], u8s(u8"ｶｰﾃﾝｳｫｰﾙ重量の算定"));
            EXPECT_EQ(dmv.back(), "$E");
            EXPECT_FALSE(report_test::parse_pzk(run.file("ZM_DMVS.PZK")).of_kind('L').empty());
        }
    }
}

// The weight rows of the main sample: each element's weight over its unit
// weight is its area with the sign it is counted with; summed, they give the
// outline of the document: 6 x 2 + 1.2 x 1 = 13.2 m2. The base x height
// column agrees: halved for a triangle, up to the sign.
TEST(SuperstructureSamples, ElementAreasOfTheMainSampleSumToItsOutline) {
    SampleRun run("SAMPLE.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto doc = report_test::read_lines(run.file("CW_04BLK.PDT"));
    double area = 0;
    int rows = 0;
    for (size_t i = 0; i + 3 < doc.size(); ++i) {
        if (doc[i] == "$0  CW_BLK03.PFM") break;  // the weight table ends
        if (doc[i] != "$0  CW_BLK02.PFM") continue;
        const std::string cell = doc[i + 2].substr(4);  // "01  " then the cell
        ASSERT_EQ(cell.size(), 26u) << cell;
        const bool tri = cell.substr(0, 5) == "1/2 x";
        const double base = std::stod(cell.substr(5, 6));
        const double height = std::stod(cell.substr(12, 6));
        const double gamma = std::stod(cell.substr(19, 7));
        const double w = std::stod(doc[i + 3].substr(4));
        ASSERT_GT(gamma, 0.0);
        const double a = w / gamma;
        EXPECT_NEAR(std::fabs(a), std::fabs((tri ? 0.5 : 1.0) * base * height), 1e-4) << cell;
        area += a;
        ++rows;
    }
    EXPECT_GT(rows, 0);
    EXPECT_NEAR(area, 13.2, 1e-3);
}

}  // namespace
