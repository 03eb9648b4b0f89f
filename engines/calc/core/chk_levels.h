// Bounds of the levels and lengths of the calculation input, and of the
// loops the engine runs over them.
#pragma once

#include "gaibu.h"
#include "inp_rec.h"

// A pile-type breakwater stands in water of some tens of metres on piles of
// at most a hundred or so. Every level (elevation in m) and every length or
// coordinate along the structure is held within 5000 m: a depth the engine
// derives, the difference of two levels, then stays within the 10 km that
// the report's readers accept for any level or length of the result files,
// and every loop over a length stays short.
constexpr double CAL_LEVEL_MAX = 5000.0;

// The most steps of a loop that walks a length in fixed steps: 2e4 m (two
// levels at opposite bounds) at the finest step the engine takes (1 mm).
constexpr double CAL_STEP_MAX = 2.0e7;

// Stops the run, naming the screen and the field in the user's words, when a
// level or length of the input lies beyond CAL_LEVEL_MAX. Called by the
// reader once every line has been read; depths are turned back into the
// elevations the user gave.
void chk_levels(const gaibu& g, const inp_rec& r);

// The step count of a walk over `what` (CP932) from its real count; a count
// above CAL_STEP_MAX, or one that is not finite, stops the run naming it.
int cal_steps(double count, const char* what);
