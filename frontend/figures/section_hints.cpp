// The status-bar hints of screen 9's buttons (panel 1).
#include <QLabel>

#include "Form_controls.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "Section_controls.h"
#include "frmMain.h"

namespace figures {

namespace {

// Every hint goes to the same panel, through the runtime's status help.
void hint(screens::Screens& s, const QString& text) {
    s.form.runtime().status_help(s.win.StatusBar1_panel1, text);
}

}  // namespace

void Section_controls::cmd_gm12_MouseMove() { hint(s, QStringLiteral("断面全体を表示します")); }

// Index 0 hints at enlarging, 1 at reducing; another index leaves the panel's text as it was.
void Section_controls::opt_gm12_MouseMove(int16_t index) {
    if (index == 0) hint(s, QStringLiteral("指定領域を拡大します"));
    if (index == 1) hint(s, QStringLiteral("指定領域に縮小します"));
}

}  // namespace figures
