// The names of the record's fields as the user knows them (screen, tab and
// label): the one table of common/ranges, which tqrcal's reader names the
// fields of the calculation input by too.
#pragma once

#include "Field_labels.h"

namespace File_io {

using Input_ranges::Field_caption;
using Input_ranges::Field_help_context;
using Input_ranges::Field_label;
using Input_ranges::Field_screen;

}  // namespace File_io
