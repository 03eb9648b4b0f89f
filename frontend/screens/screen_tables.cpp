// The nine screens as tables. Each inner tab with inputs carries them in one
// borderless frame without caption, so the inner-tab rule enables a tab's
// inputs by enabling its frame; the screens' own controls join these
// tables screen by screen.
#include "Screen1.h"
#include "screen_rows.h"
#include "Screen7.h"
#include "Screens.h"
#include "field_columns.h"
#include "screen5.h"
#include "screen6.h"
#include "screen2/Screen2.h"
#include "screen3/Screen3.h"
#include "screen4/Screen4.h"
#include "screen8/Screen8.h"

namespace screens {
namespace {

using tqr::forms::Cell;
using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;
using tqr::forms::Screen_table;
using tqr::forms::Twips_rect;

Screen_row placed_option(const char* array, int16_t index, const char* caption, Twips_rect rect) {
    Screen_row r;
    r.array = array;
    r.index = index;
    r.kind = Kind::option;
    r.caption = caption;
    r.rect = rect;
    return r;
}

// A screen's inner frames followed by the rows of its own controls.
std::vector<Screen_row> joined(std::vector<Screen_row> frames, std::vector<Screen_row> rows) {
    frames.insert(frames.end(), rows.begin(), rows.end());
    return frames;
}

Screen_table screen(int16_t index, std::vector<Screen_row> rows) {
    Screen_table t;
    t.tabs_array = "tab_gm";
    t.tabs_index = index;
    t.rows = std::move(rows);
    return t;
}

}  // namespace

const std::vector<Screen_table>& screen_tables() {
    static const std::vector<Screen_table> tables = with_field_columns({
        screen(0, joined({inner_frame("fra_gm1", 4, 0), inner_frame("fra_gm2", 5, 1), inner_frame("fra_gm13", 5, 2)},
                         screen1_rows())),
        screen(1, screen2_rows()),
        screen(2, screen3_rows()),
        screen(3, screen4_rows()),
        screen(4, screen5::screen5_rows()),
        screen(5, screen6::screen6_rows()),
        screen(6, joined({inner_frame("fra_gm10", 5, 0), inner_frame("fra_gm16", 5, 1)}, screen7_rows())),
        screen(7, screen8_rows()),
        // The zoom options of the schematic view, at their given places.
        screen(8, {placed_option("opt_gm12", 0, "拡  大", {9540, 2160, 915, 495}),
                   placed_option("opt_gm12", 1, "縮  小", {9540, 2880, 915, 495})}),
    });
    return tables;
}

}  // namespace screens
