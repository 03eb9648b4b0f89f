#include <QAction>
#include <QTabWidget>

#include "frmMain.h"

// The screen switch as far as the window goes: hide every screen, store the
// shown one, show and load screen n, record it. The screens replace it with
// their full switch (frames, figures, the inner-tab rule).
void frmMain::Toolbar2_ButtonClick(int n) {
    if (screens.Toolbar2_ButtonClick) {
        screens.Toolbar2_ButtonClick(n);
        return;
    }
    for (int i : tab_gm.indexes()) {
        QTabWidget* t = tab_gm.at(i);
        t->setVisible(false);
        t->setEnabled(false);
        t->setCurrentIndex(0);
    }
    Screen_store_current();
    QTabWidget* shown = tab_gm.at(n - 1);
    shown->setEnabled(true);
    shown->setVisible(true);
    Screen_load(static_cast<int16_t>(n));
    prj.Cur_screen = static_cast<int16_t>(n);
    Disp_mode = -1;
    Mouse_sw = -1;
    Toolbar2_buttons.at(n)->setChecked(true);
}
