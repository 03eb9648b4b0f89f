// The curtain plate's strip is checked over its effective depth, the
// thickness a less the cover (and, in the limit-state checks, less the
// depth of the bar's centroid below the cover, 10 mm for a bar below D20).
// A plate no thicker than that has no section: the run stopped in the
// plate's checks. The front end's input checks and the calculation engine's
// reader apply the same rule to each face that is checked.
#pragma once

#include <string>

namespace Input_ranges {

// The least centroid depth below the cover of the limit-state checks: 1 cm
// and floor(diameter / 20) cm, 0 for the bars below D20.
constexpr double Lsd_bar_centroid_mm = 10.0;

// The reason a plate of thickness a (m) with cover c (mm) is refused, ""
// when its effective depth is above 0 (CP932).
std::string Plate_depth_error(double thickness, double cover, bool limit_state);

}  // namespace Input_ranges
