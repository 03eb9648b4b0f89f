#include "Cp932_text.h"
#include "Form_controls.h"
#include "Screen7.h"
#include "Screens.h"
#include "Strtool.h"
#include "frmMain.h"
#include "screen_numbers.h"

namespace screens {
namespace {

constexpr int16_t Level_box = 6;

}  // namespace

// Not while a focus handler re-formats the box: the working level keeps the
// value as it was typed.
void Screen7::txt_gm10_Change(int16_t index) {
    if (s_.win.Format_sw == 1 || index != Level_box) return;
    Wk_doso[0].Doso_cref = val_of(s_.form.txt("txt_gm10", index).Text());
}

void Screen7::txt_gm16_Change(int16_t index) {
    if (s_.win.Format_sw == 1 || index != Level_box) return;
    Wk_doso[1].Doso_cref = val_of(s_.form.txt("txt_gm16", index).Text());
}

}  // namespace screens
