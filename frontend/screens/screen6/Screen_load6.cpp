// Record -> screen 6. A code that addresses no option of its group selects
// none of them; the enable rule runs first and once more at the end, so the
// enabled state follows the options even where a selection raised nothing.
#include "screen6.h"
#include "screen6_fields.h"

namespace screens::screen6 {
namespace {

// Selects the option of `element`, or clears the group for -1.
void select(Screens& s, std::initializer_list<int16_t> group, int element) {
    for (int16_t i : group)
        if (i != element) s.form.opt("opt_gm9", i).setValue(false);
    if (element >= 0) s.form.opt("opt_gm9", static_cast<int16_t>(element)).setValue(true);
}

int method_element(int16_t code) { return code <= 0 ? 0 : code <= 3 ? code - 1 : -1; }
int tip_element(int16_t code) { return code <= 0 ? 3 : code == 6 ? 12 : code <= 5 ? code + 2 : -1; }
int binary_element(int16_t code, int first) { return code == 0 || code == 1 ? first + code : -1; }

}  // namespace

void Screen_load6(Screens& s) {
    const Project_input& inp = s.prj.inp;
    opt_gm9_Click(s, 0);
    for (int r = 0; r <= 1; ++r) {
        for (const Box_field& f : box_fields(r))
            s.form.txt("txt_gm9", f.element).setText(shown(row_value(inp, f, r), f.pattern));
    }
    select(s, {0, 1, 2}, method_element(inp.Drive_method));
    select(s, {3, 4, 5, 6, 7, 12}, tip_element(inp.Tip_method));
    select(s, {8, 9}, binary_element(inp.Pile_weight[0], 8));
    select(s, {10, 11}, binary_element(inp.Pile_weight[1], 10));
    select(s, {13, 14}, inp.Friction_spec != 0 ? 13 : 14);
    select(s, {15, 16}, binary_element(inp.Drive_tech, 15));
    opt_gm9_Click(s, 0);
}

}  // namespace screens::screen6
