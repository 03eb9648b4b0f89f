#include "Input_grid.h"
#include "Screen4.h"
#include "Screens.h"
#include "screen_numbers.h"
#include "wave_columns.h"

namespace screens {

void Screen4::Screen_load() {
    load_rows(shape_);
    Wk_CWhg = s.prj.inp.CWhg_data;
    load_rows(limit_);
    Wk_CWsg = s.prj.inp.CWsg_data;
    Chloride_show();
    CWhg_show(*OFLG_CWhg, formula_index());
    CWsg_show(*OFLG_CWsg, formula_index());
    apply_option_rules();
}

// An option set from code raises its handler only when its value changes;
// a reload with the same options must still leave their rules applied.
void Screen4::apply_option_rules() {
    for (int16_t i = 0; i < 5; ++i)
        if (s.form.opt("opt_gm7", i).Value()) opt_gm7_Click(i);
    opt_gm71_Click(0);
    opt_gm72_Click(0);
    opt_gm15_Click(4);
}

void Screen4::Chloride_show() {
    auto box = [this](int16_t i) -> tqr::forms::Text_box& { return s.form.txt("txt_gm15", i); };
    box(6).setText(shown(Wk_CWsg.Cl_clim, "##0.000"));
    box(7).setText(shown(Wk_CWsg.Cl_co, "##0.000"));
    box(8).setText(shown(Wk_CWsg.Cl_dk, "##0.000"));
    box(9).setText(shown(Wk_CWsg.Cl_do, "##0"));
    s.form.opt("opt_gm15", 4).setValue(Wk_CWsg.Crack_method == 1);
    s.form.opt("opt_gm15", 5).setValue(Wk_CWsg.Crack_method == 2);
    s.form.opt("opt_gm15", 6).setValue(Wk_CWsg.Chloride_check == 1);
    s.form.opt("opt_gm15", 7).setValue(Wk_CWsg.Chloride_check == 2);
}

}  // namespace screens
