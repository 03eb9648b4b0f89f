#include "screen5.h"

namespace screens::screen5 {

namespace detail {
// While a direction box is current only the picture of its direction shows.
void show_direction_picture(Screens& s, int16_t index) {
    const tqr::forms::Combo_box& box = s.form.cbo("cbo_gm8", index);
    int k = -1;
    for (int p = 0; p < box.ListCount() && k < 0; ++p)
        if (box.List(p) == box.Text()) k = p;
    for (int16_t p = 0; p <= 4; ++p) s.form.img("img_gm8", p).Show_with(false);
    if (k >= 0 && k + 3 <= 4) s.form.img("img_gm8", static_cast<int16_t>(k + 3)).Show_with(true);
}
}  // namespace detail

void cbo_gm8_Click(Screens& s, int16_t index) {
    if (index == 4 || index == 5) {
        // The negative skin friction applies only to piles with a slip layer.
        const bool slip = s.form.cbo("cbo_gm8", 4).ListIndex() == 1 || s.form.cbo("cbo_gm8", 5).ListIndex() == 1;
        s.form.txt("txt_gm8", 26).setEnabled(slip);
        s.form.lbl("lbl_gm8", 34).setEnabled(slip);
    } else if (index == 6 || index == 7) {
        Kt_thicknesslist(s, static_cast<int16_t>(index - 6));
    } else if (index == 25 || index == 26) {
        Hk_sizelist(s, static_cast<int16_t>(index - 25));
    } else if (index == 15 || index == 16) {
        detail::show_direction_picture(s, index);
    }
}

}  // namespace screens::screen5
