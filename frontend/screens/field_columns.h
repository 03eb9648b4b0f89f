// The display pattern, the MaxLength and the help sentence of the screens'
// fields, joined into the screens' tables.
#pragma once

#include <vector>

#include "Screen_table.h"

namespace screens {

// The tables with those columns filled in. An entry that names a control
// no table has, or one of a kind the column does not fit, is a programming
// error (std::logic_error).
std::vector<tqr::forms::Screen_table> with_field_columns(std::vector<tqr::forms::Screen_table> tables);

}  // namespace screens
