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

// The rigid-body check's numbers follow from those printed beside them:
// I = b h^3 / 12 and G = 6 E I / (Kv t^3) with E printed in 10^6 kN/m2, and
// the limit n / 1.5 for two piles. G is recomputed with I from b and h
// (the printed I, rounded to 0.001 m4, moves G in its third decimal).
// SAMPLE by hand: 2.5 x 2.8^3 / 12 = 4.5733; 6 x 25.0e6 x 4.5733 /
// (522719.35 x 3.25^3) = 38.230; 2 / 1.5 = 1.333.
void check_rigid_body_page(const std::vector<std::string>& doc) {
    ASSERT_GE(doc.size(), 23u);
    EXPECT_EQ(doc[0], u8s(u8"上部工剛体チェック"));
    EXPECT_EQ(doc[3], "$1  CW_GTC0.PFM");
    auto v = [&doc](int k) {
        char key[8];
        std::snprintf(key, sizeof key, "%02d  ", k);
        for (const auto& l : doc)
            if (l.rfind(key, 0) == 0) return std::atof(l.c_str() + 4);
        ADD_FAILURE() << "slot " << k << " missing";
        return 0.0;
    };
    const double b = v(0), h = v(1), e = v(3) * 1e6, kv = v(4), t = v(5);
    const double i = b * h * h * h / 12.0;
    char text[32];
    std::snprintf(text, sizeof text, "02  %7.3f", i);
    EXPECT_NE(std::find(doc.begin(), doc.end(), text), doc.end()) << text;
    ASSERT_GT(kv * t, 0.0);
    const double g = 6.0 * e * i / (kv * t * t * t);
    std::snprintf(text, sizeof text, "06  %8.3f", g);
    EXPECT_NE(std::find(doc.begin(), doc.end(), text), doc.end()) << text;
    EXPECT_NEAR(v(7), 2.0 / 1.5, 0.0005);
    const bool ok = v(6) > v(7);
    EXPECT_NE(std::find(doc.begin(), doc.end(), ok ? u8s(u8"08  ＞ ") : u8s(u8"08  ≦ ")), doc.end());
    EXPECT_NE(std::find(doc.begin(), doc.end(), ok ? "09  OK " : "09  OUT"), doc.end());
}

TEST(SuperstructureSamples, WeightChapterAlwaysCurtainWallOnlyForTheCurtainType) {
    struct Case {
        const char* sample;
        bool curtain;
        bool rigid;  // the rigid-body check: curtain type, two rows, displacement method
    };
    for (const Case& c : {Case{"SAMPLE.pxn", true, true}, Case{"KURODA.pxn", true, false},
                          Case{"HSECTION.pxn", true, false}, Case{"SOIHA.pxn", true, false},
                          Case{"FRAME.pxn", true, false}, Case{"CHANG.pxn", false, false}}) {
        SCOPED_TRACE(c.sample);
        SampleRun run(c.sample);
        ASSERT_EQ(run.exit_code(), 0) << run.output();
        const auto names = report_test::pdt_names(run.folder().path());
        auto listed = [&names](const char* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
        ASSERT_TRUE(listed("CW_04BLK.PDT"));
        EXPECT_EQ(listed("CW_05DMV.PDT"), c.curtain);
        EXPECT_EQ(listed("CW_31GTC.PDT"), c.rigid);
        EXPECT_TRUE(tqr::test::exists(run.file("CW_GTC0.PFM")));
        if (c.rigid) check_rigid_body_page(report_test::read_lines(run.file("CW_31GTC.PDT")));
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

// The weight rows of the former main design (a fixture): each element's weight over its unit
// weight is its area with the sign it is counted with; summed, they give the
// outline of the document: 6 x 2 + 1.2 x 1 = 13.2 m2. The base x height
// column agrees: halved for a triangle, up to the sign.
TEST(SuperstructureSamples, ElementAreasOfTheMainSampleSumToItsOutline) {
    SampleRun run("tests/fixtures/documents/sample_pile_head_connection_out.pxn");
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

// The main sample's curtain plate: a plan section 2.5 m along the wall (one
// pile spacing) by 0.8 m thick, so per pile and metre of height by hand:
// A = 2.5 x 0.8 = 2.000 m2, in air 2.0 x 24.5 = 49.000 kN/m, submerged
// 2.0 x 14.4 = 28.800 kN/m, in the earthquake 49.0 x 0.15 = 7.350 kN/m.
TEST(SuperstructureSamples, CurtainPlateWeightOfTheMainSample) {
    SampleRun run("SAMPLE.pxn");
    ASSERT_EQ(run.exit_code(), 0) << run.output();
    const auto doc = report_test::read_lines(run.file("CW_05DMV.PDT"));
    // The slot lines that follow the first placing of a template.
    auto slots = [&doc](const char* pfm) {
        std::vector<std::string> out;
        auto it = std::find(doc.begin(), doc.end(), std::string("$0  ") + pfm);
        if (it == doc.end()) return out;
        for (++it; it != doc.end() && it->rfind("$", 0) != 0; ++it) out.push_back(*it);
        return out;
    };
    EXPECT_EQ(slots("CW_DMV06.PFM"), (std::vector<std::string>{"01   2.500", "02   0.800", "03   2.000"}));
    const auto air = slots("CW_DMV03.PFM");
    ASSERT_EQ(air.size(), 5u);
    EXPECT_EQ(air[2], "02   2.000");
    EXPECT_EQ(air[3], "03  24.500");
    EXPECT_EQ(air[4], "04   49.000");
    const auto water = slots("CW_DMV04.PFM");
    ASSERT_EQ(water.size(), 5u);
    EXPECT_EQ(water[3], "03  14.400");
    EXPECT_EQ(water[4], "04   28.800");
    EXPECT_EQ(slots("CW_DMV05.PFM"),
              (std::vector<std::string>{"01   2.000", "02  24.500", "03  0.150", "04    7.350"}));
}

}  // namespace
