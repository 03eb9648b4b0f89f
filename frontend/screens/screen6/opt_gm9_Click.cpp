/*
 * Enables and disables the input controls of screen 6 from the options selected at the moment of
 * the call. The handler first reads the three method options, then hands each resulting flag to
 * the Enable helper with the element numbers it governs. Each listed control is set in both
 * directions on every call, so the result does not depend on what was enabled before.
 */
#include <initializer_list>

#include "screen6.h"

namespace screens::screen6 {
namespace {

struct Enable {
    Screens& s;
    void texts(std::initializer_list<int16_t> ids, bool v) {
        for (int16_t i : ids) s.form.txt("txt_gm9", i).setEnabled(v);
    }
    void labels(std::initializer_list<int16_t> ids, bool v) {
        for (int16_t i : ids) s.form.lbl("lbl_gm9", i).setEnabled(v);
    }
    void options(std::initializer_list<int16_t> ids, bool v) {
        for (int16_t i : ids) s.form.opt("opt_gm9", i).setEnabled(v);
    }
    void frames(std::initializer_list<int16_t> ids, bool v) {
        for (int16_t i : ids) s.form.fra("fra_gm9", i).setEnabled(v);
    }
    bool selected(int16_t i) const { return s.form.opt("opt_gm9", i).Value(); }
};

}  // namespace

// Each method's inputs are usable only under that method; inside inner
// excavation each box and formula only with its own tip treatment.
void opt_gm9_Click(Screens& s, int16_t /*index*/) {
    Enable e{s};
    const bool driven = e.selected(0), inner = e.selected(1), embedded = e.selected(2);
    e.frames({1}, driven);
    // Boxes go in front and rear pairs nine apart: 0 with 9, 1 with 10.
    e.texts({0, 1, 9, 10}, driven);
    e.labels({0, 1, 14, 15}, driven);
    e.frames({4}, embedded);
    e.texts({2, 3, 11, 12}, embedded);
    e.labels({2, 3, 16, 17}, embedded);
    e.frames({2}, inner);
    e.options({3, 4, 5, 6, 7}, inner);
    e.labels({18, 19}, inner);
    e.frames({7}, inner);
    e.options({12, 13, 14}, inner);
    e.frames({8}, driven);
    e.options({15, 16}, driven);
    // Disabling an option does not deselect it, so option 3 may still be selected under another
    // method; without the test of inner its boxes would stay usable there.
    const bool final_blow = e.selected(3) && inner;
    e.texts({4, 5, 13, 14}, final_blow);
    e.labels({4, 5, 9}, final_blow);
    const bool sand = e.selected(4) && inner;
    e.texts({6, 15}, sand);
    e.labels({6, 10}, sand);
    const bool gravel = e.selected(5) && inner;
    e.texts({7, 16}, gravel);
    e.labels({7, 11}, gravel);
    // Options 6 and 12 have a fixed qd and no boxes, so only their formula labels switch.
    e.labels({12}, e.selected(6) && inner);
    e.labels({20}, e.selected(12) && inner);
    const bool cohesive = e.selected(7) && inner;
    e.texts({8, 17}, cohesive);
    e.labels({8, 13}, cohesive);
}

}  // namespace screens::screen6
