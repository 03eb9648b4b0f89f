// Whether the curtain plate is there and whether the wave load of every
// checked tide reaches it. The member loads of the front pile take both for
// granted: the plate's loads stand on the still water level lying above the
// plate bottom.
#pragma once

#include "gaibu.h"

// A plate bottom this close below the superstructure bottom is no plate; a
// still water level this close above the plate bottom is not above it.
constexpr double CW_PLATE_TOL = 0.0001;

// Something below the superstructure bottom takes the wave load: the curtain
// plate of the curtain type, or the wall of the free-standing type (its
// "plate bottom" is the ground or the mound crest).
bool cw_has_plate(const gaibu& g);

// Stops the run when the still water level of a wave case is not above the
// plate bottom, naming the tide and the crest or trough of the case. Needs
// the levels as depths and the case list.
void chk_cw_reach(const gaibu& g);
