// Local buckling of the plates of a steel pile section: the allowable stress
// that a thin wall of a circular tube, or a thin flange outstand or web of
// an H section, carries before it buckles locally, and the upper limits of
// their width-thickness ratios, beyond which the road-bridge rule admits no
// section. One rule for the stress checks of the calculation engine, the
// pages that print what those checks used, and the input checks of the
// front end and the calculation engine's reader, which refuse a nominal
// section beyond the upper limits.
//
// Source of every constant: the Specifications for Highway Bridges, Part II
// (steel bridges), the allowable stresses for local buckling of a circular
// steel tube (in R/t, R the radius to the middle of the wall), of a plate
// with one free edge (the outstand of a flange) and of a plate supported on
// both edges (a web under compression, taken without the favourable stress
// gradient of bending, f = 1). Stresses in N/mm2.
#pragma once

#include <string>

namespace Local_buckling {

// Steel class of a pile: the 400 class (base allowable stress 140 N/mm2)
// and the 490 class (185 N/mm2).
enum class Steel_class { c400, c490 };

// The class of a base allowable stress: 140 is the 400 class, any other
// value the 490 class.
Steel_class class_of_base(int base);

// One width-thickness rule: full allowable stress up to `knee`, reduced
// beyond it up to `upper`, where the rule ends (no section admitted beyond).
struct Plate_rule {
    double knee = 0;
    double upper = 0;
};

Plate_rule tube_rule(Steel_class c);
Plate_rule flange_rule(Steel_class c);
Plate_rule web_rule(Steel_class c);

// R/t of a tube of outer diameter d and wall t (same unit): the radius to
// the middle of the wall over the wall, (d - t) / (2 t); 0 without a wall.
double tube_rt(double d, double t);
// b/t of the outstand of a flange of width b and thickness tf: half the
// flange over its thickness (the outstand measured from the web's centre,
// the longer and so the safer reading of the outstand width).
double flange_bt(double b, double tf);
// d/tw of a web between the flanges of an H section of depth h.
double web_dt(double h, double tf, double tw);

// The allowable stress (N/mm2, not rounded) for local buckling at the ratio
// given, before any earthquake increase: the base stress up to the knee,
// then the reduced one; a ratio beyond the upper limit takes the value at
// the limit (the check then fails, see beyond).
double tube_allowable(Steel_class c, double rt);
double flange_allowable(Steel_class c, double bt);
double web_allowable(Steel_class c, double dt);

// The base allowable stress of a class (N/mm2).
double base_of(Steel_class c);

// True when the ratio lies beyond the rule's upper limit.
bool beyond(const Plate_rule& r, double ratio);

// The printed relation of a tube's reduced allowable stress in N/mm2, e.g.
// "σcal = 140 - 0.38 x (127.562 - 50) = 110.5", the value as given (to 0.1
// N/mm2), the unit left to the page that prints it; "" where no reduction
// applies (R/t up to the knee).
std::string tube_formula(Steel_class c, double rt, double value);

// Pipe-pile wall below the handling minimum of the pipe-pile standards
// (the port facilities' and the road-bridge substructure specifications):
// at least 9 mm and at least 1 % of the outer diameter. Returns the
// minimum the wall t (mm) of a pipe of diameter d_mm falls below, or 0 when
// it holds both.
double pile_wall_minimum(double d_mm, double t_mm);
constexpr double PILE_WALL_MIN_MM = 9.0;
constexpr double PILE_WALL_MIN_OF_D = 0.01;

// The message that refuses a nominal H section whose flange outstand or web
// lies beyond the rule's upper limits, naming the rule and the ratio; ""
// when both hold. h, b, tw, tf in mm; base the grade's base allowable stress.
std::string h_section_error(double h, double b, double tw, double tf, int base);

}  // namespace Local_buckling
