#include "Screens.h"

namespace screens {

// The inner-tab rule: of the frames that carry a screen's inner tabs, only
// the one on the selected inner tab is enabled. It reads the selected tab
// only, not whether that tab is enabled or visible.
void Screens::tab_gm_Click(int16_t index, int16_t /*previous_tab*/) {
    const int t = tab_gm(index).Tab();
    auto frame = [this](const char* array, int16_t i) -> tqr::forms::Frame& { return form.fra(array, i); };
    switch (index) {
        case 0:
            frame("fra_gm1", 4).setEnabled(false);
            frame("fra_gm2", 5).setEnabled(false);
            frame("fra_gm13", 5).setEnabled(false);
            if (t == 0) frame("fra_gm1", 4).setEnabled(true);
            if (t == 1) frame("fra_gm2", 5).setEnabled(true);
            if (t == 2) frame("fra_gm13", 5).setEnabled(true);
            break;
        case 1:
            frame("fra_gm3", 2).setEnabled(false);
            frame("fra_gm3", 3).setEnabled(false);
            if (t == 0) frame("fra_gm3", 2).setEnabled(true);
            if (t == 1) frame("fra_gm3", 3).setEnabled(true);
            break;
        case 3:
            frame("fra_gm7", 3).setEnabled(false);
            frame("fra_gm15", 0).setEnabled(false);
            if (t == 0) frame("fra_gm7", 3).setEnabled(true);
            if (t == 1) procs.Curtain_draw();
            if (t == 2) frame("fra_gm15", 0).setEnabled(true);
            break;
        case 6:
            frame("fra_gm10", 5).setEnabled(t == 0);
            frame("fra_gm16", 5).setEnabled(t == 1);
            break;
        default:
            break;  // screens 3, 5, 6, 8 and 9: one inner tab
    }
}

}  // namespace screens
