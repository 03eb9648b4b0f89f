#include <QLabel>

#include "Cp932_text.h"
#include "frmMain.h"
#include "screen5.h"

namespace screens::screen5 {

// The help sentence is the one the screen's table gives the field.
void Help_gm8(Screens& s, int16_t index, int16_t IsText, int16_t IsOption, int16_t IsCombo) {
    const char* array = IsCombo != 0 ? "cbo_gm8" : IsOption != 0 ? "opt_gm8" : IsText != 0 ? "txt_gm8" : "";
    QString help;
    for (const tqr::forms::Screen_table& t : screen_tables())
        for (const tqr::forms::Screen_row& r : t.rows)
            if (r.array == array && r.index == index) help = QString::fromStdString(r.help);
    if (s.win.StatusBar1_panel1) s.win.StatusBar1_panel1->setText(help);
}

}  // namespace screens::screen5
