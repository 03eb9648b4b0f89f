// Documents of the two older editions of the design program, read only:
// the first edition (".hvd", counted as version 1000) and the second
// edition (".hv2", its version on the first line). Documents below version
// 2000 hold gravitational units and are converted to SI on import.
#pragma once

#include <string>

#include "Frontend_hooks.h"
#include "Project_input.h"

namespace File_io {

// Imports an older document into the record. The caller has set Doc_name
// (the title is built from it). Fields the older editions do not carry get
// their fixed values or keep what they held; the older corrosion
// description becomes corrosion zones; a document below version 2000 is
// converted to SI and then counts as modified, any other as not modified.
// A file that cannot be opened, or that ends early or holds a line no
// writer produces, is reported and changes nothing: false.
bool ReadOldDocument(Project& prj, const std::string& path, Frontend_hooks& ui);

// Gravitational units (tf, tf/m2, tf/m3, kgf/cm2, kgf/cm3, cm) of a
// document below version 2000 to SI, each value rounded to its unit.
void ConvertOldUnits(Project_input& d);

// The corrosion zones of the front and the rear pile from the fixed zones
// of the older editions (Old_corr_rate, Old_corr_depth).
void ConvertOldCorrosion(Project& prj);

}  // namespace File_io
