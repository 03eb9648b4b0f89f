// Rounding to a unit by mode, by the system's one rule (half_away): a value
// that decides whether a printed figure is shown or drawn is rounded as it
// prints.
#include "Half_away.h"
#include "rep_kernel.h"

double rnd_tani(double x, double unit, int mode) { return half_away::to_unit(x, unit, mode); }
