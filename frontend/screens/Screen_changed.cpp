#include "Project_input.h"
#include "Screens.h"

namespace screens {

// Sets both flags when the screen differs from the record; never clears them.
void Screens::Screen_changed(int16_t n) {
    if (n < 1 || n > 8) return;
    bool differs = false;
    if (branch[n].changed) differs = branch[n].changed();
    if (differs) {
        prj.Changed_calc = Flag_true;
        prj.Changed_save = Flag_true;
    }
}

}  // namespace screens
