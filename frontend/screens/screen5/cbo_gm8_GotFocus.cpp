#include "Field_help.h"
#include "screen5.h"

namespace screens::screen5 {

void cbo_gm8_GotFocus(Screens& s, int16_t index) {
    Help_gm8(s, index, 0, 0, 1);
    if (index == 15 || index == 16) detail::show_direction_picture(s, index);
}

}  // namespace screens::screen5
