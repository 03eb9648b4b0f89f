// The superstructure's outline is one ring around the deck, in clockwise
// order: the weight and the section divide it into blocks by rules that
// hold only for such a ring. An outline whose sides cross (a point typed
// 160 m out instead of 0) was taken by the checks and stopped in the
// division. The front end's input checks and the calculation engine's
// reader apply the same rule, to the millimetre of the calculation input.
#pragma once

#include <string>

namespace Input_ranges {

// The reason the outline of n points (x, y in m, in the order given; the
// ring closes from the last point to the first) is refused, "" when it is
// one ring in clockwise order (CP932). Points are numbered from 1, as the
// screen's grid numbers them; a point given twice in a row is one point.
std::string Deck_outline_error(const double* x, const double* y, int n);

}  // namespace Input_ranges
