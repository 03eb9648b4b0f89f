// Field formatting, text widths and the version number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "GetSysVer.h"
#include "Strtool.h"
#include "test_support.h"

using Strtool::FormatNumber;
using Strtool::FormatRight;

TEST(FormatRight, DocumentedExamples) {
    // A # place prints a digit only where the number has one, a 0 place always prints. So 1.5
    // through "#00.0" is "01.5", and four blanks on the left fill the 8 columns.
    EXPECT_EQ(FormatRight(-12.5, "##0.000", 8), " -12.500");
    EXPECT_EQ(FormatRight(1.5, "#00.0", 8), "    01.5");
    EXPECT_EQ(FormatRight(2, "#0.000", 8), "   2.000");
}

TEST(FormatRight, RoundsTheFifteenDigitImageHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Expected texts by hand: the value's decimal image with 15 significant
    // digits, rounded at the pattern's last place with halves away from zero.
    const Case cases[] = {
        {2.675, "0.00", "2.68"},        // binary 2.67499999999999982..., image 2.67500000000000
        {1.005, "0.00", "1.01"},        // binary 1.00499999999999989...
        {0.125, "0.00", "0.13"},        // an exact binary half
        {-0.125, "0.00", "-0.13"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.5, "#0", "1"},
        {9.9996, "#0.000", "10.000"},  // the carry reaches a new digit
        {99.95, "##0.0", "100.0"},
        {0.0004, "0.000", "0.000"},
        // A negative value that prints as zero prints without a minus, as
        // the rounding rule's printed_text gives it.
        {-0.0004, "0.000", "0.000"},
        {-0.0004, "+0.000", "+0.000"},
        {-0.0005, "0.000", "-0.001"},  // the half goes away from zero: a minus stays
        {-0.4, "0", "0"},
        {1234567, "######0", "1234567"},
        {0.0123456, "#0.0000000", "0.0123456"},
        {0, "#0.0000000", "0.0000000"},
        {1e20, "0", "100000000000000000000"},
        {1e-20, "0.000", "0.000"},
        {-7, "0", "-7"},
        {50, "0", "50"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(FormatRight, TooWideOrNotANumberIsAnErrorNeverCut) {
    EXPECT_EQ(FormatRight(-100, "##0.000", 8), "-100.000");  // exactly the width: no blank
    EXPECT_THROW(FormatRight(123456.789, "##0.000", 8), Strtool::Format_error);
    EXPECT_THROW(FormatRight(10000, "0", 4), Strtool::Format_error);
    EXPECT_THROW(FormatRight(std::numeric_limits<double>::quiet_NaN(), "0.0", 8), Strtool::Format_error);
    EXPECT_THROW(FormatRight(std::numeric_limits<double>::infinity(), "0.0", 8), Strtool::Format_error);
    // The text for 1 would fit in 8 columns, so this error comes from the pattern: a comma is not
    // accepted in it.
    EXPECT_THROW(FormatRight(1, "0,000", 8), Strtool::Format_error);
}

TEST(AnsiWidth, BytesAndHalfWidths) {
    EXPECT_EQ(Strtool::AnsiLenB("abc"), 3);
    // The count is in CP932 bytes, two for a kanji and one for a half-width katakana; in UTF-8
    // these two strings would take 6 and 12.
    EXPECT_EQ(Strtool::AnsiLenB("漢字"), 4);
    EXPECT_EQ(Strtool::AnsiLenB("ｱｲｳｴ"), 4);
    EXPECT_EQ(Strtool::AnsiHalfWidth("abc", 9), 14);  // 13.5 to the even 14
    EXPECT_EQ(Strtool::AnsiHalfWidth("ab", 9), 9);
    // The width is bytes times size over 2. This case tells rounding to even from rounding away
    // from zero, since 13.5 gives 14 under both.
    EXPECT_EQ(Strtool::AnsiHalfWidth("abcde", 9), 22);  // 22.5 to the even 22
    // The product 4000 x 9 = 36000 exceeds a signed 16-bit integer, although its half, 18000,
    // would fit; an error is expected, not a wrapped width.
    EXPECT_THROW(Strtool::AnsiHalfWidth(std::string(4000, 'a'), 9), std::overflow_error);
}

TEST(Version, NumberFromPositionsOneThreeAndFive) {
    struct Case {
        const char* text;
        float number;
    };
    // The number is 10000 plus 100, 10 and 1 times the digits at positions one, three and five; a
    // missing character or a non-digit counts as 0. "1.2.3" gives 10000 + 100 + 20 + 3, while in
    // "1.2.10" position five holds the 1 of 10, hence 10121.
    const Case cases[] = {{"1.2.3", 10123}, {"1.2.10", 10121}, {"1.03", 10100}, {"2", 10200},
                          {"v1.2.3", 10000}, {"", 10000},       {"1.1.0", 10110}, {"9.9.9", 10999}};
    for (const Case& c : cases) {
        Project prj;
        prj.Sys_ver = c.text;
        GetVerNum::CalcVerNum(prj);
        EXPECT_EQ(prj.Ver_num, c.number) << c.text;
    }
}

TEST(Version, TextIsTheFirstItemOfTheFirstLine) {
    tqr::test::TempFolder folder;
    struct Case {
        const char* bytes;
        const char* text;
    };
    // The item ends at a comma or at the line end, and blanks and quotes around it are dropped. An
    // empty file is no error: the read succeeds with an empty text.
    const Case cases[] = {{"1.2.3,built 2026\r\n", "1.2.3"},
                          {"  \"1.1.0\"\r\nsecond line\r\n", "1.1.0"},
                          {"1.0.7", "1.0.7"},
                          {"", ""}};
    for (const Case& c : cases) {
        tqr::test::write_bytes(folder.file("sysver.dat"), c.bytes);
        Project prj;
        prj.Prog_path = folder.path();
        std::string error;
        ASSERT_TRUE(GetSysVer::ReadSysVer(prj, &error)) << error;
        EXPECT_EQ(prj.Sys_ver, c.text);
    }
}

TEST(Version, MissingFileIsReported) {
    tqr::test::TempFolder folder;
    Project prj;
    prj.Prog_path = folder.path();
    std::string error;
    EXPECT_FALSE(GetSysVer::ReadSysVer(prj, &error));
    EXPECT_NE(error.find("SYSVER.DAT ﾌｧｲﾙを開けません"), std::string::npos);
}

TEST(Version, InstalledFileIsAtLeastTheDrivenPileFactorVersion) {
    Project prj;
    prj.Prog_path = std::string(TQR_SOURCE_DIR) + "/data";
    ASSERT_TRUE(GetSysVer::ReadSysVer(prj, nullptr));
    GetVerNum::CalcVerNum(prj);
    // "1.0.7" gives exactly 10107. Only one digit is read per position, so "1.0.10" would give
    // 10101 and fail here.
    EXPECT_GE(prj.Ver_num, 10107);
}
