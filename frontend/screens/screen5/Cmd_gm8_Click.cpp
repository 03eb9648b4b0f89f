#include "Screens.h"
#include "frmEIsgn.h"
#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {

// "杭断面諸元の設定": the section-property window as an ordinary window
// beside the main window (not modal), made on first use and shown again
// on the next click. Start-up hides and disables the button.
void Cmd_gm8_Click(Screens& s) {
    if (!s.EIsgn_window) s.EIsgn_window = new frmEIsgn(s.form.runtime(), &s.win);
    s.EIsgn_window->show();
    s.EIsgn_window->raise();
    s.EIsgn_window->activateWindow();
}

}  // namespace screens::screen5
