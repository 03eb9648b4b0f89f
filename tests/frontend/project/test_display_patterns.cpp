// The screens' display patterns, Val and the whole-number conversions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Strtool.h"

namespace {

// Expected texts by hand: rounded at the pattern's last place, halves away
// from zero, at least one digit before the point.
TEST(DisplayPatterns, NumbersAndTextsThatAreNoNumbers) {
    struct Case {
        const char* text;
        const char* pattern;
        const char* shown;
    };
    const Case cases[] = {
        {"12.5", "##0.000", "12.500"},     {"-3", "##0.000", "-3.000"},
        {"123.4567", "##0.000", "123.457"}, {"0.0005", "##0.000", "0.001"},
        {"2.5", "#0", "3"},                 {"0.0123", "0.0000000", "0.0123000"},
        {"abc", "##0.000", "abc"},          {"", "##0.000", ""},
        {"0", "+0.000", "+0.000"},          {"1.25", "+0.000", "+1.250"},
        {" 7 ", "#0.00", "7.00"},           {"12.5kN", "#0.000", "12.5kN"},  // not all a number
        {"1e400", "#0.000", "1e400"},  // no double: kept as typed
    };
    for (const Case& c : cases) EXPECT_EQ(Strtool::Format(c.text, c.pattern), c.shown) << c.text << " " << c.pattern;
}

TEST(DisplayPatterns, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"24.5kN", 24.5}, {"-2.5m", -2.5}, {"abc", 0}, {"", 0}, {" 7", 7},
                          {"1 2.5", 12.5}, {"3.", 3},        {".5", 0.5}, {"1e3x", 1000}, {"1e", 1},
                          {"1e400", 0}};
    for (const Case& c : cases) EXPECT_EQ(Strtool::Val(c.text), c.value) << c.text;
}

TEST(DisplayPatterns, CIntRoundsHalvesToEvenAndReportsOverflow) {
    EXPECT_EQ(Strtool::CInt(30.5), 30);
    EXPECT_EQ(Strtool::CInt(31.5), 32);
    EXPECT_EQ(Strtool::CInt(7.5), 8);
    EXPECT_EQ(Strtool::CInt(8.5), 8);
    EXPECT_EQ(Strtool::CInt(-2.5), -2);
    EXPECT_EQ(Strtool::CInt(32767.4), 32767);
    EXPECT_THROW(Strtool::CInt(40000), std::overflow_error);
    EXPECT_THROW(Strtool::CInt(-32768.6), std::overflow_error);
    EXPECT_EQ(Strtool::CLng(40000.5), 40000);
    EXPECT_EQ(Strtool::Int(-2.5), -3);
    EXPECT_EQ(Strtool::Int(2.9), 2);
}

}  // namespace
