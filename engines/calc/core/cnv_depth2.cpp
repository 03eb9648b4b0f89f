/*
 * Forwards to cnv_depth, so both names give the same result.
 */
#include "cwdk.h"

double cnv_depth2(double x, double ref_el) { return cnv_depth(x, ref_el); }
