#include "Cp932_text.h"
#include "Curtain_draw.h"
#include "Project_input.h"
#include "Screens.h"
#include "Strtool.h"

namespace figures {

namespace {

// The number a box starts with; 0 for an empty or non-numeric text.
double box_value(const screens::Screens& s, int16_t index) {
    if (!s.form.has("txt_gm7", index)) return 0;
    const auto text = tqr::forms::to_cp932(s.form.txt("txt_gm7", index).Text());
    return text ? Strtool::Val(*text) : 0;
}

}  // namespace

// The boxes as they stand, not the record: the figure shows unsaved edits,
// and a box the option rules disabled still gives its last text.
Curtain_input curtain_input(const screens::Screens& s) {
    Curtain_input in;
    in.type = 5;
    for (int16_t i = 0; i < 4; ++i) {
        if (s.form.has("opt_gm7", i) && s.form.opt("opt_gm7", i).Value()) {
            in.type = static_cast<int16_t>(i + 1);
            break;
        }
    }
    in.a = box_value(s, 0);
    in.b = box_value(s, 1);
    in.c = box_value(s, 2);
    in.d = box_value(s, 3);
    in.e = box_value(s, 4);
    in.nf = box_value(s, 5);
    in.g = box_value(s, 14);
    in.p = box_value(s, 13);
    in.pile_kind = s.prj.inp.Pile_kind;
    in.D = s.prj.inp.Kui_dia[0];
    in.T = s.prj.inp.Kui_t1[0];
    return in;
}

}  // namespace figures
