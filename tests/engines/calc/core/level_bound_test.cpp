// Levels and lengths beyond what a breakwater can hold stop tqrcal at its
// reader, naming the screen and the field; the walks the engine makes over
// a length have a step limit; the error function takes any argument.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "calc_input_util.h"
#include "chk_levels.h"
#include "cw_genkai.h"
#include "fatal_text.h"
#include "kajyu_set.h"
#include "loads_util.h"

namespace {

using calc_test::cal_bytes;
using calc_test::replace_labelled;
using calc_test::run_tqrcal;
using tqr::test::u8s;

// A tide of 1 000 000 m once ran tqrcal for 13 minutes (1000 Simpson panels
// per metre of water, an int count overflowing above 2.1e6 m) and a ground
// at hb of -1e9 m printed a depth of 1000000001.500 m. Levels are held to the
// range table's ±99.999 m as they are read.
TEST(TqrcalLevelBounds, LevelsBeyondTheBoundStopNamingScreenAndField) {
    struct Case {
        const char* label;   // the format's label of the line
        const char* line;    // the line put in its place
        const char8_t* says; // part of the message
    };
    const Case cases[] = {
        {"    $H.W.L.  ", "1000000.000    $H.W.L.  ",
         u8"（データ番号 15）の 基本条件－条件その１「検討潮位の潮位 (m)」(Ｈ．Ｗ．Ｌ) の値 1000000.000 が範囲外です"},
        {"    $Ｈbでの地盤高", "-1000000000.000 -12.600 -12.600 -12.600    $Ｈbでの地盤高",
         u8"（データ番号 28）の 波条件「hbでの地盤高(m)」(Ｈ．Ｈ．Ｗ．Ｌ) の値 -1000000000.000 が範囲外です"},
        {"    $地盤高    ", "  -100.001    $地盤高    ",
         u8"（データ番号 13）の 基本条件－条件その１「形状高さ (m)」(ｅ：地盤) の値 -100.001 が範囲外です"},
    };
    const std::string good = cal_bytes(loads_test::sample("SAMPLE.pxn"));
    for (const Case& c : cases) {
        const std::string bytes = replace_labelled(good, c.label, c.line);
        auto run = run_tqrcal(bytes);
        EXPECT_EQ(run.exit_code, 1) << c.line << "\n" << run.err;
        EXPECT_NE(run.err.find(u8s(c.says)), std::string::npos) << c.line << "\n" << run.err;
        EXPECT_NE(run.err.find(u8s(u8"-99.999 以上、99.999 以下の値を入力して下さい（標高：")), std::string::npos) << run.err;
    }
}

// 1000 intervals per metre of water: 5000 m of water is 5e6 intervals, well
// within the limit; a count beyond 2e7 (or not finite) stops the run.
TEST(CalSteps, CountsWithinTheLimitPassAndBeyondItStop) {
    EXPECT_EQ(cal_steps(5.0e6, "x"), 5000000);
    EXPECT_EQ(cal_steps(-3.0, "x"), 0);
    double h = 0.0;
    int d = 0;
    EXPECT_EQ(dsiat_grid(5000.0, h, d), 5000000);
    EXPECT_EXIT(cal_steps(2.0e7 + 1.0, "地震時動水圧"), testing::ExitedWithCode(1),
                testing::HasSubstr(u8s(u8"地震時動水圧の計算の分割数が多すぎます")));
    EXPECT_EXIT(cal_steps(std::numeric_limits<double>::quiet_NaN(), "x"), testing::ExitedWithCode(1),
                testing::HasSubstr(u8s(u8"分割数が多すぎます")));
}

// The error function by Simpson's rule. erf(0.5) = 0.5204999, erf(1) =
// 0.8427008, erf(2) = 0.9953223 (Abramowitz and Stegun, Table 7.1). An
// infinite argument (a cover over a zero diffusion, service life 0) is 1, a
// 0 / 0 one gives 0; neither reaches the step count.
TEST(ErfN, TableValuesAndArgumentsWithoutAStepCount) {
    struct Case {
        double x, erf;
    };
    for (const Case c : {Case{0.5, 0.5204999}, Case{1.0, 0.8427008}, Case{2.0, 0.9953223}, Case{6.0, 1.0}}) {
        EXPECT_NEAR(erf_n(c.x), c.erf, 5e-7) << c.x;
    }
    EXPECT_EQ(erf_n(std::numeric_limits<double>::infinity()), 1.0);
    EXPECT_EQ(erf_n(1e300), 1.0);
    EXPECT_EQ(erf_n(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(erf_n(0.0), 0.0);
}

}  // namespace
