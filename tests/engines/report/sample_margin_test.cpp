// The bundled samples are designs a user copies: each runs all OK with a
// margin to every limit, its steel corroding at the port standard's rates
// under the protection its title names. Their coated splash and tidal zone
// takes the standard's 0.3 mm/year over the years of the service life left
// after a 30-year coating, typed as the mean over the life, so the check
// list and the summary note it as below the standard's rate for its level.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/chapter_harness.h"
#include "support/sample_reports.h"
#include "test_support.h"

namespace {

using tqr::test::u8s;

// The largest ratio a bundled sample's governing check may reach.
constexpr double SAMPLE_MARGIN = 0.95;

std::vector<std::string> bundled() {
    std::vector<std::string> names;
    for (const std::string& n : report_test::sample_names()) {
        if (n.find('/') == std::string::npos) names.push_back(n);
    }
    return names;
}

bool has_line_with(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines) {
        if (l.find(text) != std::string::npos) return true;
    }
    return false;
}

class SampleMargin : public testing::TestWithParam<std::string> {};

TEST_P(SampleMargin, AllOkWithinItsMarginUnderTheStandardsCorrosion) {
    const std::string sample = GetParam();
    const report_test::SampleReport& r = report_test::sample_report(sample);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const std::string& out = r.run->out();
    EXPECT_NE(out.find("verdict: all checks OK"), std::string::npos) << out;
    const size_t at = out.rfind(", ratio ");
    ASSERT_NE(at, std::string::npos) << out;
    double ratio = 0.0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, ", ratio %lf", &ratio), 1) << out;
    EXPECT_LE(ratio, SAMPLE_MARGIN) << out;

    // Hand: 0.3 x (50 - 30) / 50 = 0.120 mm/year (KURODA's 40-year life:
    // 0.3 x 10 / 40 = 0.075), below the 0.3 of the zone's top above the
    // H.W.L.; noted on the conditions page, the check list and the summary.
    // Below the bare rate, the rate counts a protection: 50 - 20 = 30 years
    // (40 - 10 for KURODA), the 30-year coating of every sample's title.
    const std::string protected_years = u8s(u8"→ 30.0 年の防食を見込んだ速度");
    const std::string typed = sample == "KURODA.pxn" ? "0.075" : "0.120";
    const std::string years =
        sample == "KURODA.pxn" ? u8s(u8" × 40 年 = 0.300 × 10.0 年") : u8s(u8" × 50 年 = 0.300 × 20.0 年");
    const auto skj = report_test::read_lines(r.run->file("CW_SKJ04.PFM"));
    EXPECT_TRUE(has_line_with(skj, u8s(u8"標準値 0.300 mm/年 (H.W.L.以上)"))) << sample;
    EXPECT_TRUE(has_line_with(skj, typed + years)) << sample;
    EXPECT_TRUE(has_line_with(skj, protected_years)) << sample;
    std::vector<std::string> chk;
    for (int n = 0; tqr::test::exists(r.run->file("CHKLST" + std::to_string(n) + ".PFM")); ++n) {
        const auto page = report_test::read_lines(r.run->file("CHKLST" + std::to_string(n) + ".PFM"));
        chk.insert(chk.end(), page.begin(), page.end());
    }
    EXPECT_TRUE(has_line_with(chk, u8s(u8"※ 港湾基準の無防食の標準値を下回る"))) << sample;
    EXPECT_TRUE(has_line_with(chk, typed + years)) << sample;
    EXPECT_TRUE(has_line_with(chk, protected_years)) << sample;
    const auto kek = report_test::read_lines(r.run->file("CW_32KEK.PDT"));
    EXPECT_TRUE(has_line_with(kek, u8s(u8"※ 無防食の標準値を下回る腐食速度 : 防食を見込んだ値 (判定に含めない)"))) << sample;
    EXPECT_TRUE(has_line_with(kek, u8s(u8"腐食速度 (mm/年) = ") + typed + " < 0.3 : P.")) << sample;
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleMargin, testing::ValuesIn(bundled()), report_test::sample_test_name);

}  // namespace
