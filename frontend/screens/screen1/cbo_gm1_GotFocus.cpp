#include <QLabel>

#include "Form_controls.h"
#include "Form_runtime.h"
#include "Screen1.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {

// Remembers the pattern the list had, for the rule to return to.
void Screen1::cbo_gm1_GotFocus(int16_t index) {
    Tide_case_prev = static_cast<int16_t>(s_.form.cbo("cbo_gm1", index).ListIndex());
    s_.form.runtime().status_help(s_.win.StatusBar1_panel1, QString::fromUtf8(Study_pattern_help));
}

}  // namespace screens
