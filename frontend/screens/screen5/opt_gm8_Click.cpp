#include "screen5.h"

namespace screens::screen5 {

// With two piles the pile-head picture follows the selected head-cut option
// (not the index); the other option groups have no rule.
void opt_gm8_Click(Screens& s, int16_t index) {
    if (!detail::basic_option(s, 7) || (index != 2 && index != 3)) return;
    const bool square = s.form.opt("opt_gm8", 2).Value();
    s.form.img("img_gm8", 0).setVisible(square);
    s.form.img("img_gm8", 1).setVisible(!square);
}

}  // namespace screens::screen5
