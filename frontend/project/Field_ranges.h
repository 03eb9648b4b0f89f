// The input checks' side of the range table (Input_ranges.h): a value of a
// document outside its range is refused, naming the screen, the tab or row
// and the field with the value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "File_io.h"
#include "Input_ranges.h"
#include "Project_input.h"

namespace File_io {

// The rows of the table shared with the calculation engine's reader.
using Input_ranges::Field_range;
using Input_ranges::Range_when;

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

// A value entered for one field, judged by the rows of the table that apply
// to it as the record stands, in the words of the input checks; `typed` is
// the value as the user typed it (quoted as typed, not as a double prints).
// None when the value is taken.
std::optional<Range_refusal> Value_refusal(const Project_input& p, const std::string& field, double value,
                                           const std::string& typed);

// True when the row's bound applies to the field with these indices.
bool Range_applies(const Project_input& p, const Field_range& r, const std::string& field);

// The base name of a field: "Doso_data(1).Doso_c0(3)" gives "Doso_c0".
std::string Field_base(const std::string& field);

}  // namespace File_io
