#include <QAction>
#include <QLabel>

#include <stdexcept>
#include <string>

#include "Project_input.h"
#include "Screens.h"
#include "frmMain.h"

namespace screens {
namespace {

// Step 4: the frame of inner tab 0 enabled, that of the next inner tab
// with a frame disabled, before the load re-applies the rules.
struct Frame_preset {
    int n;
    const char* on_array;
    int16_t on_index;
    const char* off_array;
    int16_t off_index;
};
constexpr Frame_preset Frame_presets[] = {
    {1, "fra_gm1", 4, "fra_gm2", 5},
    {2, "fra_gm3", 2, "fra_gm3", 3},
    {4, "fra_gm7", 3, "fra_gm15", 0},
    {7, "fra_gm10", 5, "fra_gm16", 5},
};

}  // namespace

// The screen switch: the left screen is in the record before the new one
// is loaded, and Cur_screen names the new one only after its load. There is
// no guard: the button of the shown screen stores, reloads and returns it
// to inner tab 0.
void Screens::Toolbar2_ButtonClick(int n) {
    if (n < 1 || n > 9) throw std::out_of_range("screen switch: no screen " + std::to_string(n));
    // The user stays on the shown screen, its button pressed, when it
    // cannot be stored as it stands.
    if (!Screen_can_store()) {
        if (prj.Cur_screen >= 1 && prj.Cur_screen <= 9) win.Toolbar2_buttons.at(prj.Cur_screen)->setChecked(true);
        return;
    }
    // The help sentence of the left screen's field goes with it (a refusal
    // of the store below still shows).
    win.StatusBar1_panel1->clear();
    for (int16_t i = 0; i < 9; ++i) {
        tqr::forms::SSTab& t = tab_gm(i);
        t.setVisible(false);
        t.setEnabled(false);
        t.setTab(0);
    }
    Screen_store_current();
    tqr::forms::SSTab& shown = tab_gm(static_cast<int16_t>(n - 1));
    shown.setEnabled(true);
    shown.setVisible(true);
    for (const Frame_preset& p : Frame_presets) {
        if (p.n != n) continue;
        form.fra(p.on_array, p.on_index).setEnabled(true);
        form.fra(p.off_array, p.off_index).setEnabled(false);
    }
    Screen_load(static_cast<int16_t>(n));
    prj.Cur_screen = static_cast<int16_t>(n);
    if (n == 3) procs.Jobuko_draw();
    if (n == 9) {
        procs.SetupSection();
        procs.pic_gm12_Refresh();
        form.opt("opt_gm12", 0).setValue(false);
        form.opt("opt_gm12", 1).setValue(false);
    }
    win.Disp_mode = -1;
    win.Mouse_sw = -1;
    // The screen tool bar shows the button of the screen last shown.
    win.Toolbar2_buttons.at(n)->setChecked(true);
    tab_gm_Click(static_cast<int16_t>(n - 1), 0);
}

}  // namespace screens
