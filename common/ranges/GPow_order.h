// The order rules of a direct-load table: each range x1 .. x2 must span at
// least a millimetre downwards, and every range must lie wholly above the
// ranges of all later rows (adjacent ranges may touch). The screen checks
// the table after every edit, the run's input checks apply the same rules to
// every stored table, and the calculation engine's reader to every table of
// its input, so a wrong table never reaches the calculation.
#pragma once

#include <string>
#include <vector>

namespace Input_ranges {

struct GPow_range_row {
    double x1 = 0;  // upper position, m
    double x2 = 0;  // lower position, m
};

// The message of the first rule that fails ("" when every row passes, and
// always "" when both the superstructure top and the seabed are 0: without
// levels nothing is checked). `failing_row`, when given, takes the row the
// rule fails at (0-based; of two rows out of order, the later one).
std::string GPow_order_error(const std::vector<GPow_range_row>& rows, double level_top, double level_seabed,
                             int* failing_row = nullptr);

}  // namespace Input_ranges
