// Screen 6 -> record: all twenty boxes; the tip treatment and the friction
// estimate only under inner excavation.
#include "screen6.h"
#include "screen6_fields.h"

namespace screens::screen6 {

void Screen_store6(Screens& s) {
    Project_input& inp = s.prj.inp;
    for (int r = 0; r <= 1; ++r)
        for (const Box_field& f : box_fields(r))
            row_value(inp, f, r) = val_of(s.form.txt("txt_gm9", f.element).Text());
    // Options 0, 1 and 2 are stored as 1, 2 and 3. With none selected the -1 is dropped and the
    // record keeps its earlier method.
    const int method = selected_code(s, {{0, 1}, {1, 2}, {2, 3}});
    if (method >= 0) inp.Drive_method = static_cast<int16_t>(method);
    if (s.form.opt("opt_gm9", 1).Value()) {
        // Options 3 to 7 give their number less two, but option 12 gives 6.
        const int tip = selected_code(s, {{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {12, 6}});
        if (tip >= 0) inp.Tip_method = static_cast<int16_t>(tip);
        const int friction = selected_code(s, {{14, 0}, {13, 1}});
        if (friction >= 0) inp.Friction_spec = static_cast<int16_t>(friction);
    }
    // There is no -1 case here: 1 is also written when neither option of the pair is selected.
    inp.Pile_weight[0] = s.form.opt("opt_gm9", 8).Value() ? 0 : 1;
    inp.Pile_weight[1] = s.form.opt("opt_gm9", 10).Value() ? 0 : 1;
    inp.Drive_tech = s.form.opt("opt_gm9", 15).Value() ? 0 : 1;
}

}  // namespace screens::screen6
