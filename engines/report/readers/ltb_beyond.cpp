// The range of the lateral-torsional buckling rule of an H pile's flange.
#include "kuihan_rec.h"
#include "rep_kernel.h"

double ltb_lb(double l_cm, double b) { return b > 0.0 ? half_away::printed(l_cm / 100.0 / b, 3) : 0.0; }

bool ltb_beyond(double l_cm, double b) { return b > 0.0 && ltb_lb(l_cm, b) > LTB_LB_MAX; }
