// The range of every numeric value of the design input: the sign a
// physical quantity has, what the calculation's formulas need, and what a
// design can hold. One table for both of its callers: the front end's input
// checks refuse a value of a document outside it before a run, and the
// calculation engine's reader refuses a value of the calculation input
// outside it, so that an input that did not come through the screens is
// held to the same bounds.
#pragma once

#include <string>
#include <vector>

namespace Input_ranges {

// When a bound holds: always, or only where the calculation uses the value.
// Each caller decides it from its own record of the input.
enum class Range_when {
    always,
    curtain,            // curtain-wall type
    curtain_asd,        // curtain-wall type, allowable-stress design
    curtain_lsd,        // curtain-wall type, limit-state design
    curtain_both_sides, // curtain plate with the sea side studied on its own
    studied_tide,       // the field's tide is studied
    pipe_pile,          // the piles are steel pipes (or sheet piles)
    h_pile,             // the piles are H-sections
    joint_given,        // the free-standing wall's joint spacing is given (type 5)
    overhang_given,     // the curtain plate's overhang is given directly
    joint_present,      // a pile row has a joint (a thickness change)
    cs_selected,        // the C/S-type coefficient the ground method uses
    cs_c_direct,        // C-type ground with its coefficient given directly
    cs_s_direct,        // S-type ground with its coefficient given directly
    lsd,                // limit-state design
    asd,                // allowable-stress design
    lsd_punching,       // limit-state design with the pile-head punching check
    driven_tip,         // driven piles (the closure ratio of the tip)
    fishing_port_tip,   // inner excavation by the fishing-port guide
    road_bridge_tip,    // inner excavation by the road-bridge design rules
    quake_factors,      // an earthquake case is studied and the seismic coefficient is the factors' product
    quake_direct,       // an earthquake case is studied and the seismic coefficient is given directly
};

// One bound of the fields named `field` (the record's name without its
// indices, or one element: "CW_pitch(1)"): lo < v (lo_open) or lo <= v, and
// v <= hi; `source` says where the bound comes from. A bound with
// `own_check` is one the front end refuses by a check of its own, whose
// message says more than the range (the wall against the diameter, the
// length against the embedment); the engine's reader takes it from here.
// A bound with `zero_default` lets 0 through: both readers read 0 as the
// field's default value.
struct Field_range {
    const char* field;
    double lo;
    bool lo_open;
    double hi;
    Range_when when;
    const char* source;
    bool own_check = false;
    bool zero_default = false;
};

// The table, every numeric field of the document with at least one row.
const std::vector<Field_range>& Field_ranges();

// The rows that bound a field given by its base name and by its element's
// name ("CW_pitch" and "CW_pitch(1)"; the same name twice for a field
// without elements), in the table's order.
std::vector<const Field_range*> Rows_of(const std::string& base, const std::string& element);

// True when v lies within the bound.
bool In_range(const Field_range& r, double v);

// A value as a message shows it: at most three decimals, no trailing zeros.
std::string Shown(double v);

// The values the range takes, as a request names them: "0 以上、1 以下の値",
// "0 より大きい値" (CP932).
std::string Range_words(const Field_range& r);

}  // namespace Input_ranges
