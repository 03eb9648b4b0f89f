// The arrow strips round the schematic: an arrow click moves its bar off 0;
// the handler pans the view 10 pixels that way and sets the bar back to 0,
// which raises Change once more (nested) and does nothing then.
#include "Screens.h"
#include "Section_controls.h"
#include "frmMain.h"

namespace figures {

namespace {

// Directions of PanSection.
constexpr int16_t Drawing_up = 0;
constexpr int16_t Drawing_down = 1;
constexpr int16_t Drawing_left = 2;
constexpr int16_t Drawing_right = 3;

}  // namespace

// The right strip (a positive value) shows more of the larger x, the lower
// strip (positive) the lower elevations, as a map viewer moves.
void Section_controls::hsb_gm12_Change() { pan(s.form.scr("hsb_gm12", 0), Drawing_left, Drawing_right); }
void Section_controls::vsb_gm12_Change() { pan(s.form.scr("vsb_gm12", 0), Drawing_up, Drawing_down); }

void Section_controls::pan(tqr::forms::Scroll_bar& bar, int16_t positive, int16_t negative) {
    const int v = bar.Value();
    if (v == 0) return;
    frmMain& w = s.win;
    if (st.view.View_scale > 0) {
        const bool open = w.Mouse_sw > 0;
        if (open) ScreenToWorld(st.view, w.Mouse_xa, w.Mouse_ya, w.Mouse_kx, w.Mouse_ky);
        PanSection(st.view, v > 0 ? positive : negative);
        if (open) {
            // The first corner back on its drawing point, the second where
            // the mouse is; drawn plainly on the fresh paint, so the next
            // move's XOR removes it like any band.
            double px = 0, py = 0;
            WorldToScreen(st.view, w.Mouse_kx, w.Mouse_ky, px, py);
            w.Mouse_xa = picture_size(px);
            w.Mouse_ya = picture_size(py);
            band_box(w.Mouse_xb, w.Mouse_yb, tqr::forms::Mode_copy_pen);
        }
    }
    bar.setValue(0);
}

}  // namespace figures
