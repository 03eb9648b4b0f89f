/*
 * Checks that the load rows descend without overlapping, first each row by itself and then every
 * pair, and returns the message of the first failure.
 */
#include "GPow_order.h"

#include <cmath>

namespace Input_ranges {
namespace {

// Two positions closer than this are the same position.
constexpr double Same_position = 0.001;

std::string Fail_at(int row, int* failing_row, const char* text) {
    if (failing_row != nullptr) *failing_row = row;
    return text;
}

}  // namespace

std::string GPow_order_error(const std::vector<GPow_range_row>& rows, double level_top, double level_seabed,
                             int* failing_row) {
    // With both levels at exactly 0 nothing is checked, and failing_row stays untouched.
    if (level_top == 0 && level_seabed == 0) return {};
    for (size_t r = 0; r < rows.size(); ++r) {
        const int at = static_cast<int>(r);
        if (std::fabs(rows[r].x1 - rows[r].x2) < Same_position) return Fail_at(at, failing_row, "同じ作用位置は設定できません");
        if (rows[r].x2 > rows[r].x1) return Fail_at(at, failing_row, "x2(m)はx1(m)よりも大きい値は設定できません");
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (size_t s = r + 1; s < rows.size(); ++s) {
            // Rows may touch: 5 to 3 followed by 3 to 1 passes, but 3.5 to 1 is refused at the
            // later row.
            if (!(rows[r].x1 > rows[s].x1 && rows[r].x2 >= rows[s].x1)) {
                return Fail_at(static_cast<int>(s), failing_row, "作用位置は降順になるように設定して下さい");
            }
        }
    }
    return {};
}

}  // namespace Input_ranges
