// The derived widths of the Type-1 curtain-wall shape (no Qt).
#pragma once

namespace figures {

// Bottom width d and taper e from the widths a, b and the slope n.
void Slope_round(double a, double b, double n, double& d, double& e);
// Step 3 of it: a half-width r (a multiple of 0.05) whose tenths digit
// count t = Int(10 r) is odd becomes (t + 1) / 10.
double Slope_even_tenth(double r);

}  // namespace figures
