// The figures of the input screens, drawn on picture boxes of the form
// runtime. Each figure clears its picture and draws the whole figure again
// from its inputs; it keeps nothing between calls. Coordinates are computed
// in double and handed to the picture box, which cuts them to the picture,
// so no input (NaN, huge values, empty lists) can make a figure fail.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Picture_box.h"
#include "Section_view.h"

struct Project_input;

namespace screens {
class Screens;
}

namespace figures {

// The superstructure outline of screen 3: points 0 .. n - 1 of the working
// point list (metres, x to the right, y upward) on a one-metre grid, the
// points numbered. `font_pt` is the size of the figure font, `font_pix` its
// height in pixels. Returns k, the pixels per metre used.
int Jobuko_draw(tqr::forms::Picture_box& pic, int16_t n, std::span<const double> x, std::span<const double> y,
                int16_t font_pt, int16_t font_pix);

// One row of the load grid: the cell texts of columns 1 .. 4 (upper
// elevation, load there, lower elevation, load there).
using Load_row = std::array<std::string, 4>;

struct Load_diagram {
    std::string case_name;         // the text of the load-case list (UTF-8)
    std::array<double, 5> level{};  // 0 superstructure top, 1 bottom, 2 curtain-wall bottom, 3 mound, 4 seabed
    int16_t struct_type = 0;       // 0 curtain type, else free-standing
    std::vector<Load_row> rows;    // grid rows 1 .. Rows - 1
};

// The twips sizes of the figure.
inline constexpr double Load_margin = 400;     // above and below the structure
inline constexpr double Load_qs_small = 36;    // twips per kN/m2 below 100 kN/m2
inline constexpr double Load_room = 3600;      // length of the largest load from 100 kN/m2

// The load diagram of screen 2: the case name, the structure from its levels
// and each complete load row as a trapezoid on the front face. The picture
// is set to twips.
void GPow_draw(tqr::forms::Picture_box& pic, const Load_diagram& in);

// The rows used: up to the first row with an empty cell.
int16_t complete_rows(const std::vector<Load_row>& rows);

// The schematic cross-section of screen 9 on pic_gm12(0), in pixels, from
// the model, its drawing window and the record; nothing while the model has
// no segments. `font_pix` is the figure font's height in pixels.
void PaintSection(tqr::forms::Picture_box& pic, const Section_model& m, const Section_view& v,
                  const Project_input& d, int16_t font_pix);

// Where the data of the figures comes from: by default the working point
// list of screen 3 and the load grid of screen 2 with the case list's text
// (tests put their own in).
struct Figure_sources {
    std::function<std::vector<std::array<double, 2>>()> outline_points;
    std::function<Load_diagram(int16_t)> load_table;
};

// The load diagram's input from screen 2 as it stands: the levels and type
// of the record, the chosen case's name and the load grid's cell texts.
Load_diagram screen_loads(screens::Screens& s);

// Plugs the figures into the screens' hooks: Jobuko_draw on pic_gm6(0),
// GPow_draw(index) on pic_gm3(index), and PaintSection as the Paint event
// of pic_gm12(0) with its Refresh; a picture that does not exist is left
// alone. Returns the schematic's model and window, which the hooks share.
std::shared_ptr<Section_state> install_figures(screens::Screens& s, Figure_sources sources = {});

}  // namespace figures
