// Strict reading of the numbers of the system's own files: a value the
// writers never produce is refused, never read as 0 or as its leading digits.
#include <gtest/gtest.h>

#include <climits>

#include "eng_num.h"

namespace {

TEST(StrictReal, PlainDecimalNumbersWithALineEnd) {
    // One line end, LF or CR LF, may follow the number. A value too small for a double, such as
    // 1e-400, is accepted as 0.
    const struct {
        const char* tok;
        double v;
    } ok[] = {{"0", 0.0},         {"-12", -12.0},       {"+3.5", 3.5},     {"1.", 1.0},
              {".5", 0.5},        {"1.25e-3", 1.25e-3}, {"2E+2", 200.0},   {"7.000\n", 7.0},
              {"-0.125\r\n", -0.125}, {"1e-400", 0.0},  {"1.7e308", 1.7e308}};
    for (const auto& c : ok) {
        // No row expects -99, so a call that returned true without storing a value would show,
        // even in the rows for 0.
        double v = -99.0;
        EXPECT_TRUE(strict_real(c.tok, v)) << c.tok;
        EXPECT_EQ(v, c.v) << c.tok;
    }
}

TEST(StrictReal, DamagedValuesAreRefusedAndLeaveTheValue) {
    // Overflow is refused where underflow is not: 1e400 fails. Blanks and tabs fail on either
    // side, although a line end may follow.
    for (const char* tok : {"", "abc", "nan", "NaN", "inf", "-inf", "Infinity", "1e400", "-1e400", "0x1F", "1e",
                            "1e+", "1.5x", " 1", "1 ", "--1", "+", ".", "-", "1,5", "\x81\x40", "1\t"}) {
        double v = 42.0;
        EXPECT_FALSE(strict_real(tok, v)) << tok;
        EXPECT_EQ(v, 42.0) << tok;
    }
}

TEST(StrictInt, WithinIntOnly) {
    int v = 0;
    EXPECT_TRUE(strict_int("2147483647", v));
    EXPECT_EQ(v, INT_MAX);
    EXPECT_TRUE(strict_int("-2147483648\n", v));
    EXPECT_EQ(v, INT_MIN);
    EXPECT_TRUE(strict_int("+7", v));
    EXPECT_EQ(v, 7);
    // The first two lie one step outside the int limits accepted above; the third does not fit 64
    // bits either. "1." is refused here though strict_real takes it.
    for (const char* tok : {"2147483648", "-2147483649", "99999999999999999999", "0x1F", "1e3", "1.0", "1.", "abc",
                            "", "-", " 3", "3 ", "nan"}) {
        v = 5;
        EXPECT_FALSE(strict_int(tok, v)) << tok;
        EXPECT_EQ(v, 5) << tok;
    }
}

}  // namespace
