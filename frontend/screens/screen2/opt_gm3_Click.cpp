// The formula and range options of screen 2: the range figure, which range
// options the structure type and formula allow, Goda's correction factors
// (screens 2 and 4), and the grid of the chosen formula.
#include "Input_grid.h"
#include "Project_input.h"
#include "Screen2.h"
#include "Screens.h"

namespace screens {

void Screen2::opt_gm3_Click(int16_t index) {
    auto& f = s.form;
    if (index >= 2 && index <= 4)
        for (int16_t i = 0; i < 3; ++i) f.img("img_gm3", i).setVisible(i == index - 2);
    const bool goda = f.opt("opt_gm3", 0).Value();
    const bool kuroda = f.opt("opt_gm3", 1).Value();
    const bool along = f.opt("opt_gm3", 5).Value();
    f.opt("opt_gm3", 3).setEnabled(kuroda);
    if (index >= 2 && index <= 4) return;

    const bool free_standing = s.prj.inp.Struct_type != 0;
    f.fra("fra_gm3", 1).setEnabled(free_standing || kuroda);
    f.opt("opt_gm3", 2).setEnabled(free_standing || kuroda);
    f.opt("opt_gm3", 3).setEnabled(kuroda);
    f.opt("opt_gm3", 4).setEnabled(free_standing);

    f.fra("fra_gm4", 6).setEnabled(goda);
    f.txt("txt_gm4", 5).setEnabled(goda);
    f.txt("txt_gm4", 6).setEnabled(goda);
    f.lbl("lbl_gm4", 20).setEnabled(goda);
    f.lbl("lbl_gm4", 21).setEnabled(goda);
    f.fra("fra_gm14", 4).setEnabled(goda);
    f.txt("txt_gm14", 7).setEnabled(goda);
    f.txt("txt_gm14", 8).setEnabled(goda);
    f.lbl("lbl_gm14", 16).setEnabled(goda);
    f.lbl("lbl_gm14", 17).setEnabled(goda);

    const bool shown[3] = {goda, kuroda, along};
    for (int g = 0; g < 3; ++g) {
        OFLG_WV[g]->setVisible(shown[g]);
        OFLG_WV[g]->ShowGrid(shown[g]);
    }
    if (Wk_wave_loading == 1) return;
    // What was typed in the grid being left is kept: it goes into the
    // working copy before the grid of the new formula is filled from it.
    const int16_t next = goda ? 0 : kuroda ? 1 : 2;
    if (shown_formula_ >= 0 && shown_formula_ != next) Wave_read(*OFLG_WV[shown_formula_], shown_formula_);
    Wave_show(*OFLG_WV[next], next);
}

}  // namespace screens
