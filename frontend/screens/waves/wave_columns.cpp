/*
 * Builds the ordered column lists of the wave grids from shared column constants, and maps a
 * column's What to its record field name or its choice texts. Element k of a list lands in grid
 * column first + k, so a grid must be set up, shown and read back with the same list. The texts_of
 * table decides which columns hold codes; list_of, code_text and code_of all rest on it.
 */
#include "wave_columns.h"

#include "Cp932_text.h"
#include "Strtool.h"

namespace screens::wave_cells {
namespace {

// The list offers 受ける first, yet code 1 is 受けず: codes follow the one/other pair, not the position
// in the list.
constexpr const char* Break_list = "受ける|受けず";
constexpr const char* Break_one = "受けず";
constexpr const char* Break_other = "受ける";
constexpr const char* Lsw_list = "Ｔ→Ｌ|直接入力";
constexpr const char* Lsw_one = "Ｔ→Ｌ";
constexpr const char* Lsw_other = "直接入力";

constexpr const char* Back_list = "検討する|検討せず";
constexpr const char* Back_one = "検討する";
constexpr const char* Back_other = "検討せず";
constexpr const char* Uplift_list = "考慮する|考慮せず";
constexpr const char* Uplift_one = "考慮する";
constexpr const char* Uplift_other = "考慮せず";

const Column Back{What::back, "  引き波  ＳＷ", "引き波の検討を行うかどうか指定します"};
const Column Uplift{What::uplift, "  揚圧力  ＳＷ", "揚圧力を考慮するかどうか指定します（引き波検討時のみ考慮可能）"};
const Column Break{What::brk, "  砕波の  影響", "最高波高が砕波の影響を受けるかどうか指定します"};
// Shares What::hd with Hd, so both use the same record field; only the help text differs.
const Column Hd_goda{What::hd, "波高HD(m)",
                     "砕波の影響を受けない場合→有義波高Ｈ1/3  受ける場合→不規則波の砕波変形を考慮したＨmaxを入力します"};
const Column Hd{What::hd, "波高HD(m)", "波圧算定式で使用する波高を入力します（[波圧作用範囲]で指定した水深における値）"};
const Column H13{What::h13, "有義波高H1/3(m)", "有義波高を入力します。重複波／砕波の判定で使用し、波圧算定式では使用しません"};
const Column Lsw{What::lsw, "波長ＳＷ", "波長を周期と水深から自動計算するか、直接値を入力するか指定します"};
const Column Period{What::t, "周期Ｔ(s)", "周期Ｔ(s)を入力します（波長Ｌの計算で使用）"};
const Column Length{What::l, "波長Ｌ(m)", "波長Ｌ(m)を入力します"};
const Column Angle{What::angle, " 入射角β (度)",
                   "補正後の角度（直立壁法線の垂線と波の主方向から±15ﾟの範囲で最も危険な方向となす角度）を入力します"};
const Column Ground{What::hb_ground, "hbでの地盤高(m)", "潮位毎に、有義波高の５倍離れた地点での地盤高を入力します"};
const Column Count{What::count, "　発生回数　(回)", "代表波高の発生回数（回）を入力します"};

struct Code_texts {
    const char* list;
    const char* one;
    const char* other;
};

// Null texts mark a number column. The tide row functions test list_of before they call code_text
// or code_of.
Code_texts texts_of(What what) {
    switch (what) {
        case What::brk: return {Break_list, Break_one, Break_other};
        case What::lsw: return {Lsw_list, Lsw_one, Lsw_other};
        case What::back: return {Back_list, Back_one, Back_other};
        case What::uplift: return {Uplift_list, Uplift_one, Uplift_other};
        default: return {nullptr, nullptr, nullptr};
    }
}

}  // namespace

const char* const Tide_rows[4] = {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"};

// Positions shift with f: with first = 2, Back is element 6 and so column 8 for f = 0, but element
// 5 and column 7 for f = 2, which has no angle.
std::vector<Column> wave_columns(int16_t f) {
    if (f == 0) return {Break, Hd_goda, Lsw, Period, Length, Angle, Back, Uplift, Ground};
    if (f == 1) return {H13, Hd, Lsw, Period, Length, Angle, Back, Uplift};
    return {H13, Hd, Lsw, Period, Length, Back, Uplift};
}

std::vector<Column> sg_columns(int16_t f) {
    if (f == 0) return {Break, Hd_goda, Lsw, Period, Length, Angle, Ground};
    if (f == 1) return {H13, Hd, Lsw, Period, Length, Angle};
    return {H13, Hd, Lsw, Period, Length};
}

// The height comes before Break or H13 here, the reverse of sg_columns, and the counts close the
// list.
std::vector<Column> hg_columns(int16_t f) {
    if (f == 0) return {Hd_goda, Break, Lsw, Period, Length, Angle, Ground, Count};
    if (f == 1) return {Hd, H13, Lsw, Period, Length, Angle, Count};
    return {Hd, H13, Lsw, Period, Length, Count};
}

const char* wave_field(What what) {
    switch (what) {
    case What::hd: return "Wave_h";
    case What::h13: return "Wave_h13";
    case What::t: return "Wave_t";
    case What::l: return "Wave_l";
    case What::angle: return "Wave_angle";
    case What::hb_ground: return "Wave_hb_ground";
    default: return nullptr;
    }
}

// Unlike wave_field, this also names the counts: "Hg_" with What::count gives "Hg_count".
std::string limit_field(const char* prefix, What what) {
    switch (what) {
    case What::hd: return prefix + std::string("h");
    case What::h13: return prefix + std::string("h13");
    case What::t: return prefix + std::string("t");
    case What::l: return prefix + std::string("l");
    case What::angle: return prefix + std::string("angle");
    case What::hb_ground: return prefix + std::string("hb_ground");
    case What::count: return prefix + std::string("count");
    default: return {};
    }
}

const char* list_of(What what) { return texts_of(what).list; }

QString code_text(What what, int16_t code) {
    const Code_texts t = texts_of(what);
    return QString::fromUtf8(code == 1 ? t.one : t.other);
}

// The match must be exact; other text, an empty cell included, reads as 2. A stored 0 is therefore
// shown as the other entry and comes back as 2.
int16_t code_of(What what, const QString& text) { return text == QString::fromUtf8(texts_of(what).one) ? 1 : 2; }

}  // namespace screens::wave_cells
