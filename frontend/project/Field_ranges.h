// The range of every numeric value of a document: the sign a physical
// quantity has, what the calculation's formulas need, and what a design
// can hold. The input checks refuse a value outside its range, naming the
// screen, the tab or row and the field with the value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "File_io.h"
#include "Project_input.h"

namespace File_io {

// When a bound holds: always, or only where the calculation uses the value.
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
    cs_selected,        // the C/S-type coefficient the ground method uses
    lsd_punching,       // limit-state design with the pile-head punching check
    fishing_port_tip,   // inner excavation by the fishing-port guide
    road_bridge_tip,    // inner excavation by the road-bridge design rules
};

// One bound of the fields named `field` (the record's name without its
// indices): lo < v (lo_open) or lo <= v, and v <= hi; `source` says where
// the bound comes from.
struct Field_range {
    const char* field;
    double lo;
    bool lo_open;
    double hi;
    Range_when when;
    const char* source;
};

// The table, every numeric field of the format with at least one row.
const std::vector<Field_range>& Field_ranges();

// The values outside their ranges, first in the order of the document.
struct Range_refusal {
    std::string field;  // "Cp_rate", "Doso_data(1).Doso_c0(3)"
    std::string text;   // the message (CP932), naming screen and field
    int16_t help_context;
};

// The first numeric field of the record's document whose value leaves its
// range, or that does not fit its field with a blank before it; none when
// every value passes. Levels are bounded by their field only.
std::optional<Range_refusal> Range_failure(const Project& prj);

// True when the row's bound applies to the field with these indices.
bool Range_applies(const Project_input& p, const Field_range& r, const std::string& field);

// The base name of a field: "Doso_data(1).Doso_c0(3)" gives "Doso_c0".
std::string Field_base(const std::string& field);

}  // namespace File_io
