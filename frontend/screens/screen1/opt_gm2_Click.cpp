#include "Form_controls.h"
#include "Screen1.h"
#include "Screens.h"

namespace screens {

// The inputs only some calculation options need are usable with them: on
// this tab, the pile-head checks of the third tab, the C-type / S-type
// ground frame of the soil screen and the horizontal positions of the
// other external forces. Every call applies all rules from the options as
// they stand (the clicked index is not read), so it may run any number of
// times.
void Screen1::opt_gm2_Click(int16_t /*index*/) {
    tqr::forms::Form_controls& f = s_.form;
    auto on = [&f](int16_t i) { return f.opt("opt_gm2", i).Value(); };
    const bool direct = on(2), factors = on(3), displacement = on(8), frame = on(12);
    const bool chang = on(9), c_type = on(10), s_type = on(11);
    const bool curtain = f.opt("opt_gm1", 4).Value();
    const bool head_checks = curtain || !(chang || c_type || s_type);

    f.txt("txt_gm2", 7).setEnabled(direct);
    for (int16_t i : {7, 8, 9}) f.lbl("lbl_gm2", i).setEnabled(factors);
    for (int16_t i : {8, 9, 10}) f.txt("txt_gm2", i).setEnabled(factors);
    f.fra("fra_gm17", 0).Show_with(c_type || s_type);
    f.opt("opt_gm16", 1).setEnabled(c_type);
    f.txt("txt_gm10", 1).setEnabled(c_type);
    f.opt("opt_gm16", 2).setEnabled(s_type);
    f.txt("txt_gm10", 2).setEnabled(s_type);
    for (int16_t i : {4, 5}) f.opt("opt_gm2", i).setEnabled(displacement);
    f.fra("fra_gm2", 6).setEnabled(displacement);
    for (int16_t i : {14, 15}) f.opt("opt_gm2", i).setEnabled(displacement || chang || frame);
    f.fra("fra_gm2", 11).setEnabled(displacement || chang || frame);
    for (int16_t i : {0, 1, 13}) f.opt("opt_gm2", i).setEnabled(displacement || frame);
    f.fra("fra_gm2", 1).setEnabled(displacement || frame);
    for (int16_t i : {2, 3}) f.chk("chk_gm13", i).setEnabled(head_checks);
    for (int16_t i : {40, 41}) f.txt("txt_gm13", i).setEnabled(head_checks);
    s_.procs.Gai_x_Enabled(head_checks);
}

}  // namespace screens
