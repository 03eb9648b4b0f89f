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

Screen_row placed(Kind kind, const char* array, int16_t index, const char* caption, Twips_rect rect) {
    Screen_row r;
    r.array = array;
    r.index = index;
    r.kind = kind;
    r.caption = caption;
    r.rect = rect;
    return r;
}

Screen_row placed_option(const char* array, int16_t index, const char* caption, Twips_rect rect) {
    return placed(Kind::option, array, index, caption, rect);
}

// Screen 9, the schematic view: the picture in front of the two scroll
// bars, which are one arrow button (240 twips) longer at each end than the
// picture, so only their arrows show around it; the zoom options, the
// whole-view button and, in the same column, the help button.
std::vector<Screen_row> screen9_rows() {
    Screen_row vertical = placed(Kind::scroll, "vsb_gm12", 0, "", {1080, 420, 7095, 6255});
    vertical.horizontal = false;
    return {
        placed(Kind::scroll, "hsb_gm12", 0, "", {840, 660, 7575, 5775}),
        vertical,
        placed(Kind::picture, "pic_gm12", 0, "", {1080, 660, 7095, 5775}),
        placed_option("opt_gm12", 0, "拡  大", {9540, 2160, 915, 495}),
        placed_option("opt_gm12", 1, "縮  小", {9540, 2880, 915, 495}),
        placed(Kind::button, "cmd_gm12", 0, "全  体", {9540, 3600, 915, 495}),
        placed(Kind::button, "Cmd_Help", 13, "ヘルプ", {9540, 4320, 915, 495}),
    };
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
        screen(8, screen9_rows()),
    });
    return tables;
}

}  // namespace screens
