// Screen 6 against the record in the store's form. The tip treatment and
// the friction estimate are compared under inner excavation only, where the
// store writes them, so an untouched screen never counts as changed.
#include "screen6.h"
#include "screen6_fields.h"

namespace screens::screen6 {

bool Screen_changed6(Screens& s) {
    const Project_input& inp = s.prj.inp;
    bool differs = false;
    for (int r = 0; r <= 1; ++r)
        for (const Box_field& f : box_fields(r))
            differs |= val_of(s.form.txt("txt_gm9", f.element).Text()) != row_value(inp, f, r);
    const int method = selected_code(s, {{0, 1}, {1, 2}, {2, 3}});
    differs |= method >= 0 && method != inp.Drive_method;
    if (s.form.opt("opt_gm9", 1).Value()) {
        const int tip = selected_code(s, {{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {12, 6}});
        differs |= tip >= 0 && tip != inp.Tip_method;
        differs |= (s.form.opt("opt_gm9", 14).Value() ? 0 : 1) != inp.Friction_spec;
    }
    differs |= (s.form.opt("opt_gm9", 8).Value() ? 0 : 1) != inp.Pile_weight[0];
    differs |= (s.form.opt("opt_gm9", 10).Value() ? 0 : 1) != inp.Pile_weight[1];
    differs |= (s.form.opt("opt_gm9", 15).Value() ? 0 : 1) != inp.Drive_tech;
    return differs;
}

}  // namespace screens::screen6
