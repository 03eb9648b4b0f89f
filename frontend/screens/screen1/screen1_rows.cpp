// The controls of screen 1 as table rows, frame by frame in the order the
// user tabs through them. Each inner tab's frames stand in a grid of the
// tab's borderless frame; inside a frame, captions sit left of their boxes.
#include <string>
#include <utility>

#include "Screen1.h"

namespace screens {
namespace {

using tqr::forms::Cell;
using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;

// Borderless column frames that stack an inner tab's frames; their indexes
// lie past the frames the screen names.
constexpr int16_t Choices_column = 20;
constexpr int16_t Levels_column = 21;
constexpr int16_t First_column = 20;

struct Rows_builder {
    std::vector<Screen_row> rows;

    Screen_row& add(Kind kind, const char* array, int16_t index, std::string caption, const char* frame,
                    int16_t frame_index, Cell cell) {
        Screen_row r;
        r.kind = kind;
        r.array = array;
        r.index = index;
        r.caption = std::move(caption);
        r.parent = Parent{frame, frame_index, 0};
        r.cell = cell;
        rows.push_back(std::move(r));
        return rows.back();
    }
    void frame(const char* array, int16_t index, const char* caption, const char* in, int16_t in_index,
               Cell cell) {
        add(Kind::frame, array, index, caption, in, in_index, cell);
    }
    // A borderless frame without caption that stacks frames in a column.
    void column(const char* array, int16_t index, const char* in, int16_t in_index, Cell cell) {
        add(Kind::frame, array, index, "", in, in_index, cell).border = false;
    }
    void option(const char* array, int16_t index, const char* caption, const char* in, int16_t in_index,
                Cell cell) {
        add(Kind::option, array, index, caption, in, in_index, cell);
    }
    void label(const char* array, int16_t index, const char* caption, const char* in, int16_t in_index,
               Cell cell) {
        add(Kind::label, array, index, caption, in, in_index, cell);
    }
    Screen_row& text(const char* array, int16_t index, const char* in, int16_t in_index, Cell cell) {
        return add(Kind::text, array, index, "", in, in_index, cell);
    }
    // A caption and its box on one row of the frame.
    void labelled(const char* lbl, int16_t lbl_index, const char* caption, const char* txt, int16_t txt_index,
                  const char* in, int16_t in_index, int row) {
        label(lbl, lbl_index, caption, in, in_index, {row, 0});
        text(txt, txt_index, in, in_index, {row, 1});
    }
};

// First inner tab: the five basic choices in one column; title, levels and
// tides in the next; the structure figure at the right.
void structure_levels_tides(Rows_builder& b) {
    const char* in = "fra_gm1";
    b.column(in, Choices_column, in, 4, {0, 0});
    b.column(in, Levels_column, in, 4, {0, 1});

    struct Pair {
        int16_t frame;
        const char* caption;
        const char* first;
        const char* second;
    };
    const Pair pairs[] = {
        {1, "設計基準", "港湾基準", "漁港基準"},
        {5, "設計法", "許容応力度法", "限界状態設計法"},
        {6, "設計構造物", "カーテン式防波堤", "自立鋼管矢板"},
        {7, "鋼管本数", "１本", "２本"},
        {8, "鋼管種類", "鋼管杭", "Ｈ形鋼杭"},
    };
    int16_t option = 0;
    int row = 0;
    for (const Pair& p : pairs) {
        b.frame(in, p.frame, p.caption, in, Choices_column, {row++, 0});
        b.option("opt_gm1", option++, p.first, in, p.frame, {0, 0});
        b.option("opt_gm1", option++, p.second, in, p.frame, {1, 0});
    }

    b.frame(in, 0, "業務名称　（半角６０文字まで）", in, Levels_column, {0, 0});
    b.text("txt_gm1", 0, in, 0, {0, 0});

    // Levels a to c, then d and e beside them.
    b.frame(in, 2, "形状高さ (m)", in, Levels_column, {1, 0});
    const char* levels[] = {"ａ：上部工天端", "ｂ：上部工下面", "ｃ：ｶｰﾃﾝ版下端", "ｄ：ﾏｳﾝﾄﾞ天端", "ｅ：地盤"};
    for (int16_t k = 0; k < 5; ++k) {
        const int column = k < 3 ? 0 : 2;
        b.label("lbl_gm1", k, levels[k], in, 2, {k % 3, column});
        b.text("txt_gm1", k + 1, in, 2, {k % 3, column + 1});
    }

    b.frame(in, 3, "検討潮位", in, Levels_column, {2, 0});
    b.label("lbl_gm1", 10, "潮  位 (m)", in, 3, {0, 1});
    b.label("lbl_gm1", 11, "検討パターン", in, 3, {0, 2});
    const char* tides[] = {"Ｈ．Ｈ．Ｗ．Ｌ", "Ｈ．Ｗ．Ｌ", "Ｌ．Ｗ．Ｌ", "任意潮位"};
    for (int16_t k = 0; k < 4; ++k) {
        b.labelled("lbl_gm1", k + 5, tides[k], "txt_gm1", k + 6, in, 3, k + 1);
        Screen_row& list = b.add(Kind::combo, "cbo_gm1", k, "", in, 3, {k + 1, 2});
        list.list = {QStringLiteral("1.波圧時のみ"), QStringLiteral("2.波圧時＋地震時"), QStringLiteral("3.検討しない"),
                     QStringLiteral("4.検討しない（作図する）")};
    }
    b.label("lbl_gm1", 9, "任意潮位名称", in, 3, {5, 0});
    b.text("txt_gm1", 10, in, 3, {5, 1, 1, 2});
    b.add(Kind::button, "Cmd_Help", 0, "ヘルプ", in, Levels_column, {3, 0});

    // The three figures share one place; the option rules show one.
    for (int16_t i = 0; i < 3; ++i) b.add(Kind::image, "Img_gm1", i, "", in, 4, {0, 2});
}

// Second inner tab, four columns: corrosion and qu = N / X; the seismic
// coefficient, strengths and head displacements; the calculation method and
// the embedment check; the spring, moment table, curtain weight and alpha.
void calculation_corrosion_seismic(Rows_builder& b) {
    const char* f = "fra_gm2";
    for (int16_t c = 0; c < 4; ++c) b.column(f, static_cast<int16_t>(First_column + c), f, 5, {0, c});
    const int16_t c0 = First_column, c1 = First_column + 1, c2 = First_column + 2, c3 = First_column + 3;

    b.frame(f, 0, "腐食 (範囲上限は標高で入力して下さい)", f, c0, {0, 0});
    b.labelled("lbl_gm2", 2, "耐用年数 （年）", "txt_gm2", 6, f, 0, 0);
    b.labelled("lbl_gm2", 3, "電気防食率", "txt_gm2", 2, f, 0, 1);
    b.labelled("lbl_gm2", 4, "電気防食有効年数（年）", "txt_gm2", 3, f, 0, 2);
    b.add(Kind::combo, "Cbo_gm11", 0, "", f, 0, {3, 0});
    b.label("lbl_gm2", 0, "前  杭", f, 0, {3, 1});
    b.label("lbl_gm2", 1, "後  杭", f, 0, {3, 2});
    // The two grids stand below, at row 4, made with the grid control.

    b.frame(f, 10, "粘性土C→N値計算に使用する", f, c0, {1, 0});
    b.label("lbl_gm2", 15, "式 [ qu(N/mm2)=N/X ] の分母の値（X）", f, 10, {0, 0});
    b.text("txt_gm2", 13, f, 10, {1, 0});

    b.frame(f, 3, "設計震度", f, c1, {0, 0});
    b.option("opt_gm2", 2, "直接入力", f, 3, {0, 0});
    b.text("txt_gm2", 7, f, 3, {0, 1});
    b.option("opt_gm2", 3, "係数より計算", f, 3, {1, 0, 1, 2});
    b.labelled("lbl_gm2", 7, "地域別震度", "txt_gm2", 8, f, 3, 2);
    b.labelled("lbl_gm2", 8, "地盤種別係数", "txt_gm2", 9, f, 3, 3);
    b.labelled("lbl_gm2", 9, "重要度係数", "txt_gm2", 10, f, 3, 4);

    b.frame(f, 4, "ｺﾝｸﾘｰﾄ基準強度 (N/mm2)", f, c1, {1, 0});
    b.labelled("lbl_gm2", 10, "上　部　工", "txt_gm2", 11, f, 4, 0);
    b.labelled("lbl_gm2", 11, "カーテン版", "txt_gm2", 12, f, 4, 1);

    b.frame(f, 14, "鋼管頭部の許容変位量(cm)", f, c1, {2, 0});
    b.labelled("lbl_gm2", 16, "波圧作用時", "txt_gm2", 14, f, 14, 0);
    b.labelled("lbl_gm2", 17, "異常時", "txt_gm2", 15, f, 14, 1);
    b.add(Kind::button, "Cmd_Help", 1, "ヘルプ", f, c1, {3, 0});

    b.frame(f, 8, "計算方法", f, c2, {0, 0});
    const std::pair<int16_t, const char*> methods[] = {
        {8, "変位法"}, {12, "フレーム計算"}, {9, "チャンの方法"}, {10, "Ｃ型地盤"}, {11, "Ｓ型地盤"}};
    int row = 0;
    for (const auto& [index, caption] : methods) b.option("opt_gm2", index, caption, f, 8, {row++, 0});

    b.frame(f, 11, "根入れ長の検討", f, c2, {1, 0});
    b.option("opt_gm2", 14, "ΣβiLi   ≧X     で検討", f, 11, {0, 0});
    b.option("opt_gm2", 15, " L          ≧X/βで検討", f, 11, {1, 0});

    b.frame(f, 9, "根入れ長の検討での分子Xの値", f, c2, {2, 0});
    b.labelled("lbl_gm2", 5, "根入れ長計算", "txt_gm2", 4, f, 9, 0);
    b.labelled("lbl_gm2", 6, "継手位置計算", "txt_gm2", 5, f, 9, 1);

    b.frame(f, 1, "杭の軸方向バネ定数の設定", f, c3, {0, 0});
    b.option("opt_gm2", 0, "平成8年道路橋示方書", f, 1, {0, 0});
    b.option("opt_gm2", 1, "平成14年道路橋示方書", f, 1, {1, 0});
    b.option("opt_gm2", 13, "作用しない", f, 1, {2, 0});

    b.frame(f, 6, "曲げモーメント表", f, c3, {1, 0});
    b.option("opt_gm2", 4, "杭頭固定のみ", f, 6, {0, 0});
    b.option("opt_gm2", 5, "杭頭固定／杭頭ピン", f, 6, {1, 0});

    b.frame(f, 7, "杭の断面計算/支持力計算", f, c3, {2, 0});
    b.option("opt_gm2", 6, "ｶｰﾃﾝ版重量を考慮しない", f, 7, {0, 0});
    b.option("opt_gm2", 7, "ｶｰﾃﾝ版重量を考慮する", f, 7, {1, 0});

    b.frame(f, 2, "地盤反力係数の推定に用いる", f, c3, {3, 0});
    b.label("lbl_gm2", 12, "係数α（道路橋示方書）", f, 2, {0, 0, 1, 2});
    b.labelled("lbl_gm2", 13, "N値→kh値", "txt_gm2", 0, f, 2, 1);
    b.labelled("lbl_gm2", 14, "E0値→kh値", "txt_gm2", 1, f, 2, 2);
}

// Third inner tab: the partial safety factors of the limit-state design.
void limit_state_factors(Rows_builder& b) {
    const char* in = "fra_gm13";
    int16_t label = 0;
    auto caption = [&b, &label](const char* text, int16_t frame, Cell cell) {
        b.label("lbl_gm12", label++, text, "fra_gm13", frame, cell);
    };
    // Column heads of a factor table whose ultimate state has two situations.
    auto heads = [&caption](int16_t frame, bool situations) {
        caption("終局限界", frame, {0, 1, 1, 2});
        caption("使用限界", frame, {0, 3});
        caption("疲労限界", frame, {0, 4});
        if (!situations) return;
        caption("波圧作用時", frame, {1, 1});
        caption("地震時", frame, {1, 2});
    };
    // A row of four boxes of factor array g, left to right: ultimate under
    // wave pressure, ultimate in earthquake, serviceability, fatigue.
    auto factor_row = [&b](int16_t frame, int g, int row) {
        const int16_t first = static_cast<int16_t>(6 + 4 * g);
        b.text("txt_gm13", first, "fra_gm13", frame, {row, 1});
        b.text("txt_gm13", first + 3, "fra_gm13", frame, {row, 2});
        b.text("txt_gm13", first + 1, "fra_gm13", frame, {row, 3});
        b.text("txt_gm13", first + 2, "fra_gm13", frame, {row, 4});
    };

    const int16_t left = First_column, right = First_column + 1;
    b.column(in, left, in, 5, {0, 0});
    b.column(in, right, in, 5, {0, 1});

    b.frame(in, 0, "材料係数 γm", in, left, {0, 0});
    caption("終局限界", 0, {0, 1});
    caption("使用限界", 0, {0, 2});
    caption("疲労限界", 0, {0, 3});
    caption("コンクリート", 0, {1, 0});
    caption("鉄  筋", 0, {2, 0});
    for (int16_t i = 0; i < 3; ++i) {
        b.text("txt_gm13", i, in, 0, {1, i + 1});
        b.text("txt_gm13", 3 + i, in, 0, {2, i + 1});
    }

    b.frame(in, 1, "荷重係数 γf", in, left, {1, 0});
    heads(1, false);
    const char* loads[] = {"自  重", "波  圧", "地震力", "その他外力波圧作用時", "その他外力  地 震 時"};
    for (int g = 0; g < 5; ++g) {
        caption(loads[g], 1, {g + 1, 0});
        factor_row(1, g, g + 1);
    }

    b.frame(in, 4, "部材係数 γb", in, right, {0, 0});
    heads(4, true);
    caption("曲げ･軸方向耐力", 4, {2, 0});
    factor_row(4, 5, 2);
    caption("せん断耐力", 4, {3, 0});
    factor_row(4, 6, 3);

    b.frame(in, 3, "構造物係数 γi", in, right, {1, 0});
    heads(3, true);
    factor_row(3, 7, 2);

    b.frame(in, 2, "杭頭部の結合計算", in, right, {2, 0});
    caption("部材係数γb", 2, {0, 1});
    const char* checks[] = {"押し抜きせん断の検討", "軸方向力に対する検討", "杭頭モーメントに対する検討",
                            "水平方向の押し抜きせん断応力度の検討"};
    for (int16_t i = 0; i < 4; ++i) {
        b.add(Kind::check, "chk_gm13", i, checks[i], in, 2, {i + 1, 0});
        b.text("txt_gm13", 38 + i, in, 2, {i + 1, 1});
    }

    b.frame(in, 6, "鋼材位置における塩化物イオン濃度の", in, left, {2, 0});
    caption("使用限界", 6, {0, 1});
    caption("設計値のばらつきを考慮した安全係数 γcl", 6, {1, 0});
    b.text("txt_gm13", 42, in, 6, {1, 1});

    b.add(Kind::button, "Cmd_Help", 2, "ヘルプ", in, left, {3, 0});
}

}  // namespace

std::vector<Screen_row> screen1_rows() {
    Rows_builder b;
    structure_levels_tides(b);
    calculation_corrosion_seismic(b);
    limit_state_factors(b);
    return std::move(b.rows);
}

}  // namespace screens
