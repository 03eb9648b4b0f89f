#include "Screens.h"

namespace screens {

// Screens 1 .. 8 only: the schematic view (9) and "none" (-1) are never loaded.
void Screens::Screen_load(int16_t n) {
    if (n < 1 || n > 8) return;
    if (branch[n].load) branch[n].load();
}

}  // namespace screens
