#include "Form_controls.h"
#include "Screen1.h"
#include "Screens.h"

namespace screens {

// The limit-state inputs of screens 1, 2, 4 and 5 are visible from start-up
// on, in either design method; opt_gm1_Click makes them usable only for
// limit-state design. Start-up comes here after screen 1 was loaded, so the
// rules run once more: the rear pile's rebar ratios stay hidden with one
// pile, as every other rear-pile input.
void Screen1::Show_limit_state_controls() {
    tqr::forms::Form_controls& f = s_.form;
    f.fra("fra_gm1", 5).setVisible(true);
    for (int16_t i : {2, 3}) f.opt("opt_gm1", i).setVisible(true);
    f.tab("tab_gm", 0).setTabVisible(2, true);
    f.fra("fra_gm4", 6).setVisible(true);
    for (int16_t i : {20, 21}) f.lbl("lbl_gm4", i).setVisible(true);
    for (int16_t i : {5, 6}) f.txt("txt_gm4", i).setVisible(true);
    f.tab("tab_gm", 3).setTabVisible(2, true);
    for (int16_t i : {11, 12}) f.lbl("lbl_gm7", i).setVisible(true);
    for (int16_t i : {11, 12}) f.txt("txt_gm7", i).setVisible(true);
    for (int16_t i : {30, 31}) f.lbl("lbl_gm8", i).setVisible(true);
    for (int16_t i : {21, 22, 23, 24}) f.txt("txt_gm8", i).setVisible(true);
    s_.procs.opt_gm1_Click(0);
}

}  // namespace screens
