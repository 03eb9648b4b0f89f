#include "Screens.h"
#include "Section_controls.h"
#include "frmMain.h"

namespace figures {

// The whole view: the band and the mode are dropped, the window fitted to
// the present model at the picture size of the last preparation, and both
// mode options switched off. The repaint also wipes an open band.
void Section_controls::cmd_gm12_Click() {
    s.win.Mouse_sw = -1;
    s.win.Disp_mode = -1;
    SectionExtents(st.view, st.model);
    SectionScale(st.view);
    st.view.repaint();
    s.form.opt("opt_gm12", 0).setValue(false);
    s.form.opt("opt_gm12", 1).setValue(false);
}

// The zoom mode follows the option that is on; an open band stays open and
// its closing click takes the new mode.
void Section_controls::opt_gm12_Click(int16_t) {
    if (s.form.opt("opt_gm12", 0).Value()) s.win.Disp_mode = 0;
    if (s.form.opt("opt_gm12", 1).Value()) s.win.Disp_mode = 1;
}

}  // namespace figures
