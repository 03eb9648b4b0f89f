/*
 * Connects screen 6's load, store, compare and option click to the shared screens object.
 */
#include "screen6.h"

namespace screens::screen6 {

void setup_screen6(Screens& s) {
    s.branch[6] = Branch{[&s] { Screen_load6(s); }, [&s] { Screen_store6(s); }, [&s] { return Screen_changed6(s); }};
    s.procs.opt_gm9_Click = [&s](int16_t i) { opt_gm9_Click(s, i); };
}

}  // namespace screens::screen6
