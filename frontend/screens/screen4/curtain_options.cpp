// The option rules of the curtain-wall screen: which dimension, rebar,
// overhang and chloride inputs a choice needs. They set Enabled, one caption
// and the shape picture only; no option value and no record field.
#include "Screen4.h"
#include "Screens.h"

namespace screens {

void Screen4::opt_gm7_Click(int16_t index) {
    bool t[5];
    for (int16_t i = 0; i < 5; ++i) t[i] = s.form.opt("opt_gm7", i).Value();
    const bool any = t[0] || t[1] || t[2] || t[3] || t[4];
    const bool usable[7] = {any, t[0] || t[1] || t[3] || t[4], any, t[1] || t[3] || t[4],
                            t[1] || t[3] || t[4], t[0] || t[3] || t[4], t[4]};
    const int16_t boxes[7] = {0, 1, 2, 3, 4, 5, 14};
    const int16_t labels[7] = {0, 1, 2, 3, 4, 5, 15};
    for (int k = 0; k < 7; ++k) s.form.txt("txt_gm7", boxes[k]).setEnabled(usable[k]);
    for (int k = 0; k < 7; ++k) s.form.lbl("lbl_gm7", labels[k]).setEnabled(usable[k]);
    s.form.lbl("lbl_gm7", 5).setCaption(index == 3 || index == 4 ? QStringLiteral("ｆ") : QStringLiteral("ｎ"));
    s.form.img("img_gm7", 0).setPicture(ImageList2(index + 1));
}

// The sea-side column (element 1) and both headings only when the sides are
// studied separately; the land-side column holds the common value then
// (element 0, the one the engines take for both sides) and stays as it is.
void Screen4::opt_gm71_Click(int16_t) {
    const bool separately = s.form.opt("opt_gm71", 0).Value();
    s.form.lbl("lbl_gm7", 16).setEnabled(separately);
    s.form.lbl("lbl_gm7", 17).setEnabled(separately);
    s.form.txt("txt_gm7", 15).setEnabled(separately);
    s.form.txt("txt_gm7", 16).setEnabled(separately);
}

void Screen4::opt_gm72_Click(int16_t) { s.form.txt("txt_gm7", 17).setEnabled(s.form.opt("opt_gm72", 1).Value()); }

void Screen4::opt_gm15_Click(int16_t) {
    const bool check = s.form.opt("opt_gm15", 7).Value();
    for (int16_t i = 6; i <= 9; ++i) {
        s.form.txt("txt_gm15", i).setEnabled(check);
        s.form.lbl("lbl_gm15", static_cast<int16_t>(i + 10)).setEnabled(check);
    }
    for (int16_t i : {9, 20, 21, 22}) s.form.lbl("lbl_gm15", i).setEnabled(check);
}

}  // namespace screens
