// The order rules of a direct-load table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GPow_order.h"

namespace {

using Input_ranges::GPow_order_error;
using Rows = std::vector<Input_ranges::GPow_range_row>;

// The tests compare the whole message, so rewording one in the checker must be matched here.
const char* const Same = "同じ作用位置は設定できません";
const char* const Upward = "x2(m)はx1(m)よりも大きい値は設定できません";
const char* const Order = "作用位置は降順になるように設定して下さい";

struct Case {
    const char* what;
    // Each row is x1 then x2, in metres, with x1 the upper end.
    Rows rows;
    const char* expected;  // "" = accepted
};

TEST(GPowOrder, RulesInTheirOrder) {
    // The 0.5 mm row also has x2 above x1, yet expects Same, so sameness is tested before
    // direction. In the last case row 1 is out of order, but row 2's own fault wins: every row is
    // checked alone before rows are compared.
    const Case cases[] = {
        {"empty table", {}, ""},
        {"0.5 mm apart is the same position", {{5.0, 5.0005}}, Same},
        {"exactly 1 mm apart is a range", {{5.0, 4.999}}, ""},
        {"lower above upper", {{2.0, 3.0}}, Upward},
        {"ranges touching", {{5.0, 3.0}, {3.0, 1.0}}, ""},
        {"second range reaches into the first", {{5.0, 3.0}, {4.0, 1.0}}, Order},
        {"second range above the first", {{5.0, 3.0}, {6.0, 4.0}}, Order},
        {"first and third out of order", {{9.0, 8.0}, {7.0, 6.0}, {8.5, 7.5}}, Order},
        {"wrong first row and wrong order: the row's message", {{2.0, 3.0}, {6.0, 4.0}}, Upward},
        {"a later wrong row before the order", {{5.0, 3.0}, {6.0, 4.0}, {1.0, 1.0}}, Same},
    };
    for (const Case& c : cases) EXPECT_EQ(GPow_order_error(c.rows, 3.0, -10.0), c.expected) << c.what;
}

// The row a message is about, for the engine's reader to name its line: the
// wrong row itself, and of two rows out of order the later one.
TEST(GPowOrder, TheFailingRowIsTheOneToMend) {
    // Row indexes count from 0.
    const std::pair<Rows, int> cases[] = {
        {{{5.0, 3.0}, {2.0, 3.0}}, 1},
        {{{5.0, 3.0}, {3.0, 1.0}, {4.0, 3.5}}, 2},
        {{{9.0, 8.0}, {7.0, 6.0}, {8.5, 7.5}}, 2},
    };
    for (const auto& [rows, expected] : cases) {
        // Starts at -1, no valid index, so a call that leaves it unset fails the comparison below.
        int row = -1;
        EXPECT_NE(GPow_order_error(rows, 3.0, -10.0, &row), "");
        EXPECT_EQ(row, expected);
    }
}

TEST(GPowOrder, WithoutLevelsNothingIsChecked) {
    // Breaks both the row rule and the order rule.
    const Rows wrong{{2.0, 3.0}, {6.0, 4.0}};
    EXPECT_EQ(GPow_order_error(wrong, 0.0, 0.0), "");
    // One nonzero level is enough to turn the checks on.
    EXPECT_EQ(GPow_order_error(wrong, 0.0, -10.0), Upward);
    EXPECT_EQ(GPow_order_error(wrong, 3.0, 0.0), Upward);
}

}  // namespace
