/*
 * Subtracts an elevation from ref_el, giving a depth positive downwards.
 */
#include "cwdk.h"

double cnv_depth(double x, double ref_el) { return ref_el - x; }
