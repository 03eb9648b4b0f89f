// Screen 6, installation conditions: its table, its branch of the binding
// and the option rule that makes each method's inputs usable.
#pragma once

#include <cstdint>
#include <vector>

#include "Screen_table.h"
#include "Screens.h"

namespace screens::screen6 {

std::vector<tqr::forms::Screen_row> screen6_rows();

void Screen_load6(Screens& s);
void Screen_store6(Screens& s);
bool Screen_changed6(Screens& s);
// The branch and the option rule of screen 6.
void setup_screen6(Screens& s);

// Enabled of every method input from the selected options (the index is
// not used).
void opt_gm9_Click(Screens& s, int16_t index);

}  // namespace screens::screen6
