// The domain of the wave formulas: the still water must stand above the
// level the pressure reaches down to, and the wave must be one the sea can
// carry. The wave length of the dispersion relation, Goda's and the
// fishing-port formulas and the pile wave force all divide by the depth h and
// grow with 2 pi h / L: a dry tide gives no length, and a wave far steeper
// than any that breaks (a period of a few hundredths of a second under a
// wave of metres) drives the hyperbolic functions past the range of a
// double, so that the run ended on a NaN in a result file. The front end's
// input checks and the calculation engine's reader apply the same rules.
// Within them a wave may still be short against its depth (a ripple of a
// millimetre and 0.08 s over 15 m of water, kh near 9300): no bound of the
// period is set, since the calculation takes it soundly, the wave length
// from a bracket that always holds the root (L -> L0 in deep water) and the
// pile wave force from exponentials of k (s - h) where sinh(kh) would pass
// the range of a double.
#pragma once

#include <string>

namespace Input_ranges {

// The breaker index of the port standard (Goda): Hb / L0 = A {1 - exp(...)}
// with A = 0.17, so that no wave, breaking or not, is higher than 0.17 L0
// (the deep-water steepness limit of Michell, 0.142, lies below it: the
// bound holds every design wave the standard's breaker heights give).
constexpr double Breaker_index_a = 0.17;

// The deep-water wave length L0 = g T^2 / 2 pi (m) of the period T (s).
double Deep_water_length(double period);

// L0 of a wave given by its length L in the depth h: L = L0 tanh(2 pi h / L)
// turned round; 0 when h or L is not above 0.
double Deep_water_length_of(double length, double depth);

// The reason a wave of height H is refused ("" when the sea can carry it):
// H above 0.17 L0, with L0 from the period (length_switch 1) or from the
// given length in the depth h (2). A wave of height 0, or without a period
// or a length, is left to the checks that name those (CP932).
std::string Wave_steepness_error(double height, int length_switch, double period, double length, double depth);

// The wave length L (m) of the period T (s) in the depth h (m) by the
// dispersion relation L = L0 tanh(2 pi h / L), not rounded; 0 where T or h
// is not above 0. The calculation takes it to the millimetre.
double Wave_length(double period, double depth);

// The trough of the Kuroda/Hiroi and along-wall formulas. Over a mound
// deeper than twice H1/3 it belongs to a standing wave, else (equality
// included) to a breaking one. The pressure falls from 0 at the still water
// level to its full suction at the trough level, g = H - e below it, and
// grows over that depth, so that g is to be above 0. e is 0.5 H, except for
// the standing wave of the fishing-port standard, whose trough is Sainflou's:
// e = delta0 = pi H^2 / L coth(2 pi h / L), the rise of its mean level. A
// wave for which delta0 reaches H is one whose trough does not fall below
// the still water: too high for its length and depth to stand (it breaks).
// The values are those the calculation holds, each to the millimetre: the
// depth over the mound (compared as typed, to the millimetre, so that the
// front end and the calculation judge alike), H1/3, the design height HD,
// the length L and the depth h to the pressure's lower end.
struct Trough_wave {
    bool fishing_port = false;
    double depth_over_mound = 0;
    double h13 = 0;
    double height = 0;
    double length = 0;
    double depth = 0;
};
// The wave stands (crest and trough alike) where the water over the mound
// is deeper than twice H1/3; at equality it breaks.
bool Standing_wave(double depth_over_mound, double h13);
struct Trough_level {
    bool standing = false;
    double H = 0;    // the height the rule takes (to the millimetre for a standing wave)
    double e = 0;    // to the millimetre
    double gap = 0;  // g = H - e, the trough's depth below the still water
};
// The trough level of the wave. For the fishing-port standing wave L and h
// are to be above 0 (e is then 0 where they are not).
Trough_level Trough_of(const Trough_wave& w);

// The reason the trough of the wave cannot be computed ("" where it can):
// g = H - e is not above 0 (CP932). At H = 1 mm e = 0.5 H rounds to the
// whole millimetre and g to 0: the report's levels are millimetres, so that
// a trough half a millimetre deep has no level to stand at and is refused
// with the rest. A standing wave of the fishing-port standard without a
// length or depth is left to the checks that name those. `trough_switch`:
// the wave's trough is studied by a switch the message may point to (the
// curtain plate's limit-state waves always take theirs).
std::string Wave_trough_error(const Trough_wave& w, bool trough_switch = true);

// The same for the curtain plate's limit-state waves (Kuroda/Hiroi and the
// wave along the wall): their trough is drawn from the still water down to
// H - e without a division, so that only the fishing-port standing wave,
// whose delta0 can pass H, is refused ("" otherwise, CP932).
std::string Plate_trough_error(const Trough_wave& w);

// The lowest level a wave can stand on: the mound top where there is a
// mound above the ground (a mound top of 0 is none), else the ground. The
// wave length takes the depth to the ground (to the mound top when the
// pressure stops there), Goda's alpha2 and the fishing-port formulas the
// depth over the mound: a tide at or below either has no wave to give.
// `level_index` is the index of the field Level that holds it (3 or 4).
struct Wave_floor_level {
    double level = 0;
    int level_index = 4;
};
Wave_floor_level Wave_floor(double mound, double ground);

// The reason the still water level `tide` is refused against the floor of
// the wave (above): the depth h = tide - floor, to the millimetre of the
// calculation input, is to be above 0 (CP932).
std::string Wave_depth_error(double tide, double floor);

}  // namespace Input_ranges
