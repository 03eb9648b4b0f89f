// loaded_rows and the other small helpers the branch files of the pile
// screen share.
#include <algorithm>

#include "screen5.h"

namespace screens::screen5::detail {

void show_position(tqr::forms::Combo_box& list, int code) {
    list.setListIndex(code >= 0 && code < list.ListCount() ? code : -1);
}

int loaded_rows(const Project_input& inp) { return std::clamp<int>(inp.Pile_rows, 0, 2); }

bool basic_option(const Screens& s, int16_t i) {
    return s.form.has("opt_gm1", i) && s.form.opt("opt_gm1", i).Value();
}

int joint_position(const tqr::forms::Combo_box& joint) {
    const QString text = joint.Text();
    for (int k = 0; k < joint.ListCount(); ++k)
        if (joint.List(k) == text) return k;
    return joint.ListCount();
}

// The allowable-stress reduction is a percentage: below 0 it is 0, above 100
// it is 100.
double clamp_reduce(double value) { return std::clamp(value, 0.0, 100.0); }

}  // namespace screens::screen5::detail
