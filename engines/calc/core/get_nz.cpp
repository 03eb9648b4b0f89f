/*
 * Evaluates a straight line of slope b that equals a where z is -el0_dep.
 */
#include "cwdk.h"

double get_nz(double a, double b, double z, double el0_dep) { return a + b * (z + el0_dep); }
