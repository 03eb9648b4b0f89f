// Screen 9's controls round the schematic: preparing the view on entering
// the screen, the whole view, the zoom modes, the rubber band drawn with
// the mouse and the four arrow strips that pan the view. The band's state
// and the mode are the main window's (Mouse_sw, Mouse_xa .. Mouse_ky,
// Disp_mode).
#pragma once

#include <cstdint>
#include <memory>

#include "Picture_box.h"
#include "Section_view.h"

class frmMain;
struct Project_input;

namespace screens {
class Screens;
}

namespace figures {

// Rounds a picture size to the nearest 16-bit whole number, an exact half
// to the even neighbour (out-of-range sizes end at the range's ends).
int16_t picture_size(double v);

// Whether the input is complete enough for a cross-section: an outline, and
// for every pile row in use a position, length and embedment above 0, a
// pile below the embedment (length - embedment > 0), an axis between -90
// and 90 degrees, and a section (a steel pipe's diameter, an H-section's
// height or width).
bool section_ready(const Project_input& d);

// Preparing the view: when the input is ready, the picture's size, the
// model and the window fitted to it; otherwise both keep what they held.
// Returns whether it built.
bool SetupSection(Section_state& st, const Project_input& d, const tqr::forms::Picture_box& pic);

struct Section_controls {
    screens::Screens& s;
    Section_state& st;
    tqr::forms::Picture_box& pic;
    std::shared_ptr<Section_state> keep;  // st lives as long as its controls

    void cmd_gm12_Click();
    void cmd_gm12_MouseMove();
    void opt_gm12_Click(int16_t index);
    void opt_gm12_MouseMove(int16_t index);
    void pic_gm12_MouseDown(int16_t button, double X, double Y);
    void pic_gm12_MouseMove(double X, double Y);
    void hsb_gm12_Change();
    void vsb_gm12_Change();

    // The band from the first corner to (x, y): solid white in XOR, so the
    // same rectangle drawn twice leaves no trace.
    void draw_band(double x, double y);

private:
    void band_box(double x, double y, int mode);
    void pan(tqr::forms::Scroll_bar& bar, int16_t positive, int16_t negative);
};

// The bars' settings: only their arrows show; each rests at 0 between the
// ends -100 and 100, one arrow click moving it by 10.
inline constexpr int Pan_bar_min = -100;
inline constexpr int Pan_bar_max = 100;
inline constexpr int Pan_bar_step = 10;

// Sets the bars and wires every handler of screen 9 to the picture
// pic_gm12(0) and the schematic's state; SetupSection goes into the screen
// switch's hook. Nothing when the screen has no picture.
std::shared_ptr<Section_controls> install_section_controls(screens::Screens& s, std::shared_ptr<Section_state> st);

}  // namespace figures
