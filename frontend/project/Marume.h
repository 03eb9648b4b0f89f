// Rounding of the front end: a value to a multiple of a unit (1, 0.1,
// 0.001 ...) by mode. All arithmetic is IEEE double, on which some results
// depend (see the tests of mode 3).
#pragma once

#include <cstdint>

namespace Marume {

// Modes: 0 nearest, ties (fraction within 0.4999 .. 0.5001) away from zero;
// 1 down with a tolerance of 0.001; 2 up with that tolerance; 3 by the first
// decimal digit, a lone 5 away from zero, further digits half up; 4 by the
// first decimal digit only (5 away from zero); 9 unchanged; any other mode 0.
// Modes 3 and 4 need value / unit below 3276.7 and 32768: outside,
// std::overflow_error is thrown.
double funMarume(double value, const double& unit, const int16_t& mode);

// p - Int(p / q) x q with the quotient held as a 16-bit integer
// (std::overflow_error outside -32768 .. 32767).
double funMod(const double& p, const double& q);

// The common logarithm; 0 for 0.
double funLog10(const double& x);

}  // namespace Marume
