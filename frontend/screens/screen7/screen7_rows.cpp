// The controls of screen 7 as table rows: on each side's inner tab the grid
// (made with the grid control) at the left and a side column with the copy
// button, the cohesion reference level and the legend of the Kh methods; the
// C-type / S-type ground frame below the front side's column.
#include <string>

#include "Screen7.h"

namespace screens {
namespace {

using tqr::forms::Cell;
using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;

const char* const Kh_methods[] = {
    "1：Kh値直接入力",
    "2：Kh = 1500・N",
    "3：N値→Kh値     （横山の図）",
    "4：N値→Kh値           （道路橋示方書）",
    "5：E0値→Kh値         （道路橋示方書）",
    "6：粘性土qu→N値→Kh値",
};

Screen_row row(Kind kind, const char* array, int16_t index, const char* caption, const char* frame,
               int16_t frame_index, Cell cell) {
    Screen_row r;
    r.kind = kind;
    r.array = array;
    r.index = index;
    r.caption = caption;
    r.parent = Parent{frame, frame_index, 0};
    r.cell = cell;
    return r;
}

// One side: `inner` the side's inner frame, `side` its side frame, `legend`
// its legend frame, and the label indexes of methods 1 to 6.
void side_column(std::vector<Screen_row>& rows, const char* inner, int16_t side, int16_t legend, int16_t copy,
                 const char* copy_caption, const char* level_label, const char* level_box,
                 const int16_t (&method_labels)[6]) {
    rows.push_back(row(Kind::frame, "fra_gm17", side, "", inner, 5, {0, 1}));
    rows.push_back(row(Kind::button, "cmd_gm17", copy, copy_caption, "fra_gm17", side, {0, 0}));
    rows.push_back(row(Kind::label, level_label, 16, "粘着力基準高(m)", "fra_gm17", side, {1, 0}));
    rows.push_back(row(Kind::text, level_box, 6, "", "fra_gm17", side, {2, 0}));
    rows.push_back(row(Kind::frame, "fra_gm17", legend, "Kh値の計算方法", "fra_gm17", side, {3, 0}));
    for (int m = 0; m < 6; ++m)
        rows.push_back(row(Kind::label, "lbl_gm17", method_labels[m], Kh_methods[m], "fra_gm17", legend, {m, 0}));
}

}  // namespace

std::vector<Screen_row> screen7_rows() {
    std::vector<Screen_row> rows;
    side_column(rows, "fra_gm10", 2, 3, 0, "後杭側土層コピー", "lbl_gm10", "txt_gm10", {0, 1, 2, 3, 5, 6});
    rows.push_back(row(Kind::frame, "fra_gm17", 0, "C型地盤 ・Ｓ型地盤", "fra_gm10", 5, {1, 1}));
    const char* options[] = {"直接入力(Kc：kN/m   , Ks：kN/m    )", "平均N値より計算", "N値の増加率より計算"};
    for (int16_t i = 0; i < 3; ++i) {
        rows.push_back(row(Kind::option, "opt_gm16", i, options[i], "fra_gm17", 0, {i, 0}));
        rows.push_back(row(Kind::text, "txt_gm10", i, "", "fra_gm17", 0, {i, 1}));
    }
    // The exponents of the two units of the first option's caption; the
    // screen sets them beside their "kN/m" (Screen7::place_exponents).
    for (int16_t i = 0; i < 2; ++i) {
        Screen_row e = row(Kind::text, "Txt_gmd", i, "", "fra_gm17", 0, {});
        e.rect = tqr::forms::Twips_rect{0, 0, 300, 180};
        rows.push_back(e);
    }
    rows.push_back(row(Kind::button, "Cmd_Help", 11, "ヘルプ", "fra_gm10", 5, {2, 1}));

    side_column(rows, "fra_gm16", 4, 5, 1, "前杭側土層コピー", "lbl_gm16", "txt_gm16", {12, 11, 10, 9, 8, 7});
    rows.push_back(row(Kind::button, "Cmd_Help2", 0, "ヘルプ", "fra_gm16", 5, {1, 1}));
    return rows;
}

}  // namespace screens
