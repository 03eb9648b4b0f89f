// The one formatter of the report writers: printf's text for every finite
// value, zero without a minus, and a stop with a message naming the file for
// a value that is not finite; and the step count every figure loop takes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "report_test_util.h"

namespace {

using report_test::crlf;

struct RealCase {
    const char* fmt;
    double v;
    const char* text;
    const char* why;
};

// Expected texts: C printf's rules (ISO C 7.21.6.1) worked by hand, with a
// zero at the printed decimals written as +0.0 would be.
const RealCase kRealCases[] = {
    {"%.3f", -0.0, "0.000", "negative zero"},
    {"%.3f", -0.0004, "0.000", "rounds to zero at 3 decimals"},
    {"%8.3f", -0.0004, "   0.000", "width kept: 8 columns"},
    {"%+8.3f", -0.0004, "  +0.000", "a plus sign as for +0.0"},
    {"%-8.3f|", -0.0, "0.000   |", "left-aligned"},
    {"%.0f", -0.4, "0", "no decimals"},
    {"%1.0f", -0.0, "0", "the plot file's format"},
    {"%.3f", -0.0006, "-0.001", "rounds away from zero: stays negative"},
    {"%.3f", -12.3456, "-12.346", "an ordinary negative value"},
    {"%g", -0.0, "0", "%g"},
    {"%e", -0.0, "0.000000e+00", "%e"},
    {"%.3e", -0.0004, "-4.000e-04", "%e keeps a small value's sign"},
    {"%.3e", 1e308, "1.000e+308", "the largest finite magnitudes print"},
    {"%g", -1e308, "-1e+308", ""},
    {"%10.3f", 1234.5, "  1234.500", ""},
    {"p=%7.3f kN/m\\U2", 12.3456, "p= 12.346 kN/m\\U2", "text around the value"},
};

TEST(RepFormat, RealsAsPrintfWithZeroUnsigned) {
    for (const RealCase& c : kRealCases) {
        EXPECT_EQ(rep_format(c.fmt, c.v), c.text) << c.fmt << " of " << c.v << ": " << c.why;
    }
    // 1e308 in "%.0f": all 309 digits of the double, as printf writes them.
    const std::string big = rep_format("%.0f", 1e308);
    EXPECT_EQ(big.size(), 309u);
    EXPECT_EQ(big.substr(0, 22), "1000000000000000010979");
}

// A fixed number of decimals rounds half away from zero, as an engineer
// rounds, judged on the 15 significant digits a double holds (hand values).
TEST(RepFormat, FixedDecimalsRoundHalfAwayFromZero) {
    const RealCase cases[] = {
        {"%5.0f", 18.5, "   19", "-1.5 and 17.0 of a stress table: 18.5 prints 19 (printf: 18)"},
        {"%.0f", 24.5, "25", "24.5 prints 25 (printf: 24)"},
        {"%.0f", -18.5, "-19", "away from zero below it too"},
        {"%.0f", 20.4999, "20", "below the half"},
        {"%.2f", 2.345, "2.35", "the double 2.34499.. stands for 2.345"},
        {"%.2f", 2.3449, "2.34", ""},
        {"%6.3f", 1.5 * 24.5 * 0.15, " 5.513", "hand 5.5125"},
        {"%.2f", 9.995, "10.00", "the carry runs through the nines"},
        {"%.3f", 0.0005, "0.001", "a half of the last place"},
        {"%.3f", -0.0004999, "0.000", "below it, and no minus on the zero"},
        {"%.1f", 1e20, "100000000000000000000.0", "beyond 15 digits: as printf"},
        {"%.*f", 3229.85, "3229.9", "a precision from the arguments (1)"},
    };
    for (const RealCase& c : cases) {
        const std::string got = std::string(c.fmt) == "%.*f" ? rep_format(c.fmt, 1, c.v) : rep_format(c.fmt, c.v);
        EXPECT_EQ(got, c.text) << c.fmt << " of " << c.v << ": " << c.why;
    }
    EXPECT_EQ(half_away::printed(2.8125, 3), 2.813);
    EXPECT_EQ(half_away::printed(-2.8125, 3), -2.813);
    EXPECT_EQ(half_away::printed(0.1717, 3), 0.172);
}

TEST(RepFormat, OtherConversionsAsPrintf) {
    EXPECT_EQ(rep_format("%02d  %s|%-4s|%4d|%c|%%|%x", 7, "ab", "c", -12, 'Z', 255u), "07  ab|c   | -12|Z|%|ff");
    // Widths and precisions taken from the arguments, a negative width
    // left-aligning and a negative precision counting as none.
    EXPECT_EQ(rep_format("[%*d][%*d][%.*f][%.*f]", 5, 42, -5, 42, 2, -0.001, -1, 1.5), "[   42][42   ][0.00][1.500000]");
    EXPECT_EQ(rep_format("%ld %lld %zu %hd", 123456789012L, -5LL, static_cast<size_t>(9), static_cast<short>(-3)),
              "123456789012 -5 9 -3");
    EXPECT_EQ(rep_format("%5.1Lf", -0.01L), "  0.0");
}

TEST(RepFormat, SnprintfTruncatesAsSnprintf) {
    char buf[5];
    EXPECT_EQ(rep_snprintf(buf, sizeof buf, "%.3f", 12.345), 6);  // "12.345" needs 6
    EXPECT_STREQ(buf, "12.3");
    EXPECT_EQ(rep_snprintf(buf, sizeof buf, "%.1f", -0.04), 3);
    EXPECT_STREQ(buf, "0.0");
}

// The writers of every format go through it: a negative zero on a document
// line, a figure text and a heading comes out as zero.
TEST(RepFormat, WritersPrintZeroUnsigned) {
    const std::string doc = report_test::written([](FILE* fp) {
        pdt_value(fp, 3, "%10.3f", -0.0);
        pdt_head(fp, 2, "e = %.3f m", -1e-9);
        pzk_k(fp, 100, 200, 60, 60, 0, 2, "%+8.3f", -0.0);
        rep_printf(fp, "%s %+8.3f\n", "x", -0.0002);
    });
    EXPECT_EQ(doc, crlf({"03       0.000", "$M2 e = 0.000 m", "K  100  200   60   60    0 2", "  +0.000",
                         "x   +0.000"}));
}

TEST(RepFormat, NonFiniteStopsNamingTheFile) {
    struct Case {
        double v;
        const char8_t* shown;
    };
    const Case cases[] = {{INFINITY, u8"inf"}, {-INFINITY, u8"-inf"}, {NAN, u8"nan"}};
    for (const Case& c : cases) {
        report_test::InFolder dir;
        EXPECT_EXIT(
            {
                FILE* fp = rep_create("CW_19KFK.PDT");
                pdt_value(fp, 5, "%10.3f", c.v);
                rep_close(fp, "CW_19KFK.PDT");
            },
            testing::ExitedWithCode(1),
            testing::HasSubstr(tqr::test::u8s(u8"報告書ファイル(CW_19KFK.PDT)に書く数値 ") + tqr::test::u8s(c.shown) +
                               tqr::test::u8s(u8" は有限の数ではありません（書式 \"%10.3f\"、\"05  \" の後）。")));
    }
    // Formatted into a buffer, the message names the value and its format.
    EXPECT_EXIT(rep_format("%.3f", NAN), testing::ExitedWithCode(1),
                testing::HasSubstr(tqr::test::u8s(u8"報告書の値に書く数値 nan は有限の数ではありません（書式 \"%.3f\"）")));
}

TEST(PzkSteps, CountsAreBoundedOrStop) {
    // A count is truncated toward zero; negative counts draw nothing.
    EXPECT_EQ(pzk_steps(nullptr, 100.9, PZK_MAX_STEPS, "x"), 100);
    EXPECT_EQ(pzk_steps(nullptr, -3.0, PZK_MAX_STEPS, "x"), 0);
    EXPECT_EQ(pzk_steps(nullptr, PZK_MAX_STEPS, PZK_MAX_STEPS, "x"), PZK_MAX_STEPS);
    // 1e9 m at 0.01 m: 1e11 points (the damaged depth of a dynamic-pressure curve).
    report_test::InFolder dir;
    EXPECT_EXIT(
        {
            FILE* fp = rep_create("ZM_DSAJ1.PZK");
            pzk_steps(fp, 1e9 / 0.01, PZK_MAX_STEPS, "動水圧の曲線");
        },
        testing::ExitedWithCode(1),
        testing::HasSubstr(tqr::test::u8s(
            u8"図(ZM_DSAJ1.PZK)の動水圧の曲線を描けません。1e+11 個の点になります（100000 個まで）。")));
    EXPECT_EXIT(pzk_steps(nullptr, INFINITY, PZK_MAX_STEPS, "曲線"), testing::ExitedWithCode(1),
                testing::HasSubstr(tqr::test::u8s(u8"図の曲線を描けません。点の数が限りなく多くなります（100000 個まで）。")));
}

}  // namespace
