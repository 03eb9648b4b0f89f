// The position of the horizontal other external force against the members
// that carry it (the rule of common/ranges, Gai_y_floor.h).
#pragma once

#include "gaibu.h"
#include "inp_rec.h"

// Stops the run, naming the screen and the field, when the horizontal other
// external force of the wave or the earthquake time acts below the plate
// bottom (the superstructure bottom without a plate) under the pile methods,
// or below the ground under the sheet-pile methods. Needs the levels as
// depths and the soil of the front row.
void chk_gai_y(const gaibu& g, const inp_rec& r);
