// The direct-load cases of a record: per studied tide a wave-crest case, a
// wave-trough case where the trough is studied, and for the tide studied
// with earthquake the pair from the sea and the harbour side when a design
// seismic coefficient is given. The screen lists them; the writer names
// every table by them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Project_input.h"

namespace File_io {

struct GPow_case {
    int16_t tide;  // 0 H.H.W.L, 1 H.W.L, 2 L.W.L, 3 the arbitrary tide
    int16_t kind;  // 0 crest, 1 trough, 10 earthquake sea side, 11 harbour side
};

std::vector<GPow_case> GPow_cases(const Project_input& d);

// The case name as the list shows it (CP932): the tide label, then the
// kind's suffix. The label of the arbitrary tide is its name and one blank.
std::string GPow_tide_label(const Project_input& d, int16_t tide);
const char* GPow_kind_suffix(int16_t kind);
std::string GPow_case_name(const Project_input& d, GPow_case c);

}  // namespace File_io
