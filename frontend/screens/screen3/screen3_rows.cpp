// The controls of the superstructure screen; the vertex grid goes into the
// point frame with the screen's part.
#include "Screen3.h"
#include "screen_rows.h"

namespace screens {
namespace {

using tqr::forms::Cell;
using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;
using tqr::forms::Twips_rect;

}  // namespace

std::vector<Screen_row> screen3_rows() {
    const Parent page{"", 0, 0};
    // The vertex grid takes the whole height of the screen for its header
    // and twenty points, with the notes beside it; the unit weights and the
    // help button stand in one row under the outline figure.
    std::vector<Screen_row> r{
        row("fra_gm6", 1, Kind::frame, "単位体積重量 (kN/m )", page, {1, 1}),
        row("lbl_gm6", 1, Kind::label, "3", {"fra_gm6", 1}, {0, 4}),
        row("lbl_gm6", 4, Kind::label, "γ", {"fra_gm6", 1}, {0, 0}),
        row("txt_gm6", 2, Kind::text, "", {"fra_gm6", 1}, {0, 1}),
        row("lbl_gm6", 5, Kind::label, "γ’", {"fra_gm6", 1}, {0, 2}),
        row("txt_gm6", 3, Kind::text, "", {"fra_gm6", 1}, {0, 3}),
        row("fra_gm6", 0, Kind::frame, "構成点座標  ", page, {0, 0, 2, 1}),
        row("lbl_gm6", 0, Kind::label, "※上部工下面からの相対座標になります", {"fra_gm6", 0}, {0, 1}),
        row("lbl_gm6", 6, Kind::label, "  〔右回りで入力〕 ", {"fra_gm6", 0}, {1, 1}),
        row("pic_gm6", 0, Kind::picture, "", page, {0, 1, 1, 2}),
        row("Cmd_Help", 5, Kind::button, "ヘルプ", page, {1, 2}),
    };
    for (Screen_row& x : r)
        if (x.array == "lbl_gm6" && x.index == 0) x.wrap = true;  // the long note in the narrow room beside the grid
    return r;
}

}  // namespace screens
