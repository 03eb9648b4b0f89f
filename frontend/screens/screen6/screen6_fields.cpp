/*
 * Ties each number box of screen 6 to its record field and number pattern, and turns a selected
 * option into the code the record stores.
 */
#include <cmath>

#include "Cp932_text.h"
#include "Strtool.h"
#include "screen6_fields.h"

namespace screens::screen6 {

std::array<Box_field, 10> box_fields(int row) {
    // Element k = 4 is box 4 in row 0 and box 13 in row 1; the closure ratio cannot follow this,
    // as 9 is already row 1's first box.
    const auto e = [row](int k) { return static_cast<int16_t>(9 * row + k); };
    return {{{e(0), &Project_input::Drv_n1, "##0.0"},
             {e(1), &Project_input::Drv_n2, "##0.0"},
             {e(2), &Project_input::Drv_eta, "##0.0"},
             {e(3), &Project_input::Drv_nres, "##0.0"},
             {e(4), &Project_input::Drv_a, "##0.0"},
             {e(5), &Project_input::Drv_nmean, "##0.0"},
             {e(6), &Project_input::Drv_ntip2, "##0.0"},
             {e(7), &Project_input::Drv_ntip3, "##0.0"},
             {e(8), &Project_input::Drv_qu, "##0.0"},
             {static_cast<int16_t>(18 + row), &Project_input::Drv_alpha, "#0.00"}}};
}

int selected_code(Screens& s, std::initializer_list<std::pair<int16_t, int16_t>> group) {
    // The first selected option in list order wins.
    for (auto [element, code] : group)
        if (s.form.opt("opt_gm9", element).Value()) return code;
    return -1;
}

}  // namespace screens::screen6
