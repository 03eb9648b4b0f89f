#include "screen5.h"

namespace screens::screen5 {

// The help sentence is already in the status bar: the field events show it
// ahead of this handler.
void cbo_gm8_GotFocus(Screens& s, int16_t index) {
    if (index == 15 || index == 16) detail::show_direction_picture(s, index);
}

}  // namespace screens::screen5
