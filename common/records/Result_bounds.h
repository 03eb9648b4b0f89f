// The bound of the reals of the result files the calculation hands to the
// report generator (the ".SIK" records): their readers refuse a value
// beyond it as damage. The inputs whose values a record carries grown by a
// power (a section modulus, a second moment) are bounded from it, so that
// a run the input checks take writes records the report can read.
#pragma once

// The largest quantities the calculation writes are moduli and second
// moments, some 2e8 kN/m2 (steel) and up to a few 1e9 cm4 (a superstructure
// member of the frame; 4.6e8 in the frame sample), and pile group
// stiffnesses of some 1e7 kN/m; 1e12 leaves two orders above them.
constexpr double SIK_REAL_MAX = 1.0e12;
