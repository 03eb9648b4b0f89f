// The lowest level the horizontal other external force (screen その他外力,
// 作用位置 Y) may act at. The pile methods put it into the equilibrium of the
// superstructure as a force and a couple; only the superstructure and the
// curtain plate hanging from it carry it so, down to the plate bottom (the
// superstructure bottom where there is no plate). The sheet-pile methods
// load the wall above its ground; their standard curves and Chang's beam
// take no load below it. Below these levels the wave screen's pressure
// lists (波条件－直接入力) load the piles. The front end's input checks and
// the calculation engine's reader apply the same rule.
#pragma once

#include <string>

namespace Input_ranges {

struct Gai_y_levels {
    bool sheet_pile_method = false;  // Chang's method or the C/S-type ground (calculation method 2 to 4)
    double plate_bottom = 0;         // elevation of the curtain-plate bottom (m)
    double super_bottom = 0;         // elevation of the superstructure bottom (m)
    double ground = 0;               // elevation of the ground at the wall: the front row's soil top (m)
};

struct Gai_y_floor_level {
    double level = 0;        // elevation (m)
    const char* name = "";   // the level as a message names it (CP932)
};

// The lowest level of Y for the method: the ground for the sheet-pile
// methods, else the plate bottom, or the superstructure bottom where the
// plate does not reach below it.
Gai_y_floor_level Gai_y_floor(const Gai_y_levels& lv);

// The reason a horizontal force h at y is refused ("" when it is taken): a
// force of 0 has no position to check; a position at the floor (to the
// millimetre of the calculation input) is taken.
std::string Gai_y_error(double y, double h, const Gai_y_levels& lv);

}  // namespace Input_ranges
