// The twenty number boxes of screen 6 and their fields, in the order of the
// load and the store: row r's nine boxes 9 r + k, then its closure ratio.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "Project_input.h"
#include "Screens.h"
#include "screen_numbers.h"

namespace screens::screen6 {

struct Box_field {
    int16_t element;
    Arr<double, 3> Project_input::*field;
    const char* pattern;
};

std::array<Box_field, 10> box_fields(int row);
inline double& row_value(Project_input& inp, const Box_field& f, int r) { return (inp.*f.field)[r]; }
inline double row_value(const Project_input& inp, const Box_field& f, int r) { return (inp.*f.field)[r]; }


// The selected option of a group as its code, or -1 when none is selected.
int selected_code(Screens& s, std::initializer_list<std::pair<int16_t, int16_t>> group);

}  // namespace screens::screen6
