#include "Project_input.h"
#include "Screens.h"

namespace screens {

// Compare first, so it sees the record as it was before this store.
void Screens::Screen_store_current() {
    Screen_changed(prj.Cur_screen);
    Screen_store(prj.Cur_screen);
}

}  // namespace screens
