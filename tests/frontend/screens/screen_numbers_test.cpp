// The one conversion of the screens between a control's text and a number:
// what a box, list entry or grid cell stores, and what a value shows.
#include <gtest/gtest.h>

#include <QString>

#include <limits>

#include "screen_numbers.h"

namespace {

TEST(ScreenNumbers, TextsReadAsTheLeadingNumber) {
    struct Row {
        const char* text;  // UTF-8, as the control holds it
        double value;
    };
    const Row rows[] = {
        {"", 0},                   // blank box: 0
        {"   ", 0},                // blanks only
        {"-1.5", -1.5},            // sign
        {"+2.25", 2.25},           // explicit plus
        {"- 3", -3},               // blanks inside do not end the number
        {" 12.5m", 12.5},          // trailing text ends it
        {"1.2.3", 1.2},            // a second point ends it
        {".5", 0.5},               // no digit before the point
        {"2e3", 2000},             // exponent with digits
        {"2e", 2},                 // exponent without digits is dropped
        {"abc", 0},                // no number at the start
        {"１２", 0},               // full-width digits are no number
        {"1e999", 0},              // beyond a double: never an infinite value
        {"\xF0\x9F\x98\x80", 0},   // a text without a CP932 form (never typed)
    };
    for (const Row& r : rows) EXPECT_EQ(screens::val_of(QString::fromUtf8(r.text)), r.value) << r.text;
}

TEST(ScreenNumbers, ValuesShowThroughTheirPatternAndNotFiniteAsEmpty) {
    EXPECT_EQ(screens::shown(2.5, "#0.000"), QStringLiteral("2.500"));
    EXPECT_EQ(screens::shown(-0.25, "##0.0"), QStringLiteral("-0.3"));  // half away from zero
    EXPECT_EQ(screens::shown(std::numeric_limits<double>::infinity(), "#0.000"), QString());
    EXPECT_EQ(screens::shown(std::numeric_limits<double>::quiet_NaN(), "#0.000"), QString());
    // Shown and read back: the same number at the pattern's decimals.
    EXPECT_EQ(screens::val_of(screens::shown(1.23456, "#0.000")), 1.235);
}

}  // namespace
