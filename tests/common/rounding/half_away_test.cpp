// The tie table of the one rounding rule, half away from zero, in both its
// forms: on a computed value (a fraction within 0.0001 of one half is the
// tie the decimal input stood for) and on a printed number (its 15
// significant digits). Each expected value is the decimal arithmetic by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Half_away.h"

namespace {

struct Case {
    double x, unit, expected;
    const char* why;
};

TEST(HalfAway, ValueToUnitTiesGoAwayFromZero) {
    const Case cases[] = {
        {2.5, 1.0, 3.0, "a tie goes up, not to the even 2"},
        {-2.5, 1.0, -3.0, "and down below zero"},
        {0.5, 1.0, 1.0, "0.5 is a tie"},
        {1.5, 1.0, 2.0, "so is 1.5 (to even would also give 2)"},
        {2.675, 0.01, 2.68, "stored 2.67499999999999982..., the decimal 2.675 is a tie"},
        {1.005, 0.01, 1.01, "stored 1.00499999999999989..."},
        {5.5125, 0.001, 5.513, "5512.4999999... units, the tie of the decimal"},
        {-5.5125, 0.001, -5.513, "the same below zero"},
        {2.49995, 1.0, 3.0, "a fraction within 0.0001 of a half counts as the tie"},
        {2.4998, 1.0, 2.0, "one just outside the window rounds down"},
        {2.5002, 1.0, 3.0, "above the half: up"},
        {0.0004, 0.001, 0.0, "0.4 units: down to zero"},
        {1234.5, 10.0, 1230.0, "123.45 tens: below the half"},
        {1235.0, 10.0, 1240.0, "123.5 tens: the tie, up"},
    };
    for (const Case& c : cases) {
        const double got = half_away::to_unit(c.x, c.unit, 0);
        EXPECT_NEAR(got, c.expected, 1e-12 * std::fabs(c.expected) + 1e-15) << c.x << " unit " << c.unit << ": " << c.why;
    }
}

TEST(HalfAway, NearestWholeOfAMagnitude) {
    const double cases[][2] = {{0.0, 0.0}, {0.49, 0.0}, {0.5, 1.0}, {7.5, 8.0}, {7.49989, 7.0}, {1e9 + 0.5, 1e9 + 1.0}};
    for (const auto& c : cases) EXPECT_EQ(half_away::nearest_whole(c[0]), c[1]) << c[0];
}

TEST(HalfAway, OtherModesOfTheUnitRule) {
    const struct {
        double x;
        int mode;
        double expected;
        const char* why;
    } cases[] = {
        {2.9995, 1, 3.0, "down, within the 0.001 tolerance of the next whole"},
        {2.998, 1, 2.0, "down"},
        {3.0005, 2, 3.0, "up, within the tolerance of the whole below"},
        {3.002, 2, 4.0, "up"},
        {2.45, 3, 2.0, "the first decimal 4 decides: down"},
        {2.5, 3, 3.0, "the first decimal 5: up"},
        {2.46, 3, 2.0, "further decimals follow: to the nearest"},
        {2.56, 4, 3.0, "the first decimal alone: 5, up"},
        {2.49, 4, 2.0, "the first decimal alone: 4, down"},
        {-2.5, 4, -3.0, "away from zero below it"},
        {7.3, 9, 7.3, "rule 9 keeps the value"},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(half_away::to_unit(c.x, 1.0, c.mode), c.expected) << c.x << ": " << c.why;
    EXPECT_TRUE(std::isinf(half_away::to_unit(INFINITY, 0.01, 0)));
    EXPECT_TRUE(std::isnan(half_away::to_unit(NAN, 0.01, 0)));
}

TEST(HalfAway, PrintedNumbersRoundOnTheirDecimalDigits) {
    const struct {
        double v;
        int d;
        const char* text;
        const char* why;
    } cases[] = {
        {0.0625, 3, "0.063", "an exact binary tie, away from zero"},
        {-0.0625, 3, "-0.063", "below zero"},
        {2.675, 2, "2.68", "its 15 digits are 2.67500000000000"},
        {1.0005, 3, "1.001", "1.00050000000000"},
        {0.999995, 3, "1.000", "rounds up across the point"},
        {999.9995, 3, "1000.000", "the carry adds a digit"},
        {5.5125, 3, "5.513", "the tie of the decimal"},
        {2.49995, 0, "2", "a printed 2.49995 is no tie: the window of a computed value does not apply"},
        {-0.0004, 3, "0.000", "a value that prints as zero shows no minus"},
        {0.0, 2, "0.00", "zero"},
        {12.0, 0, "12", "no decimals"},
        {NAN, 3, "0", "nothing to print"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(half_away::printed_text(c.v, c.d), c.text) << c.v << ": " << c.why;
        if (std::isfinite(c.v)) {
            EXPECT_EQ(half_away::printed(c.v, c.d), std::stod(c.text)) << c.v << " as a value";
        }
    }
    EXPECT_TRUE(std::signbit(half_away::printed(-0.0004, 3))) << "the value keeps its sign for the caller";
}

// The digits every printed form takes (the report's "%f", the summary, the
// results window, the number patterns of the calculation input and the
// screens): whole units of 10^-d on the value's 15 significant digits.
TEST(HalfAway, PrintedUnitsAreTheDigitsOfEveryPrintedForm) {
    const struct {
        double v;
        int d;
        const char* digits;
        bool rounded;
    } cases[] = {
        {2.675, 2, "268", true},       // 2.67500000000000: the tie of the decimal
        {-0.0625, 3, "63", true},      // a magnitude: the caller writes the sign
        {0.0004, 3, "0", true},        // prints as nothing
        {0.0006, 3, "1", true},        // the first place itself rounds up
        {0.00006, 3, "0", true},       // the rounding place before the first digit
        {999.9995, 3, "1000000", true},
        {0.0, 2, "0", true},
        // 1234567890123.456 has 16 digits to 3 decimals: the 15 of its image
        // (1.23456789012346e12) and a zero, nothing rounded.
        {1234567890123.456, 3, "1234567890123460", false},
    };
    for (const auto& c : cases) {
        const half_away::Printed_units u = half_away::printed_units(c.v, c.d);
        EXPECT_EQ(u.digits, c.digits) << c.v;
        EXPECT_EQ(u.rounded, c.rounded) << c.v;
    }
}

}  // namespace
