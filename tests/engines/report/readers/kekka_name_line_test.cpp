// The check name line of the result-case file "CW_KEKKA.DAT": the report
// writes it and the summary and the results window read it by one pair of
// functions, so each form the report prints comes back field for field.
#include <gtest/gtest.h>

#include <string>

#include "Kekka_lines.h"

namespace {

struct NameCase {
    Kekka_lines::Check_name name;
    const char* line;  // the line as the file holds it
};

TEST(KekkaNameLine, EveryFormComesBackFieldForField) {
    const NameCase cases[] = {
        // A ratio: no unit, written "-".
        {{"pile stress", "", 3, 3, false}, "pile stress\t-\t3\t3"},
        // A crack width in cm to six decimals, the limit to four.
        {{"crack width", "cm", 6, 4, false}, "crack width\tcm\t6\t4"},
        // A count in 10^6 cycles: "e" before both decimals.
        {{"fatigue life", "10^6", 3, 1, true}, "fatigue life\t10^6\te3\te1"},
        // No decimals: a whole number of a length.
        {{"embedment", "m", 0, 0, false}, "embedment\tm\t0\t0"},
    };
    for (const NameCase& c : cases) {
        const std::string line = Kekka_lines::Check_name_line(c.name);
        EXPECT_EQ(line, c.line);
        Kekka_lines::Check_name back;
        ASSERT_TRUE(Kekka_lines::Read_check_name(line, back)) << line;
        EXPECT_EQ(back.name, c.name.name) << line;
        EXPECT_EQ(back.unit, c.name.unit) << line;
        EXPECT_EQ(back.value_dec, c.name.value_dec) << line;
        EXPECT_EQ(back.limit_dec, c.name.limit_dec) << line;
        EXPECT_EQ(back.count, c.name.count) << line;
    }
}

}  // namespace
