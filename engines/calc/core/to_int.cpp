/*
 * Drops the fraction, so -2.7 gives -2; x must fit int.
 */
#include "cwdk.h"

int to_int(double x) { return static_cast<int>(x); }
