// Three complete records for the format tests, each with its expected file
// in fixtures/ (written by hand from the line table, UTF-8 with LF).
#pragma once

#include "Project_input.h"

// Kuroda/Hiroi, one pile row, inner excavation with tip treatment 1,
// a few of each table, values that exercise the patterns.
Project kuroda_record();
// Wave along the wall, embedded pile of the fishing-port guide, an empty
// corrosion table, no fatigue waves and no direct loads.
Project along_record();
// Goda, two pile rows, every table at its capacity: 9 corrosion zones and
// 16 soil layers per row, 51 outline points, 21 fatigue waves, 11 load rows.
Project goda_full_record();

// The expected bytes of a fixture: UTF-8 with LF turned into CP932 with CR LF.
std::string expected_file(const std::string& fixture);
