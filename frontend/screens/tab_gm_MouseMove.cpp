#include <QLabel>

#include "Form_controls.h"
#include "Form_runtime.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {

// The field help of the last field disappears over a screen's tab area.
void Screens::tab_gm_MouseMove(int16_t /*index*/) { form.runtime().status_help(win.StatusBar1_panel1, QString()); }

}  // namespace screens
