#include "screen5.h"

namespace screens::screen5 {

// Screen 5 once its controls exist: the pictures, the hidden section button,
// the branch, the option rule, the catalogue lists and their handlers.
void setup_screen5(Screens& s) {
    for (int16_t i = 0; i <= 4; ++i) s.form.img("img_gm8", i).setPicture(pile_figure_size(), [i] { return pile_figure(i); });
    s.form.cmd("Cmd_gm8", 0).Show_with(false);
    s.form.on("Cmd_gm8").Click = [&s](int16_t) { Cmd_gm8_Click(s); };
    s.branch[5] = screen5_branch(s);
    s.procs.opt_gm8_Click = [&s](int16_t i) { opt_gm8_Click(s, i); };
    install_catalogue(s);
}

}  // namespace screens::screen5
