// Screen 5 as designed: every frame and control at its place in twips. The
// front column of a frame stands at Left 1980, the rear column at 3180; a
// text box and the catalogue list of the same dimension share one place, as
// do the steel and the H-section grade lists.
#include "screen5.h"

namespace screens::screen5 {
namespace {

using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;
using tqr::forms::Twips_rect;

constexpr int Row_top = 390;     // first row below the column headings
constexpr int Row_pitch = 285;   // one input row
constexpr int Box_height = 270;
constexpr int Front_left = 1980;
constexpr int Rear_left = 3180;
constexpr int Box_width = 1080;
constexpr int Caption_left = 120;
// The H-section grades ("SHK490M") and series need more than a box's width
// in our font. Their rows have neither symbol nor unit, so their lists reach
// left into the symbol column and right into the unit column.
constexpr int Wide_list_shift = 90;
constexpr int Grade_list_width = Rear_left - Front_left - 30 + Wide_list_shift;

struct Rows {
    std::vector<Screen_row> rows;

    Screen_row& add(const char* array, int16_t index, Kind kind, const char* caption, const char* frame,
                    int16_t frame_index, Twips_rect rect) {
        Screen_row r;
        r.array = array;
        r.index = index;
        r.kind = kind;
        r.caption = caption;
        if (frame) r.parent = Parent{frame, frame_index, 0};
        r.rect = rect;
        rows.push_back(r);
        return rows.back();
    }
    void frame(int16_t index, const char* caption, Twips_rect rect, bool border = true) {
        add("fra_gm8", index, Kind::frame, caption, nullptr, 0, rect).border = border;
    }
    void label(int16_t index, const char* caption, int16_t frame, Twips_rect rect) {
        add("lbl_gm8", index, Kind::label, caption, "fra_gm8", frame, rect);
    }
    void text(int16_t index, int16_t frame, int left, int top, int width = Box_width) {
        add("txt_gm8", index, Kind::text, "", "fra_gm8", frame, {left, top, width, Box_height});
    }
    Screen_row& list(int16_t index, int16_t frame, int left, int top, int width = Box_width, QStringList items = {}) {
        Screen_row& r = add("cbo_gm8", index, Kind::combo, "", "fra_gm8", frame, {left, top, width, Box_height});
        r.list = items;
        return r;
    }
    void option(int16_t index, const char* caption, int16_t frame, int top) {
        add("opt_gm8", index, Kind::option, caption, "fra_gm8", frame, {60, top, 1830, 255});
    }
};

int row_top(int row) { return Row_top + row * Row_pitch; }

// One row of a two-column frame: caption, optional figure letter, the
// front / rear text boxes (elements base, base + 1) and the unit.
struct Pair_row {
    int16_t caption_label;
    const char* caption;
    int16_t letter_label;  // -1: none
    const char* letter;
    int16_t base;          // front box; the rear box is base + 1
    int16_t unit_label;    // -1: none
    const char* unit;
};

void pair_rows(Rows& t, int16_t frame, int first_row, const std::vector<Pair_row>& rows) {
    for (size_t k = 0; k < rows.size(); ++k) {
        const Pair_row& r = rows[k];
        const int top = row_top(first_row + static_cast<int>(k));
        t.label(r.caption_label, r.caption, frame, {Caption_left, top + 30, 1560, 240});
        if (r.letter_label >= 0) t.label(r.letter_label, r.letter, frame, {1700, top + 30, 240, 240});
        t.text(r.base, frame, Front_left, top);
        t.text(static_cast<int16_t>(r.base + 1), frame, Rear_left, top);
        if (r.unit_label >= 0) t.label(r.unit_label, r.unit, frame, {4290, top + 30, 450, 240});
    }
}

// A section row: the typed boxes and, at the same place, the catalogue lists.
void section_rows(Rows& t, int16_t frame, const std::vector<Pair_row>& rows, const std::vector<int16_t>& lists) {
    pair_rows(t, frame, 0, rows);
    for (size_t k = 0; k < lists.size(); ++k) {
        const int top = row_top(static_cast<int>(k));
        t.list(lists[k], frame, Front_left, top);
        t.list(static_cast<int16_t>(lists[k] + 1), frame, Rear_left, top);
    }
}

void headings(Rows& t, int16_t frame, int16_t front, int16_t rear, int top) {
    t.label(front, "前　　杭", frame, {Front_left, top, Box_width, 240});
    t.label(rear, "後　　杭", frame, {Rear_left, top, Box_width, 240});
}

void dimension_frame(Rows& t) {
    t.frame(0, "形状寸法", {4920, 570, 4800, 3000});
    headings(t, 0, 11, 12, 150);
    const int top = row_top(0);
    t.label(0, "杭の種類", 0, {Caption_left, top + 30, 1560, 240});
    t.list(0, 0, Front_left, top);
    t.list(1, 0, Rear_left, top);
    t.list(27, 0, Front_left - Wide_list_shift, top, Grade_list_width);
    t.list(28, 0, Rear_left, top, Grade_list_width);
    pair_rows(t, 0, 1,
              {{1, "杭間隔", 24, "a", 0, 17, "(m)"},
               {2, "杭　長", -1, "", 2, 18, "(m)"},
               {3, "埋込長", 25, "b", 4, 20, "(m)"},
               {5, "傾斜角", 26, "c", 6, 19, "(度)"},
               {6, "押込み有効厚", 27, "d", 8, 21, "(m)"},
               {7, "引抜き有効厚", 28, "e", 10, 22, "(m)"},
               {30, "押込み時鉄筋比", -1, "", 21, -1, ""},
               {31, "引抜き時鉄筋比", -1, "", 23, -1, ""}});
}

void steel_pipe_frame(Rows& t) {
    // As high as its first eight rows: the two rows below stay wholly out
    // of sight (a frame 30 twips higher showed the tops of their boxes).
    t.frame(1, "", {4830, 3810, 4800, row_top(8)}, false);
    // At the frame's top, so first in the tab order.
    t.add("Chk_gm8", 0, Kind::check, "カタログ値を用いる", "fra_gm8", 1, {Caption_left, 90, 2400, 255});
    section_rows(t, 1,
                 {{8, "外　径", -1, "", 12, 36, "(mm)"},
                  {9, "厚さ １", -1, "", 14, 37, "(mm)"},
                  {10, "厚さ ２", -1, "", 16, 38, "(mm)"},
                  {13, "継手位置", -1, "", 18, 39, "(m)"}},
                 {6, 8, 10});
    int top = row_top(4);
    t.label(32, "杭の種類２", 1, {Caption_left, top + 30, 1560, 240});
    t.list(2, 1, Front_left, top);
    t.list(3, 1, Rear_left, top);
    top = row_top(5);
    t.label(35, "継手有効間隔  (m)", 1, {Caption_left, top + 30, 1860, 240});
    t.list(12, 1, Front_left, top, 2280).editable = true;
    top = row_top(6);
    t.label(33, "継手位置許容応力度低減率(%)", 1, {Caption_left, top + 30, 2760, 240});
    t.text(25, 1, Rear_left, top);
    // Below the frame's designed height, as designed: the basic options
    // arrange the frames.
    top = row_top(8);
    t.label(14, "工法", 1, {Caption_left, top + 30, 1560, 240});
    t.list(4, 1, Front_left, top, Box_width, {"従  来", "ｽﾘｯﾌﾟﾚｲﾔ"});
    t.list(5, 1, Rear_left, top, Box_width, {"従  来", "ｽﾘｯﾌﾟﾚｲﾔ"});
    top = row_top(9);
    t.label(34, "負の周面摩擦力   τ   (kN/m2)", 1, {Caption_left, top + 30, 2760, 240});
    t.text(26, 1, Rear_left, top);
}

void h_section_frame(Rows& t) {
    t.frame(7, "", {240, 1740, 4800, 3000}, false);
    t.add("Chk_gm8", 1, Kind::check, "カタログ値を用いる", "fra_gm8", 7, {Caption_left, 90, 2400, 255});
    section_rows(t, 7,
                 {{40, "高さ", 41, "H", 27, 42, "(mm)"},
                  {43, "幅", 44, "B", 29, 45, "(mm)"},
                  {46, "ウェブ厚", 47, "t1", 31, 48, "(mm)"},
                  {49, "フランジ厚", 50, "t2", 33, 51, "(mm)"},
                  {52, "継手位置", -1, "", 35, 53, "(m)"}},
                 {17, 19, 21, 23});
    int top = row_top(5);
    t.label(56, "杭の種類２", 7, {Caption_left, top + 30, 1560, 240});
    t.list(13, 7, Front_left - Wide_list_shift, top, Grade_list_width);
    t.list(14, 7, Rear_left, top, Grade_list_width);
    top = row_top(6);
    t.label(57, "設置方向", 7, {Caption_left, top + 30, 1560, 240});
    t.list(15, 7, Front_left, top);
    t.list(16, 7, Rear_left, top);
    top = row_top(7);
    t.label(58, "系列", 7, {Caption_left, top + 30, 1560, 240});
    t.list(25, 7, Front_left - Wide_list_shift, top, Grade_list_width);
    t.list(26, 7, Rear_left, top, Grade_list_width);
    top = row_top(8);
    t.label(59, "継手位置許容応力度低減率（％）", 7, {Caption_left, top + 30, 2760, 240});
    t.text(37, 7, Rear_left, top);
}

void reduction_frame(Rows& t) {
    t.frame(8, "", {240, 5370, 4560, 960}, false);
    headings(t, 8, 55, 54, 60);
    t.label(60, "断面諸元の低減率1(%)", 8, {Caption_left, 330, 1860, 240});
    t.text(38, 8, Front_left, 300);
    t.text(39, 8, Rear_left, 300);
    t.label(61, "断面諸元の低減率2(%)", 8, {Caption_left, 630, 1860, 240});
    t.text(40, 8, Front_left, 600);
    t.text(41, 8, Rear_left, 600);
}

// The option frames stand in the right-hand column.
void option_frames(Rows& t) {
    constexpr int left = 9780, width = 1920;
    t.frame(2, "杭縦断方向間隔", {left, 570, width, 600});
    t.add("txt_gm8", 20, Kind::text, "", "fra_gm8", 2, {120, 270, 1000, Box_height});
    t.label(29, "(m)", 2, {1160, 300, 500, 240});
    t.frame(3, "杭先端支持条件", {left, 1230, width, 840});
    t.option(0, "自由", 3, 270);
    t.option(1, "ヒンジ", 3, 540);
    t.frame(4, "杭頭部水平カット", {left, 2130, width, 840});
    t.option(2, "カットしない", 4, 270);
    t.option(3, "カットする", 4, 540);
    t.frame(5, "座屈長計算方法", {left, 3030, width, 840});
    t.option(4, "突出長のみ", 5, 270);
    t.option(5, "突出長+1/β", 5, 540);
    t.frame(6, "杭の応力照査", {left, 3930, width, 840});
    t.option(7, "最大ﾓｰﾒﾝﾄで照査", 6, 270);
    t.option(6, "各断面諸元で照査", 6, 540);
}

void figures(Rows& t) {
    // 297 x 335 pixels at 15 twips a pixel, all five at one place.
    for (int16_t i = 0; i <= 4; ++i) t.add("img_gm8", i, Kind::image, "", nullptr, 0, {240, 270, 4455, 5025});
    t.add("Cmd_gm8", 0, Kind::button, "杭断面諸元の設定", nullptr, 0, {9780, 5490, 1920, 360});
    t.add("Cmd_Help", 9, Kind::button, "ヘルプ", nullptr, 0, {9780, 5970, 1920, 360});
}

}  // namespace

std::vector<Screen_row> screen5_rows() {
    Rows t;
    figures(t);
    dimension_frame(t);
    steel_pipe_frame(t);
    h_section_frame(t);
    reduction_frame(t);
    option_frames(t);
    return t.rows;
}

}  // namespace screens::screen5
