// The controls of inner tab 0 of the wave-conditions screen; the wave grids
// and the range figures share one place each (made with the screen's part).
#include "Screen2.h"
#include "screen_rows.h"

namespace screens {
namespace {

using tqr::forms::Cell;
using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;

}  // namespace

// Lists each frame ahead of the controls that name it as parent by array name and index. The
// opt_gm3 indices are fixed by opt_gm3_Click, which branches on them: 0, 1 and 5 choose the
// formula, 2 to 4 the pressure range, so renumbering one here breaks that handler.
std::vector<Screen_row> screen2_rows() {
    const Parent tab{"fra_gm3", 2};
    std::vector<Screen_row> r{
        inner_frame("fra_gm3", 2, 0),
        row("fra_gm3", 0, Kind::frame, "波圧算定式", tab, {0, 0}),
        row("opt_gm3", 0, Kind::option, "合田式", {"fra_gm3", 0}, {0, 0}),
        row("opt_gm3", 1, Kind::option, "黒田/広井式", {"fra_gm3", 0}, {1, 0}),
        row("opt_gm3", 5, Kind::option, "沿い波", {"fra_gm3", 0}, {2, 0}),
        row("fra_gm3", 1, Kind::frame, "波圧作用範囲", tab, {1, 0}),
        row("opt_gm3", 2, Kind::option, "マウンドを無視、仮想海底面まで作用", {"fra_gm3", 1}, {0, 0}),
        row("opt_gm3", 3, Kind::option, "マウンド天端上まで作用(水深dを使用)", {"fra_gm3", 1}, {1, 0}),
        row("opt_gm3", 4, Kind::option, "マウンド天端上まで作用(水深ｈを使用)", {"fra_gm3", 1}, {2, 0}),
        row("fra_gm4", 6, Kind::frame, "波圧の補正係数(各潮位共通項目)", tab, {2, 0}),
        row("lbl_gm4", 20, Kind::label, "λ1", {"fra_gm4", 6}, {0, 0}),
        row("txt_gm4", 5, Kind::text, "", {"fra_gm4", 6}, {0, 1}),
        row("lbl_gm4", 21, Kind::label, "λ2", {"fra_gm4", 6}, {0, 2}),
        row("txt_gm4", 6, Kind::text, "", {"fra_gm4", 6}, {0, 3}),
    };
    // All three figures occupy the same cell, column 1 across rows 0 to 2, beside the three
    // frames. Clicking a range option shows figure index - 2 and hides the others, so option 3
    // shows figure 1.
    for (int16_t i = 0; i < 3; ++i) r.push_back(row("img_gm3", i, Kind::image, "", tab, {0, 1, 3, 1}));
    r.push_back(row("Cmd_Help", 3, Kind::button, "ヘルプ", tab, {5, 1}));
    // The frame for inner tab 1 is added with no child rows in this table.
    r.push_back(inner_frame("fra_gm3", 3, 1));
    return r;
}

}  // namespace screens
