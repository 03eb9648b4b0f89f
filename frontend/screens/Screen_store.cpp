/*
 * Runs one screen's store hook, if filled.
 */
#include "Screens.h"

namespace screens {

void Screens::Screen_store(int16_t n) {
    // Screen 9 would index past the end of branch.
    if (n < 1 || n > 8) return;
    if (branch[n].store) branch[n].store();
}

}  // namespace screens
