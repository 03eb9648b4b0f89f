#include <QLabel>

#include "Screens.h"
#include "frmMain.h"

namespace screens {

// The field help of the last field disappears over a screen's tab area.
void Screens::tab_gm_MouseMove(int16_t /*index*/) { win.StatusBar1_panel1->setText(QString()); }

}  // namespace screens
