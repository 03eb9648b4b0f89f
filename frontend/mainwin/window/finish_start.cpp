#include "frmMain.h"

// Until the other screens are built, screen 1's rules set stand-ins of
// their controls, and the pile lists have nowhere to go: the steps of
// start-up that reach those screens run again, as a new document runs them.
void frmMain::finish_start(const std::function<bool()>& build) {
    if (!build()) return;
    screens.Pile_lists();
    screens.Hk_serieslist();
    // The load below sets screen 1 to the values it holds already, which
    // raises no rule: they are applied once on their own.
    screens.Option_rules();
    prj.Cur_screen = -1;
    show_screen_1();
    show_limit_state_inputs();
}
