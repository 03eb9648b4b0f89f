/*
 * Checks a direct-load table, each row alone before the rows against each other, and returns the
 * first failure's message.
 */
#include "GPow_order.h"

#include <cmath>

namespace File_io {
namespace {

// Two positions closer than this are the same position.
constexpr double Same_position = 0.001;

}  // namespace

std::string GPow_order_error(const std::vector<GPow_range_row>& rows, double level_top, double level_seabed) {
    if (level_top == 0 && level_seabed == 0) return {};
    for (const GPow_range_row& r : rows) {
        if (std::fabs(r.x1 - r.x2) < Same_position) return "同じ作用位置は設定できません";
        if (r.x2 > r.x1) return "x2(m)はx1(m)よりも大きい値は設定できません";
    }
    for (size_t r = 0; r + 1 < rows.size(); ++r) {
        for (size_t s = r + 1; s < rows.size(); ++s) {
            // Rows 5 to 3 and 3 to 1 pass, since 3 >= 3; a second row starting at 3.5 fails.
            if (!(rows[r].x1 > rows[s].x1 && rows[r].x2 >= rows[s].x1)) return "作用位置は降順になるように設定して下さい";
        }
    }
    return {};
}

}  // namespace File_io
