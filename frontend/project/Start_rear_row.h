// A rear pile row that the record counts but holds nothing for (two rows
// chosen for a document of one): it starts from the front pile, every field
// from a value the input checks accept.
#pragma once

#include "Project_input.h"

namespace File_io {

// Two rows counted, the rear row without a section, the front row with one.
bool Rear_row_unset(const Project_input& d);

// Each value the rear row lacks (0, or no zones, no layers) is the front
// row's: section, grades, lengths, rebar ratios, tip data, corrosion zones
// and soil layers; a front value the checks refuse (0 where the formulas
// need more) gives way to the new document's. The rear pile stands as far behind the front one as
// the superstructure's underside holds its head (0.1 m steps), to be checked
// by the engineer; 0 where the underside leaves no room for it clear of the
// front pile (two rows do not fit: the checks refuse the spacing).
void Start_rear_row(Project_input& d);

}  // namespace File_io
