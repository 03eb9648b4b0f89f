// The standard pile of the C-type and S-type ground methods: a long pile with
// a free head, loaded by a horizontal force at a height above the ground, in
// ground whose reaction per metre of pile is p = k x^a y^0.5 (a = 0 C-type,
// a = 1 S-type). Units: m, kN.
#pragma once

namespace kkn {

struct Response {
    double m_max = 0;  // largest bending moment below the ground, kN m
    double l_m = 0;    // its depth below the ground, m
    double y0 = 0;     // deflection at the ground, m (in the load's direction)
    double slope = 0;  // magnitude of the slope at the ground, rad
    double l_m1 = 0;   // depth of the first zero of the moment below the ground, m
};

// Response of a pile of stiffness ei to the load p at the height h above the
// ground, for the reaction law of depth power a (0 or 1) and coefficient k.
Response standard_pile(int a, double p, double ei, double k, double h);

}  // namespace kkn
