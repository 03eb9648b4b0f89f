// The curtain plate and the studied tides: the wave load of a studied tide
// must reach the plate, which it does only when the still water level lies
// above the plate bottom. The calculation stops on the same condition naming
// the same tide, levels and fields; this check tells the user before the run.
#pragma once

#include <optional>
#include <string>

#include "Project_input.h"

namespace File_io {

// The message for the first studied tide whose level is not above the
// curtain-plate bottom ("<tide> 波の山：潮位 … m がカーテン版下端 … m より高くないため、…"
// with the screen and fields to mend),
// or nothing. Only a curtain-wall document whose plate reaches below the
// superstructure bottom is concerned.
std::optional<std::string> Plate_reach_failure(const Project_input& p);
// The message after the tide's name.
extern const char* const Plate_reach_tail;

}  // namespace File_io
