// A two-row curtain-type structure as the section figures' tests build it
// through the drawing model.
#pragma once

#include "report.h"

namespace report_test {

// Two upright rows of 0.8 m pipes (walls 14 and 12 mm) 34 m long from 1 m
// above the superstructure's bottom (+3.0), at 1.2 and 4.8 m under a
// superstructure 6 m wide up to +6.0, their joints `joint_depth` m down;
// the curtain wall (0.8 m, 0.4 m off) down to -5.0, ground, mound and soil
// top at -12.0, two tides studied (+2.8 and +1.8). Both rows' soil records
// are there and empty, for the test to fill.
Report two_row_curtain_section(double joint_depth);

}  // namespace report_test
