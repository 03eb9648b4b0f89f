/*
 * Connects the catalogue controls' events and the series list refill to their handlers.
 */
#include <memory>

#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {

void install_catalogue(Screens& s) {
    // The handler's copy of this pointer keeps the choice alive between clicks, after this
    // function returns.
    auto choice = std::make_shared<Catalogue_choice>();
    s.procs.Chk_gm8_Click = [&s, choice](int16_t i) { Chk_gm8_Click(s, *choice, i); };
    s.procs.cbo_gm8_Click = [&s](int16_t i) { cbo_gm8_Click(s, i); };
    s.procs.cbo_gm8_LostFocus = [&s](int16_t i) { cbo_gm8_LostFocus(s, i); };
    s.form.on("cbo_gm8").GotFocus = [&s](int16_t i) { cbo_gm8_GotFocus(s, i); };
    s.win.screens.Hk_serieslist = [&s] { Hk_serieslist(s); };
}

}  // namespace screens::screen5
