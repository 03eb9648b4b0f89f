// Every number of the system is rounded by one rule: to the nearest, a tie
// away from zero (2.5 -> 3, -2.5 -> -3), as an engineer rounds a printed
// number. Two forms of it:
// - a value computed with (the calculation's rnd_keta, the report's
//   rnd_tani, the front end's funMarume) is rounded on its binary value,
//   a fraction within 0.0001 of one half counting as the tie the decimal
//   input stood for (5.5125 / 0.001 = 5512.499999... is 5513);
// - a number as printed (the report's "%f", the summary's and the results
//   window's values and ratios) is rounded on its 15 significant decimal
//   digits, so 0.999995 prints 1.000 whatever its binary neighbour.
// The tie table of both is in tests/common/rounding.
#pragma once

#include <string>

namespace half_away {

// q (a magnitude, q >= 0) to the nearest whole number, a tie up.
double nearest_whole(double q);

// x rounded to a multiple of unit by mode: 0 nearest (the rule above); 1
// down and 2 up, each with a tolerance of 0.001 unit; 3 by the first decimal
// unless further decimals follow, then to the nearest; 4 by the first decimal
// alone (5 and above away from zero); 9 x unchanged. Another mode is taken
// as 4. An infinite or undefined x is returned unchanged.
double to_unit(double x, double unit, int mode);

// |v| (finite) rounded to d decimals on its 15 significant digits: the
// decimal digits of the whole number of units of 10^-d it prints as, "0" for
// a value that prints as nothing. `rounded` is false where the rounding place
// lies beyond the 15 digits: the digits are then those 15 and zeros. The
// number patterns of the calculation input and the screens print these
// digits, the forms below take their value.
struct Printed_units {
    std::string digits;
    bool rounded = true;
};
Printed_units printed_units(double v, int d);

// v rounded to d decimals as it prints: judged on its 15 significant
// digits; the double nearest that decimal (which "%.*f" prints back as it
// is). Zero keeps its sign; a non-finite v is returned unchanged.
double printed(double v, int d);

// The same as text: at least one integer digit, d decimals, '.' whatever
// the locale, no minus on a value that prints as zero; "0" for a non-finite v.
std::string printed_text(double v, int d);

}  // namespace half_away
