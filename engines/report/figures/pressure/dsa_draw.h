// The dynamic-water-pressure drawings' shared parts: the curve
// p(z) = 2 a sqrt(lv - z) over a list of breakpoints.
#pragma once

#include <cstdio>

#include "hat_layout.h"

// Breakpoints from the water level down, and the line type of each
// interval (0 continuous, 1 dashed).
struct DsaBreaks {
    double z[4] = {};
    int t[3] = {};
    int n = 0;
    void add(double elev) { z[n++] = elev; }
};

// The curve of the side over the breakpoints: base line, curve, ordinates
// with their values, dimension chain. A side without depth or coefficient
// has no curve and draws nothing.
void draw_dsa_curve(const Report& rp, FILE* fp, const DsaBreaks& b, int B, int k, int side);
// The pressure of the side's curve at elevation z (0 above the water).
double dsa_curve_p(const Dsa& d, double z);
// The side's record, or nullptr when the records do not hold it.
const Dsa* dsa_side(const Report& rp, int side);
