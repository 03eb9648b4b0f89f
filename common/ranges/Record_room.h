// Inputs whose values the result records carry grown by a power: each is
// bounded so that what the calculation writes of it stays within the bound
// the report generator reads the records by (Result_bounds.h). A curtain
// plate of 78 m or a deck member of 36 m is no design, but the run took
// them and then stopped in the report generator, naming a record's line
// instead of the field.
#pragma once

#include <string>

namespace Input_ranges {

// The strip of the limit-state curtain plate is 1000 mm wide.
constexpr double Plate_strip_mm = 1000.0;

// The thickest curtain plate (m) whose strip section modulus b a^2 / 6 (mm3,
// the cracking moment of the minimum reinforcement) a record holds, to the
// millimetre below it: sqrt(6 x 1e12 / 1000) mm = 77459.7 mm -> 77.459 m.
double Plate_thickness_room();

// The frame calculation of two rows takes the superstructure between the
// pile heads as a beam as deep as the front row's embedment and push-in
// effective thickness, as wide as the pile spacing: its second moment
// pitch x h^3 / 12 (cm4) is written with the members. The reason the depth
// is refused ("" when a record holds it), with the largest depth the pitch
// allows (CP932).
std::string Frame_beam_error(double pitch, double embed, double push_h);

}  // namespace Input_ranges
