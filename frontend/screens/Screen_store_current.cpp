#include "Project_input.h"
#include "Screens.h"
#include "screen5.h"

namespace screens {

// Compare first, so it sees the record as it was before this store. An
// unfinished number still in a box (the focus never left it) goes back to
// the number it held: no half-typed text is read as a value.
void Screens::Screen_store_current() {
    form.settle_numbers();
    Screen_changed(prj.Cur_screen);
    Screen_store(prj.Cur_screen);
    // Two rows chosen on the basic conditions: the rear pile is started
    // before anything reads the record.
    screen5::Start_rear_pile(*this);
}

}  // namespace screens
