// The order rules of a direct-load table: each range x1 .. x2 must span at
// least a millimetre downwards, and every range must lie wholly above the
// ranges of all later rows (adjacent ranges may touch). The screen checks
// the table after every edit; the run's input checks apply the same rules
// to every stored table, so a wrong table never reaches the calculation.
#pragma once

#include <string>
#include <vector>

namespace File_io {

struct GPow_range_row {
    double x1 = 0;  // upper position, m
    double x2 = 0;  // lower position, m
};

// The message of the first rule that fails ("" when every row passes, and
// always "" when both the superstructure top and the seabed are 0: without
// levels nothing is checked).
std::string GPow_order_error(const std::vector<GPow_range_row>& rows, double level_top, double level_seabed);

}  // namespace File_io
