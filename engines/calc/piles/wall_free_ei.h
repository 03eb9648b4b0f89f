// The free length of a free-standing wall (from the ground up to the wall
// top) as a cantilever with each part's bending stiffness where it lies: a
// corroded splash zone weakens this part of the wall, not the embedded
// section the ground terms are formed with.
//
// Units: m, kN; E I in kN m2.
#pragma once

#include <vector>

#include "kajyu_set.h"
#include "kui_elm.h"

// One part of the free length of constant E I, by its heights above the
// ground.
struct wall_free_part {
    double lo = 0, hi = 0;  // m above the ground
    double e = 0, i = 0;    // kN/m2, m4
};

// The parts of the free length of element model m (elements from the pile
// head down, the ground tosyutu below the head) over the height wall_h of
// the wall top above the ground. Above the pile head (the superstructure of
// the wall) the head element's section stands, as the wall is analysed.
std::vector<wall_free_part> wall_free_parts(const kui_elm& m, double wall_h);

// The bending stiffness E I_e of a uniform cantilever that deflects at the
// top under the load table's point loads (force ld_P at the height ld_y
// above the ground) as the wall with its parts does, by the unit-load
// method: top deflection = sum P int_0^a (a - z) (H - z) / EI(z) dz, H the
// wall top. With one part it is that part's E I. Loads whose deflections
// cancel leave no such stiffness; the weakest part's E I then stands.
double wall_free_ei(const trai_t2& t, const std::vector<wall_free_part>& parts, double wall_h);
