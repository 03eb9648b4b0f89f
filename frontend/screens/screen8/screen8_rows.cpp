// The controls of the other external forces: two groups of five boxes, each
// force box above its position box, and the figures beside them.
#include "Screen8.h"
#include "screen_rows.h"

namespace screens {
namespace {

using tqr::forms::Cell;
using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;

// Group k: frame fra_gm11(4k) with the name frame 4k + 1 and the vertical and
// horizontal force frames 4k + 2, 4k + 3; boxes txt_gm11(5k .. 5k + 4).
void add_group(std::vector<Screen_row>& r, int16_t k, const char* caption, const char* name_label) {
    const Parent page{"fra_gm18", 0};
    const auto f = static_cast<int16_t>(4 * k);
    const auto b = static_cast<int16_t>(5 * k);
    r.push_back(row("fra_gm11", f, Kind::frame, caption, page, {0, k}));
    r.push_back(row("fra_gm11", static_cast<int16_t>(f + 1), Kind::frame, "", {"fra_gm11", f}, {0, 0}));
    r.push_back(row("lbl_gm11", b, Kind::label, name_label, {"fra_gm11", static_cast<int16_t>(f + 1)}, {0, 0}));
    r.push_back(row("txt_gm11", b, Kind::text, "", {"fra_gm11", static_cast<int16_t>(f + 1)}, {0, 1}));
    static const char* Inner[2] = {"鉛直力", "水平力"};
    static const char* Position[2] = {"作用位置 X", "作用位置 Y"};
    // Each position says its origin: X in the superstructure's own
    // coordinates (its points' relative coordinates), Y an elevation, as
    // the calculation takes them.
    static const char* Origin[2] = {"(m) 相対", "(m) 標高"};
    for (int16_t j = 0; j < 2; ++j) {
        const Parent in{"fra_gm11", static_cast<int16_t>(f + 2 + j)};
        const auto force = static_cast<int16_t>(b + 1 + 2 * j);
        const auto unit = static_cast<int16_t>(10 + 4 * k + 2 * j);
        r.push_back(row("fra_gm11", static_cast<int16_t>(f + 2 + j), Kind::frame, Inner[j], {"fra_gm11", f},
                        {1 + j, 0}));
        r.push_back(row("lbl_gm11", force, Kind::label, "作用力", in, {0, 0}));
        r.push_back(row("txt_gm11", force, Kind::text, "", in, {0, 1}));
        r.push_back(row("lbl_gm11", unit, Kind::label, "(kN/m)", in, {0, 2}));
        r.push_back(row("lbl_gm11", static_cast<int16_t>(force + 1), Kind::label, Position[j], in, {1, 0}));
        r.push_back(row("txt_gm11", static_cast<int16_t>(force + 1), Kind::text, "", in, {1, 1}));
        r.push_back(row("lbl_gm11", static_cast<int16_t>(unit + 1), Kind::label, Origin[j], in, {1, 2}));
    }
}

}  // namespace

std::vector<Screen_row> screen8_rows() {
    Screen_row page = row("fra_gm18", 0, Kind::frame, "", Parent{"", 0, 0}, {});
    page.border = false;
    std::vector<Screen_row> r{page};
    add_group(r, 0, "波圧時", "名   称 ");
    add_group(r, 1, "地震時", "名   称");
    const Parent inner{"fra_gm18", 0};
    for (int16_t i = 0; i < 3; ++i) r.push_back(row("Img_gm11", i, Kind::image, "", inner, {0, 2, 2, 1}));
    r.push_back(row("lbl_gm11", 18, Kind::label, "", inner, {1, 0}));
    r.push_back(row("lbl_gm11", 19, Kind::label, "", inner, {1, 1}));
    r.push_back(row("Cmd_Help", 12, Kind::button, "ヘルプ", inner, {2, 2}));
    return r;
}

}  // namespace screens
