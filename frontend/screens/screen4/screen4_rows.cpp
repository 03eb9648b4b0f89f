// The controls of the curtain-wall screen as rows of its table. Inner tab 0
// carries fra_gm7(3), inner tab 2 fra_gm15(0); the section figure of inner
// tab 1 sits at its given place. The two rebar columns are headed by what
// the engines take them for: element 0 of pitch and cover is the land side
// and the common value, element 1 the sea side.
#include "Screen4.h"
#include "screen_rows.h"

namespace screens {
namespace {

using tqr::forms::Cell;
using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;
using tqr::forms::Twips_rect;

struct Builder {
    std::vector<Screen_row> rows;

    Screen_row& add(const char* array, int16_t index, Kind kind, const char* caption, Parent parent, Cell cell) {
        Screen_row r;
        r.array = array;
        r.index = index;
        r.kind = kind;
        r.caption = caption;
        r.parent = std::move(parent);
        r.cell = cell;
        rows.push_back(std::move(r));
        return rows.back();
    }
    void frame(const char* array, int16_t index, const char* caption, Parent parent, Cell cell) {
        add(array, index, Kind::frame, caption, std::move(parent), cell);
    }
    void label(const char* array, int16_t index, const char* caption, Parent parent, Cell cell) {
        add(array, index, Kind::label, caption, std::move(parent), cell);
    }
    void text(const char* array, int16_t index, Parent parent, Cell cell) {
        add(array, index, Kind::text, "", std::move(parent), cell);
    }
    void option(const char* array, int16_t index, const char* caption, Parent parent, Cell cell) {
        add(array, index, Kind::option, caption, std::move(parent), cell);
    }
    // A labelled box on one row of a frame: label in column c, box in c + 1.
    void labelled(int16_t label, const char* caption, int16_t box, const char* frame, int16_t fi, int row, int c = 0) {
        this->label("lbl_gm7", label, caption, {frame, fi}, {row, c});
        text("txt_gm7", box, {frame, fi}, {row, c + 1});
    }
};

void shape_tab(Builder& b) {
    b.rows.push_back(inner_frame("fra_gm7", 3, 0));
    const Parent tab{"fra_gm7", 3};
    b.frame("fra_gm7", 0, "形 状", tab, {0, 0, 3, 1});
    const char* types[] = {" Type-１", " Type-２", " Type-３", " Type-４", " Type-５"};
    for (int16_t i = 0; i < 5; ++i) b.option("opt_gm7", i, types[i], {"fra_gm7", 0}, {i, 0});
    b.add("img_gm7", 0, Kind::image, "", {"fra_gm7", 0}, {5, 0, 6, 1});
    b.label("lbl_gm7", 14, "寸法 (m)", {"fra_gm7", 0}, {0, 1, 1, 2});
    const char* letters[] = {"ａ", "ｂ", "ｃ", "ｄ", "ｅ", "ｎ"};
    for (int16_t i = 0; i < 6; ++i) b.labelled(i, letters[i], i, "fra_gm7", 0, 1 + i, 1);
    b.labelled(15, "g", 14, "fra_gm7", 0, 7, 1);
    b.label("lbl_gm7", 13, "カーテン版前面から杭中心までの距離", {"fra_gm7", 0}, {8, 1, 1, 2});
    b.text("txt_gm7", 13, {"fra_gm7", 0}, {9, 2});

    b.frame("fra_gm7", 1, "単位体積重量 (kN/m3)", tab, {0, 1});
    b.labelled(6, "空中重量  γ", 6, "fra_gm7", 1, 0);
    b.labelled(7, "水中重量  γ’", 7, "fra_gm7", 1, 1);

    b.frame("fra_gm7", 2, "鉄筋", tab, {1, 1});
    b.labelled(9, "許容応力度   (N/mm2)", 9, "fra_gm7", 2, 0);
    b.labelled(11, "引張降伏強度(N/mm2)", 11, "fra_gm7", 2, 1);
    b.labelled(12, "引張強度　　　(N/mm2)", 12, "fra_gm7", 2, 2);

    // Land side (element 0, also the common value) on the left, sea side
    // (element 1) on the right, as the check list prints them.
    b.frame("fra_gm7", 5, "カーテン版諸元", tab, {2, 1});
    const Parent table{"fra_gm7", 5};
    b.label("lbl_gm7", 17, "陸側", table, {0, 1});
    b.label("lbl_gm7", 16, "海側", table, {0, 2});
    b.label("lbl_gm7", 8, "配筋ピッチ (mm)", table, {1, 0});
    b.text("txt_gm7", 8, table, {1, 1});
    b.text("txt_gm7", 15, table, {1, 2});
    b.label("lbl_gm7", 10, "かぶり厚   (mm)", table, {2, 0});
    b.text("txt_gm7", 10, table, {2, 1});
    b.text("txt_gm7", 16, table, {2, 2});

    b.frame("fra_gm7", 4, "カーテン版の検討", tab, {3, 1});
    b.option("opt_gm71", 0, "海側・陸側を個別に検討する", {"fra_gm7", 4}, {0, 0});
    b.option("opt_gm71", 1, "海側・陸側を同一視して検討する", {"fra_gm7", 4}, {1, 0});

    b.frame("fra_gm7", 6, "カーテン版の張り出し長", tab, {3, 0});
    b.option("opt_gm72", 1, "直接入力               (m)", {"fra_gm7", 6}, {0, 0});
    b.text("txt_gm7", 17, {"fra_gm7", 6}, {0, 1});
    b.option("opt_gm72", 0, "杭縦断間隔 x 0.5", {"fra_gm7", 6}, {1, 0});

    b.add("Cmd_Help", 6, Kind::button, "ヘルプ", tab, {4, 1});
}

void figure_tab(Builder& b) {
    // 36, 44 pixels, 709 x 385, at 15 twips a pixel.
    Screen_row& pic = b.add("pic_gm13", 0, Kind::picture, "", {"", 0, 1}, {});
    pic.rect = Twips_rect{540, 660, 10635, 5775};
    Screen_row& help = b.add("Cmd_Help", 7, Kind::button, "ヘルプ", {"", 0, 1}, {});
    help.rect = Twips_rect{9855, 6600, 1320, 420};
}

void wave_tab(Builder& b) {
    b.rows.push_back(inner_frame("fra_gm15", 0, 2));
    const Parent tab{"fra_gm15", 0};
    b.frame("fra_gm14", 5, "検討潮位〔共通項目〕", tab, {0, 0});
    b.text("txt_gm14", 9, {"fra_gm14", 5}, {0, 0});
    b.frame("fra_gm14", 4, "波圧の補正係数〔共通項目〕", tab, {0, 1});
    b.label("lbl_gm14", 16, "λ1", {"fra_gm14", 4}, {0, 0});
    b.text("txt_gm14", 7, {"fra_gm14", 4}, {0, 1});
    b.label("lbl_gm14", 17, "λ2", {"fra_gm14", 4}, {0, 2});
    b.text("txt_gm14", 8, {"fra_gm14", 4}, {0, 3});

    b.frame("fra_gm15", 4, "曲げひび割れの検討方法", tab, {0, 2});
    b.option("opt_gm15", 4, "平成8年制定示方書", {"fra_gm15", 4}, {0, 0});
    b.option("opt_gm15", 5, "2002年制定示方書", {"fra_gm15", 4}, {1, 0});

    // The grids go to rows 2 and 4 (made with the screen's part).
    b.label("lbl_gm14", 19, "波条件〔使用限界用〕", tab, {1, 0, 1, 2});
    b.label("lbl_gm14", 20, "波条件〔疲労限界用〕", tab, {3, 0});
    b.label("lbl_gm14", 18, "※ 最高波高ランクから設定して下さい。", tab, {3, 1});

    b.frame("fra_gm15", 5, "塩化物イオン濃度の検討", tab, {1, 2, 3, 1});
    const Parent cl{"fra_gm15", 5};
    b.option("opt_gm15", 6, "しない", cl, {0, 0});
    // Over the digits' empty column and the boxes' one: the frame keeps to
    // the room the wave grids leave it.
    b.option("opt_gm15", 7, "する", cl, {0, 1, 1, 2});
    const char* names[] = {"Clim (kg/m )", "Co   (kg/m )", "Dk  (cm /年)", "Do  (cm /年)"};
    const int16_t digits[] = {9, 20, 21, 22};
    const char* digit_text[] = {"3", "3", "2", "2"};
    for (int16_t i = 0; i < 4; ++i) {
        b.label("lbl_gm15", static_cast<int16_t>(16 + i), names[i], cl, {1 + i, 0});
        b.label("lbl_gm15", digits[i], digit_text[i], cl, {1 + i, 1});
        b.text("txt_gm15", static_cast<int16_t>(6 + i), cl, {1 + i, 2});
    }
    b.add("Cmd_Help", 8, Kind::button, "ヘルプ", tab, {5, 2});
}

}  // namespace

std::vector<Screen_row> screen4_rows() {
    Builder b;
    shape_tab(b);
    figure_tab(b);
    wave_tab(b);
    return b.rows;
}

}  // namespace screens
