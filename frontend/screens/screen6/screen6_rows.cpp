// Screen 6 as arranged: the method, pile-weight, driven and embedded frames
// one below the other on the left, the inner-excavation frame on the right;
// the front-pile column left of the rear-pile column.
#include "screen6.h"

namespace screens::screen6 {
namespace {

using tqr::forms::Kind;
using tqr::forms::Parent;
using tqr::forms::Screen_row;
using tqr::forms::Twips_rect;

constexpr int Pitch = 285, Box_height = 270, Box_width = 800;
constexpr int Front_left = 3960, Rear_left = 4860;
// The captions of the left-hand frames are longer in our font than the
// right-hand frame's: the left half is this much wider, the right-hand frame
// this much narrower, its columns nearer its options.
constexpr int Left_wider = 240;

struct Table {
    std::vector<Screen_row> rows;
    int front = Front_left, rear = Rear_left;  // the two columns of the frame being laid out
    Screen_row& add(const char* array, int16_t index, Kind kind, const char* caption, int16_t frame,
                    Twips_rect rect) {
        Screen_row r;
        r.array = array;
        r.index = index;
        r.kind = kind;
        r.caption = caption;
        if (frame >= 0) r.parent = Parent{"fra_gm9", frame, 0};
        r.rect = rect;
        rows.push_back(r);
        return rows.back();
    }
    void frame(int16_t index, const char* caption, int16_t parent, Twips_rect rect) {
        add("fra_gm9", index, Kind::frame, caption, parent, rect);
    }
    void option(int16_t index, const char* caption, int16_t frame, int left, int top, int width) {
        add("opt_gm9", index, Kind::option, caption, frame, {left, top, width, 255});
    }
    void label(int16_t index, const char* caption, int16_t frame, int left, int top, int width) {
        add("lbl_gm9", index, Kind::label, caption, frame, {left, top + 30, width, 240});
    }
    // A caption and the front / rear boxes of one field; a caption too long
    // for one line in our font breaks onto a second (lines = 2), the boxes
    // beside its first line.
    void pair(int16_t caption_label, const char* caption, int16_t frame, int16_t front_box, int16_t rear_box, int top,
              int lines = 1) {
        label(caption_label, caption, frame, 360, top, front - 420);
        if (lines > 1) {
            // As wide as the captions of the narrower frames, so that the
            // caption breaks at its run of blanks.
            rows.back().rect->width = Front_left - 420;
            rows.back().rect->height += (lines - 1) * Pitch;
            rows.back().wrap = true;
        }
        add("txt_gm9", front_box, Kind::text, "", frame, {front, top, Box_width, Box_height});
        add("txt_gm9", rear_box, Kind::text, "", frame, {rear, top, Box_width, Box_height});
    }
    void headings(int16_t front_label, int16_t rear_label, int16_t frame, int top) {
        label(front_label, "前  杭", frame, front, top, Box_width);
        label(rear_label, "後  杭", frame, rear, top, Box_width);
    }
};

void left_column(Table& t) {
    constexpr int width = 5760 + Left_wider;
    t.front = Front_left + Left_wider, t.rear = Rear_left + Left_wider;
    t.frame(0, "打設工法", -1, {120, 120, width, 1080});
    t.option(0, "打込鋼管", 0, 120, 240, 5400);
    t.option(1, "中堀鋼管　 （道路橋示方書）", 0, 120, 510, 5400);
    t.option(2, "埋込みくい  （漁港構造物の設計ガイド）", 0, 120, 780, 5400);
    t.frame(3, "支持力計算で使用する杭重量", -1, {120, 1260, width, 1080});
    // A little taller than designed: the second option's text is taller in
    // our font and would be cut at the frame's lower edge.
    t.frame(5, "押し込み", 3, {120, 300, 2700, 750});
    t.option(8, "腐食前を使用", 5, 120, 210, 2400);
    t.option(9, "腐食後を使用", 5, 120, 480, 2400);
    t.frame(6, "引き抜き", 3, {2940, 300, 2700, 750});
    t.option(10, "腐食前を使用", 6, 120, 210, 2400);
    t.option(11, "腐食後を使用", 6, 120, 480, 2400);
    t.frame(1, "打ち込み鋼管", -1, {120, 2400, width, 2085 + Pitch});
    t.frame(8, "工法の選択", 1, {120, 300, width - 240, 540});
    t.option(15, "打撃工法", 8, 120, 210, 2400);
    t.option(16, "バイブロハンマ工法", 8, 2640, 210, 2700);
    t.headings(14, 15, 1, 885);
    t.pair(0, "N1：杭先端位置でのN値", 1, 0, 9, 1185);
    t.pair(1, "N2：杭先端から上方へ杭径の４倍までの      範囲における平均N値", 1, 1, 10, 1185 + Pitch, 2);
    t.pair(21, "α：閉塞率", 1, 18, 19, 1185 + 3 * Pitch);
    t.frame(4, "埋め込みくい（漁港構造物の設計ガイド）", -1, {120, 4545 + Pitch, width, 1260});
    t.headings(16, 17, 4, 240);
    t.pair(2, "η：開端くいの閉塞効力（閉端くいではη=１）", 4, 2, 11, 540);
    t.pair(3, "N：先端抵抗N値", 4, 3, 12, 540 + Pitch);
}

// Each tip treatment with its formula beside it and its inputs below it.
void inner_excavation(Table& t) {
    constexpr int width = 5760 - Left_wider;
    t.front = Front_left - Left_wider, t.rear = Rear_left - Left_wider;
    t.frame(2, "中堀り鋼管（道路橋示方書）", -1, {5940 + Left_wider, 120, width, 5640});
    t.headings(18, 19, 2, 240);
    int top = 510;
    auto tip = [&](int16_t option, const char* caption, int16_t formula, const char* text) {
        t.option(option, caption, 2, 120, top, t.front - 240);
        t.label(formula, text, 2, t.front, top - 30, 1700);
        top += Pitch;
    };
    auto input = [&](int16_t label, const char* caption, int16_t front, int16_t rear) {
        t.pair(label, caption, 2, front, rear, top);
        top += Pitch;
    };
    tip(3, "最終打撃方式", 9, "[qd=300/5･N･a]");
    input(4, "a：支持層への換算根入れ／杭径", 4, 13);
    input(5, "N：先端地盤平均N値", 5, 14);
    tip(4, "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂層）", 10, "[qd=150･N]");
    input(6, "N：杭先端位置のN値", 6, 15);
    tip(5, "ｾﾒﾝﾄﾐﾙｸ噴出攪拌方式（先端砂礫層）", 11, "[qd=200･N]");
    input(7, "N：杭先端位置のN値", 7, 16);
    tip(6, "ｺﾝｸﾘｰﾄ打設方式（砂礫層及び砂層）", 12, "[qd = 3000]");
    tip(12, "ｺﾝｸﾘｰﾄ打設方式（良質な砂礫層）", 20, "[qd = 5000]");
    tip(7, "ｺﾝｸﾘｰﾄ打設方式（硬質粘性土層）", 13, "[qd=3･qu]");
    input(8, "qu：一軸圧縮強度 (kN/m2)", 8, 17);
    t.frame(7, "杭周面に働く最大周面摩擦力度の推定", 2, {120, top + 120, width - 240, 840});
    t.option(14, "砂質土　N≦50，粘性土　0.5c（≦100）", 7, 120, 240, width - 480);
    t.option(13, "砂質土　2N（≦100），粘性土　0.8c（≦100）", 7, 120, 510, width - 480);
    t.add("Cmd_Help", 10, Kind::button, "ヘルプ", -1, {9960, 5820, 1740, 360});
}

}  // namespace

std::vector<Screen_row> screen6_rows() {
    Table t;
    left_column(t);
    inner_excavation(t);
    return t.rows;
}

}  // namespace screens::screen6
