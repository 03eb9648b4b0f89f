// The rubber band on the schematic: with a zoom mode chosen, a left click
// opens the band at the mouse, a second left click closes it and zooms, a
// right click cancels it; the band follows the mouse in between.
#include "Screens.h"
#include "Section_controls.h"
#include "Strtool.h"
#include "frmMain.h"

namespace figures {

namespace {

constexpr int16_t Band_off = -1;
constexpr int16_t Band_ready = 0;
constexpr int16_t Band_open = 1;
constexpr int16_t Mode_enlarge = 0;
constexpr int16_t Mode_reduce = 1;

// A mouse position to whole pixels, an exact half to the even neighbour;
// positions come from the picture, so they fit 16 bits (cut if not).
int16_t pixel(double v) { return picture_size(v); }

}  // namespace

void Section_controls::draw_band(double x, double y) { band_box(x, y, tqr::forms::Mode_xor_pen); }

// A band whose corners coincide is not drawn: the band opens without
// drawing, so its first removal and a cancel right after opening must not
// leave a dot behind.
void Section_controls::band_box(double x, double y, int mode) {
    if (x == s.win.Mouse_xa && y == s.win.Mouse_ya) return;
    pic.setDrawStyle(tqr::forms::Style_solid);
    pic.setDrawMode(mode);
    pic.Box(s.win.Mouse_xa, s.win.Mouse_ya, x, y, tqr::forms::QBColor(15));
}

void Section_controls::pic_gm12_MouseDown(int16_t button, double X, double Y) {
    frmMain& w = s.win;
    const bool left = button == tqr::forms::Button_left;
    if (!left && w.Mouse_sw == Band_ready) return;
    if (w.Mouse_sw < Band_ready) {
        if (w.Disp_mode < 0) return;
        w.Mouse_sw = Band_ready;
    }
    if (w.Mouse_sw == Band_ready && left) {
        w.Mouse_xa = w.Mouse_xb = pixel(X);
        w.Mouse_ya = w.Mouse_yb = pixel(Y);
        w.Mouse_sw = Band_open;
        return;
    }
    if (w.Mouse_sw != Band_open) return;
    if (left) {
        w.Mouse_xb = pixel(X);
        w.Mouse_yb = pixel(Y);
        w.Mouse_sw = Band_ready;
        // The zoom's repaint wipes the band; the mode stays for the next one.
        if (w.Disp_mode == Mode_enlarge) ZoomSectionIn(st.view, w.Mouse_xa, w.Mouse_ya, w.Mouse_xb, w.Mouse_yb);
        else if (w.Disp_mode == Mode_reduce) ZoomSectionOut(st.view, w.Mouse_xa, w.Mouse_ya, w.Mouse_xb, w.Mouse_yb);
        // Without a fitted window the zoom does nothing, not even repaint:
        // the band is wiped here instead, so none stays behind.
        if (!(st.view.View_scale > 0)) st.view.repaint();
        return;
    }
    if (button == tqr::forms::Button_right) {
        w.Mouse_sw = Band_ready;
        draw_band(w.Mouse_xb, w.Mouse_yb);  // drawn once more: gone
    }
}

void Section_controls::pic_gm12_MouseMove(double X, double Y) {
    frmMain& w = s.win;
    if (w.Mouse_sw != Band_open) return;
    // The band is drawn to the whole pixel it keeps, so that the next move
    // removes exactly what this one drew.
    const int16_t x = pixel(X), y = pixel(Y);
    if (x == w.Mouse_xb && y == w.Mouse_yb) return;
    draw_band(w.Mouse_xb, w.Mouse_yb);
    draw_band(x, y);
    w.Mouse_xb = x;
    w.Mouse_yb = y;
}

}  // namespace figures
