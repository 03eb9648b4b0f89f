/*
 * Turns a field name with its indices into the Japanese wording that a message shows. parse cuts
 * the name into an optional record part and a base part, find looks the base up in the Labels
 * table, and the row found gives the screen, the caption and the kind of index. Field_label alone
 * goes on to use the indices: group words the record's, element the field's own. The other public
 * functions reach the row through label_of and drop the indices. A name that cannot be parsed or
 * found gives a default instead of an error.
 */
#include "Field_labels.h"

#include <cstdlib>
#include <vector>

namespace Input_ranges {
namespace {

// The screens and inner tabs, as the input checks name them.
constexpr const char* Basic1 = "基本条件－条件その１";
constexpr const char* Basic2 = "基本条件－条件その２";
constexpr const char* Basic3 = "基本条件－条件その３";
constexpr const char* Waves = "波条件";
constexpr const char* Direct = "波条件－直接入力";
constexpr const char* Super = "上部工";
constexpr const char* Curtain = "カーテン版";
constexpr const char* Ls_waves = "カーテン版－波条件〔限界状態用〕";
constexpr const char* Piles = "杭寸法";
constexpr const char* Driving = "打設条件";
constexpr const char* Soil = "土質条件";
constexpr const char* Others = "その他外力";
// Must stay a real string, not a null pointer: Field_label builds a std::string from the screen
// and Field_caption reads its first character.
constexpr const char* None = "";  // a value that no screen shows

// What the index of an array field names.
enum class Index {
    // An index given for such a field is still shown, as a bare number: index 0 reads 第1.
    none,
    tide,         // H.H.W.L. .. arbitrary tide
    row,          // front pile, rear pile
    level,        // the five levels a to e
    cw_dim,       // the curtain plate's dimensions a to n, g
    situation,    // under wave pressure, in earthquake
    head_disp,    // under wave pressure, exceptional
    concrete,     // superstructure, curtain plate
    gamma,        // in air, under water
    cw_side,      // land side, sea side
    embed_x,      // embedment length, joint position
    kh_factor,    // regional, ground and importance factors
    kh_alpha,     // N value, E0 value
    state,        // ultimate, serviceability, fatigue
    // The one kind that reads a second index: the limit state comes first, the situation second.
    cell,         // limit state and situation
    head_check,   // the four pile-head checks
    pile_weight,  // pushing, pulling
    // From here on the kinds have no words of their own; element counts them from 1 and adds the
    // unit, if there is one.
    zone,         // entries counted: 第n区間
    point,        // 第n点
    layer,        // 第n層
    wave,         // 第n波
    load_row,     // 第n行
    entry,        // 第n
};

// One row of the table, filled by position, so the order of the members matters. The pointers
// refer to string literals and own nothing.
struct Label {
    // The base name alone, without record or indices: Doso_elev stands for
    // "Doso_data(1).Doso_elev(3)".
    const char* field;
    const char* screen;
    const char* label;
    // Selects the wording in element; a wrong kind still compiles but names the wrong element to
    // the user.
    Index index;
};

// Searched from the top by exact, case-sensitive name, so of two rows with the same field the
// second would not be reached. The order has no other effect. A caption may be shared: Kh_switch
// and Kh_factor both read 設計震度, and the index tells them apart. Rows under None need a caption
// too, because Field_label shows it without a screen.
const Label Labels[] = {
    {"version", None, "バージョン番号（1 行目）", Index::none},
    {"Struct_type", Basic1, "設計構造物", Index::none},
    {"Pile_kind", Basic1, "鋼管種類", Index::none},
    {"Pile_rows", Basic1, "鋼管本数", Index::none},
    {"Design_code", Basic1, "設計基準", Index::none},
    {"Design_method", Basic1, "設計法", Index::none},
    {"Level", Basic1, "形状高さ (m)", Index::level},
    {"Tide_level", Basic1, "検討潮位の潮位 (m)", Index::tide},
    {"Tide_case", Basic1, "検討潮位の検討パターン", Index::tide},
    {"Tide_name", Basic1, "任意潮位名称", Index::none},
    {"Project_title", Basic1, "業務名称", Index::none},
    {"Wave_formula", Waves, "波圧算定式", Index::none},
    {"Wave_range", Waves, "波圧作用範囲", Index::none},
    {"Wave_break", Waves, "砕波の影響", Index::tide},
    {"Wave_h13", Waves, "有義波高H1/3(m)", Index::tide},
    {"Wave_h", Waves, "波高HD(m)", Index::tide},
    {"Wave_lsw", Waves, "波長ＳＷ", Index::tide},
    {"Wave_t", Waves, "周期Ｔ(s)", Index::tide},
    {"Wave_l", Waves, "波長Ｌ(m)", Index::tide},
    {"Wave_angle", Waves, "入射角β (度)", Index::tide},
    {"Wave_back", Waves, "引き波ＳＷ", Index::tide},
    {"Wave_uplift", Waves, "揚圧力ＳＷ", Index::tide},
    {"Wave_hb_ground", Waves, "hbでの地盤高(m)", Index::tide},
    {"Goda_lambda1", Waves, "波圧の補正係数 λ1", Index::none},
    {"Goda_lambda2", Waves, "波圧の補正係数 λ2", Index::none},
    {"Gai_name", Others, "名称", Index::situation},
    {"Gai_v", Others, "鉛直力", Index::situation},
    {"Gai_x", Others, "作用位置 X", Index::situation},
    {"Gai_h", Others, "水平力", Index::situation},
    {"Gai_y", Others, "作用位置 Y", Index::situation},
    {"Kh_switch", Basic2, "設計震度", Index::none},
    {"Kh_factor", Basic2, "設計震度", Index::kh_factor},
    {"Kh_value", Basic2, "設計震度（直接入力）", Index::none},
    {"Spring_method", Basic2, "杭の軸方向バネ定数の設定", Index::none},
    {"Fsk_n", Basic2, "腐食速度の区間数", Index::none},
    {"Fsk_top", Basic2, "腐食速度の範囲上限 (標高)", Index::zone},
    {"Fsk_rate", Basic2, "腐食速度(mm/年)", Index::zone},
    {"Fsk_prot", Basic2, "腐食速度の防食方法", Index::zone},
    {"Old_corr_rate", Basic2, "腐食速度(mm/年)", Index::zone},
    {"Old_corr_depth", Basic2, "腐食速度の範囲", Index::none},
    {"Cp_rate", Basic2, "電気防食率", Index::none},
    {"Cp_years", Basic2, "電気防食有効年数（年）", Index::none},
    {"Service_life", Basic2, "耐用年数 （年）", Index::none},
    {"CW_inside_corr", Basic2, "ｶｰﾃﾝｳｵｰﾙ内の腐食", Index::none},
    {"Concrete_fck", Basic2, "ｺﾝｸﾘｰﾄ基準強度 (N/mm2)", Index::concrete},
    {"Head_disp", Basic2, "鋼管頭部の許容変位量(cm)", Index::head_disp},
    {"Calc_method", Basic2, "計算方法", Index::none},
    {"Embed_check", Basic2, "根入れ長の検討", Index::none},
    {"Embed_x", Basic2, "根入れ長の検討での分子Xの値", Index::embed_x},
    {"Embed_aux", None, "根入れ長の検討の補助値（60 番目のデータ行の 4 番目）", Index::none},
    {"Section_change", Basic2, "曲げモーメント表", Index::none},
    {"CW_weight_in_pile", Basic2, "杭の断面計算/支持力計算", Index::none},
    {"Kh_alpha", Basic2, "地盤反力係数の推定に用いる係数α", Index::kh_alpha},
    {"X_divisor", Basic2, "式 [ qu(N/mm2)=N/X ] の分母の値（X）", Index::none},
    {"Gm_concrete", Basic3, "材料係数 γm（コンクリート）", Index::state},
    {"Gm_rebar", Basic3, "材料係数 γm（鉄筋）", Index::state},
    {"Gf_self", Basic3, "荷重係数 γf（自重）", Index::cell},
    {"Gf_wave", Basic3, "荷重係数 γf（波圧）", Index::cell},
    {"Gf_quake", Basic3, "荷重係数 γf（地震力）", Index::cell},
    {"Gf_gai_wave", Basic3, "荷重係数 γf（その他外力波圧作用時）", Index::cell},
    {"Gf_gai_quake", Basic3, "荷重係数 γf（その他外力地震時）", Index::cell},
    {"Gb_bend", Basic3, "部材係数 γb（曲げ･軸方向耐力）", Index::cell},
    {"Gb_shear", Basic3, "部材係数 γb（せん断耐力）", Index::cell},
    {"Gi_struct", Basic3, "構造物係数 γi", Index::cell},
    {"Head_chk", Basic3, "杭頭部の結合計算", Index::head_check},
    {"Head_gb", Basic3, "杭頭部の結合計算の部材係数γb", Index::head_check},
    {"Gcl", Basic3, "設計値のばらつきを考慮した安全係数 γcl", Index::none},
    {"Jbk_n", Super, "構成点座標の点数", Index::none},
    {"Jbk_x", Super, "構成点座標 X", Index::point},
    {"Jbk_y", Super, "構成点座標 Y", Index::point},
    {"Jbk_gamma", Super, "単位体積重量 (kN/m3)", Index::gamma},
    {"CW_type", Curtain, "形状（Type）", Index::none},
    {"CW_overhang_sw", Curtain, "カーテン版の張り出し長", Index::none},
    {"CW_overhang", Curtain, "カーテン版の張り出し長（直接入力）", Index::none},
    {"CW_dim", Curtain, "寸法 (m)", Index::cw_dim},
    {"CW_gamma", Curtain, "単位体積重量 (kN/m3)", Index::gamma},
    {"CW_pitch", Curtain, "配筋ピッチ (mm)", Index::cw_side},
    {"CW_cover", Curtain, "かぶり厚 (mm)", Index::cw_side},
    {"CW_sides", Curtain, "カーテン版の検討", Index::none},
    {"CW_rebar_sa", Curtain, "鉄筋の許容応力度 (N/mm2)", Index::none},
    {"CW_rebar_fyk", Curtain, "鉄筋の引張降伏強度(N/mm2)", Index::none},
    {"CW_rebar_fuk", Curtain, "鉄筋の引張強度(N/mm2)", Index::none},
    {"CW_pile_dist", Curtain, "カーテン版前面から杭中心までの距離", Index::none},
    {"Pile_pitch", Piles, "杭縦断方向間隔", Index::none},
    {"Pile_tip", Piles, "杭先端支持条件", Index::none},
    {"Joint_reduce", Piles, "継手位置許容応力度低減率(%)", Index::none},
    {"Head_cut", Piles, "杭頭部水平カット", Index::none},
    {"Buckling_method", Piles, "座屈長計算方法", Index::none},
    {"Stress_check", Piles, "杭の応力照査", Index::none},
    {"Kui_catalog", Piles, "カタログ値を用いる", Index::row},
    {"Kui_grade", Piles, "杭の種類", Index::row},
    {"Kui_grade2", Piles, "杭の種類２", Index::row},
    {"Kui_joint_type", Piles, "継手有効間隔", Index::row},
    {"Kui_joint_pitch", Piles, "継手有効間隔 (m)", Index::row},
    {"Kui_reduce1", Piles, "断面諸元の低減率1(%)", Index::row},
    {"Kui_reduce2", Piles, "断面諸元の低減率2(%)", Index::row},
    {"Kui_pos", Piles, "杭間隔 (m)", Index::row},
    {"Kui_len", Piles, "杭長 (m)", Index::row},
    {"Kui_embed", Piles, "埋込長 (m)", Index::row},
    {"Kui_dia", Piles, "外径 (mm)", Index::row},
    {"Kui_angle", Piles, "傾斜角 (度)", Index::row},
    {"Kui_push_h", Piles, "押込み有効厚 (m)", Index::row},
    {"Kui_pull_h", Piles, "引抜き有効厚 (m)", Index::row},
    {"Kui_t1", Piles, "厚さ １ (mm)", Index::row},
    {"Kui_t2", Piles, "厚さ ２ (mm)", Index::row},
    {"Kui_tchange", Piles, "継手位置 (m)", Index::row},
    {"Kui_push_rebar", Piles, "押込み時鉄筋比", Index::row},
    {"Kui_pull_rebar", Piles, "引抜き時鉄筋比", Index::row},
    {"Hsec_h", Piles, "Ｈ形鋼の高さ H (mm)", Index::row},
    {"Hsec_b", Piles, "Ｈ形鋼の幅 B (mm)", Index::row},
    {"Hsec_tw", Piles, "Ｈ形鋼のウェブ厚 t1 (mm)", Index::row},
    {"Hsec_tf", Piles, "Ｈ形鋼のフランジ厚 t2 (mm)", Index::row},
    {"Hsec_dir", Piles, "Ｈ形鋼の設置方向", Index::row},
    {"Hsec_series", Piles, "Ｈ形鋼の系列", Index::row},
    {"Hsec_aux1", None, "Ｈ形鋼の補助値１（杭ごとの 20 行の最後の行の 2 番目）", Index::row},
    {"Hsec_aux2", None, "Ｈ形鋼の補助値２（杭ごとの 20 行の最後の行の 3 番目）", Index::row},
    {"Drive_method", Driving, "打設工法", Index::none},
    {"Friction_spec", Driving, "杭周面に働く最大周面摩擦力度の推定", Index::none},
    {"Drive_tech", Driving, "打ち込み鋼管の工法の選択", Index::none},
    {"Pile_weight", Driving, "支持力計算で使用する杭重量", Index::pile_weight},
    {"Drv_n1", Driving, "N1：杭先端位置でのN値", Index::row},
    {"Drv_n2", Driving, "N2：杭先端から上方へ杭径の４倍までの範囲における平均N値", Index::row},
    {"Drv_alpha", Driving, "α：閉塞率", Index::row},
    {"Tip_method", Driving, "中堀り鋼管（道路橋示方書）の先端処理方式", Index::none},
    {"Drv_a", Driving, "a：支持層への換算根入れ／杭径", Index::row},
    {"Drv_nmean", Driving, "N：先端地盤平均N値", Index::row},
    {"Drv_ntip2", Driving, "N：杭先端位置のN値（先端砂層）", Index::row},
    {"Drv_ntip3", Driving, "N：杭先端位置のN値（先端砂礫層）", Index::row},
    {"Drv_qu", Driving, "qu：一軸圧縮強度 (kN/m2)", Index::row},
    {"Drv_eta", Driving, "η：開端くいの閉塞効力", Index::row},
    {"Drv_nres", Driving, "N：先端抵抗N値", Index::row},
    {"Cs_method", Soil, "C型地盤 ・Ｓ型地盤", Index::none},
    {"Cs_value1", Soil, "C型地盤 ・Ｓ型地盤（直接入力）", Index::none},
    {"Cs_value2", Soil, "C型地盤 ・Ｓ型地盤（平均N値より計算）", Index::none},
    {"Cs_value3", Soil, "C型地盤 ・Ｓ型地盤（N値の増加率より計算）", Index::none},
    {"Doso_n", Soil, "土層数", Index::none},
    {"Doso_cref", Soil, "粘着力基準高(m)", Index::none},
    {"Doso_elev", Soil, "層上限の標高(m)", Index::layer},
    {"Doso_c0", Soil, "粘着力Co", Index::layer},
    {"Doso_k", Soil, "粘着勾配K", Index::layer},
    {"Doso_fric", Soil, "周面摩擦", Index::layer},
    {"Doso_kmethod", Soil, "Kh値の計算方法", Index::layer},
    {"Doso_nval", Soil, "N値(回)", Index::layer},
    {"Doso_kh", Soil, "地盤反力係数 Kh", Index::layer},
    {"Doso_e0", Soil, "変形係数 E0", Index::layer},
    {"Hg_tide", Ls_waves, "検討潮位〔共通項目〕", Index::none},
    {"Hg_lambda1", Ls_waves, "波圧の補正係数〔共通項目〕 λ1", Index::none},
    {"Hg_lambda2", Ls_waves, "波圧の補正係数〔共通項目〕 λ2", Index::none},
    {"Hg_n", Ls_waves, "波条件〔疲労限界用〕の波数", Index::none},
    {"Hg_h", Ls_waves, "波条件〔疲労限界用〕の波高HD(m)", Index::wave},
    {"Hg_h13", Ls_waves, "波条件〔疲労限界用〕の有義波高H1/3(m)", Index::wave},
    {"Hg_break", Ls_waves, "波条件〔疲労限界用〕の砕波の影響", Index::wave},
    {"Hg_lsw", Ls_waves, "波条件〔疲労限界用〕の波長ＳＷ", Index::wave},
    {"Hg_t", Ls_waves, "波条件〔疲労限界用〕の周期Ｔ(s)", Index::wave},
    {"Hg_l", Ls_waves, "波条件〔疲労限界用〕の波長Ｌ(m)", Index::wave},
    {"Hg_angle", Ls_waves, "波条件〔疲労限界用〕の入射角β (度)", Index::wave},
    {"Hg_hb_ground", Ls_waves, "波条件〔疲労限界用〕のhbでの地盤高(m)", Index::wave},
    {"Hg_count", Ls_waves, "波条件〔疲労限界用〕の発生回数 (回)", Index::wave},
    {"Sg_h", Ls_waves, "波条件〔使用限界用〕の波高HD(m)", Index::tide},
    {"Sg_h13", Ls_waves, "波条件〔使用限界用〕の有義波高H1/3(m)", Index::tide},
    {"Sg_break", Ls_waves, "波条件〔使用限界用〕の砕波の影響", Index::tide},
    {"Sg_lsw", Ls_waves, "波条件〔使用限界用〕の波長ＳＷ", Index::tide},
    {"Sg_t", Ls_waves, "波条件〔使用限界用〕の周期Ｔ(s)", Index::tide},
    {"Sg_l", Ls_waves, "波条件〔使用限界用〕の波長Ｌ(m)", Index::tide},
    {"Sg_angle", Ls_waves, "波条件〔使用限界用〕の入射角β (度)", Index::tide},
    {"Sg_hb_ground", Ls_waves, "波条件〔使用限界用〕のhbでの地盤高(m)", Index::tide},
    {"Crack_method", Ls_waves, "曲げひび割れの検討方法", Index::none},
    {"Chloride_check", Ls_waves, "塩化物イオン濃度の検討", Index::none},
    {"Cl_clim", Ls_waves, "塩化物イオン濃度の検討 Clim", Index::none},
    {"Cl_co", Ls_waves, "塩化物イオン濃度の検討 Co", Index::none},
    {"Cl_dk", Ls_waves, "塩化物イオン濃度の検討 Dk", Index::none},
    {"Cl_do", Ls_waves, "塩化物イオン濃度の検討 Do", Index::none},
    {"GPow_n", Direct, "直接入力の荷重ケース数", Index::none},
    {"GPow_rows", Direct, "荷重の行数", Index::none},
    {"GPow_name", Direct, "荷重ケースの名称", Index::none},
    {"GPow_x1", Direct, "作用位置 上限 (m)", Index::load_row},
    {"GPow_q1", Direct, "荷重上限(kN/m2)", Index::load_row},
    {"GPow_x2", Direct, "作用位置 下限 (m)", Index::load_row},
    {"GPow_q2", Direct, "荷重下限(kN/m2)", Index::load_row},
};

// The parts of a field name: "Rec(r).Base(i, j)".
struct Parsed {
    // record stays empty for a field outside a record.
    std::string record, base;
    // The numbers as written, counted from 0; the 1 is added when they are worded.
    std::vector<int> record_index, index;
};

// "Name(1, 2)" into the name and its indices; false when the text is not so.
bool split_indices(const std::string& text, std::string* name, std::vector<int>* indices) {
    // Without a bracket open is npos, and substr then takes the whole text as the name.
    const auto open = text.find('(');
    *name = text.substr(0, open);
    // The loop below appends, so indices left from an earlier use must go first.
    indices->clear();
    if (open == std::string::npos) return !name->empty();
    // The bracket found above means the text is not empty, so back() is valid. The test also
    // guarantees at least two characters from open onwards, which keeps the length in the next
    // line from wrapping below zero.
    if (text.back() != ')') return false;
    // For "Gf_wave(0, 1)" the size is 13 and open is 7, so 4 characters are taken: "0, 1".
    const std::string inside = text.substr(open + 1, text.size() - open - 2);
    size_t start = 0;
    // The test is <= so that an empty list or a trailing comma still makes one more pass with an
    // empty part, which is refused: "Name()" and "Name(1,)" both return false.
    while (start <= inside.size()) {
        const auto comma = inside.find(',', start);
        const std::string part = inside.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char* end = nullptr;
        // strtol skips leading blanks, so the " 1" after a comma reads as 1.
        const long v = std::strtol(part.c_str(), &end, 10);
        // The number must run to the end of the part or to a blank; "1x" is refused.
        if (part.empty() || (*end != '\0' && *end != ' ')) return false;
        indices->push_back(static_cast<int>(v));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // Indices without a name before them, such as "(1)", are refused.
    return !name->empty();
}

// Splits the field at the record, if it has one. On false *p may be half filled, so the callers
// use it only after true.
bool parse(const std::string& field, Parsed* p) {
    // Only a record with indices is recognised, since the closing bracket is part of the search.
    // "Rec.Base" is not split and goes to the table whole.
    const auto dot = field.find(").");
    if (dot != std::string::npos) {
        // dot + 1 keeps the closing bracket, which split_indices insists on; dot + 2 below skips
        // the bracket and the dot. "Doso_data(1).Doso_elev(3)" has dot at 11 and gives
        // "Doso_data(1)" and "Doso_elev(3)".
        if (!split_indices(field.substr(0, dot + 1), &p->record, &p->record_index)) return false;
        return split_indices(field.substr(dot + 2), &p->base, &p->index);
    }
    return split_indices(field, &p->base, &p->index);
}

// The pointer goes into the static table, so it stays valid after the call and must not be freed.
// Null means that the table has no such field.
const Label* find(const std::string& base) {
    for (const Label& l : Labels) {
        if (base == l.field) return &l;
    }
    return nullptr;
}

// Turns an index counted from 0 into the user's count from 1: nth(3, "層") gives 第4層.
std::string nth(int i, const char* unit) { return "第" + std::to_string(i + 1) + unit; }

// Chooses the word for index i. An index outside the list falls back to its number, so a message
// about a bad index still has text: index 5 among two names gives 第6.
std::string pick(int i, std::initializer_list<const char*> names) {
    // The sign is tested before the cast, which would turn a negative index into a huge number.
    if (i >= 0 && static_cast<size_t>(i) < names.size()) return *(names.begin() + i);
    return nth(i, "");
}

// Shared by element and group, so a pile row reads the same as a field's index and as a record's.
std::string row_name(int r) { return r == 0 ? "前杭" : r == 1 ? "後杭" : nth(r, "杭"); }

// The element that the indices of a field name.
std::string element(Index kind, const std::vector<int>& idx) {
    // A field written without indices has no element, and Field_label then leaves that part out.
    if (idx.empty()) return {};
    // Every kind is worded from the first index; further ones are ignored except under cell.
    const int i = idx[0];
    switch (kind) {
    case Index::none: return nth(i, "");
    case Index::tide: return pick(i, {"Ｈ．Ｈ．Ｗ．Ｌ", "Ｈ．Ｗ．Ｌ", "Ｌ．Ｗ．Ｌ", "任意潮位"});
    case Index::row: return row_name(i);
    case Index::level:
        return pick(i, {"ａ：上部工天端", "ｂ：上部工下面", "ｃ：ｶｰﾃﾝ版下端", "ｄ：ﾏｳﾝﾄﾞ天端", "ｅ：地盤"});
    case Index::cw_dim: return pick(i, {"ａ", "ｂ", "ｃ", "ｄ", "ｅ", "ｎ", "g"});
    case Index::situation: return pick(i, {"波圧時", "地震時"});
    case Index::head_disp: return pick(i, {"波圧作用時", "異常時"});
    case Index::concrete: return pick(i, {"上部工", "カーテン版"});
    case Index::gamma: return pick(i, {"空中重量 γ", "水中重量 γ’"});
    case Index::cw_side: return pick(i, {"陸側", "海側"});
    case Index::embed_x: return pick(i, {"根入れ長計算", "継手位置計算"});
    case Index::kh_factor: return pick(i, {"地域別震度", "地盤種別係数", "重要度係数"});
    case Index::kh_alpha: return pick(i, {"N値→kh値", "E0値→kh値"});
    case Index::state: return pick(i, {"終局限界", "使用限界", "疲労限界"});
    case Index::cell: {
        std::string s = pick(i, {"終局限界", "使用限界", "疲労限界"});
        // Only the ultimate limit state is divided by situation. (0, 1) gives 終局限界・地震時, while (1,
        // 0) gives just 使用限界.
        if (idx.size() > 1 && i == 0) s += "・" + pick(idx[1], {"波圧作用時", "地震時"});
        return s;
    }
    case Index::head_check:
        return pick(i, {"押し抜きせん断の検討", "軸方向力に対する検討", "杭頭モーメントに対する検討",
                        "水平方向の押し抜きせん断応力度の検討"});
    case Index::pile_weight: return pick(i, {"押し込み", "引き抜き"});
    case Index::zone: return nth(i, "区間");
    case Index::point: return nth(i, "点");
    case Index::layer: return nth(i, "層");
    case Index::wave: return nth(i, "波");
    case Index::load_row: return nth(i, "行");
    case Index::entry: return nth(i, "");
    }
    // The switch has no default, so a compiler can warn when a new kind lacks a case; a value
    // without a case ends here with no text.
    return {};
}

// The group a record of the field belongs to: the pile row of the
// corrosion zones and the soil layers, the case of the direct loads.
std::string group(const Parsed& p) {
    // A field outside a record has no group.
    if (p.record_index.empty()) return {};
    const int i = p.record_index[0];
    // GPow_load is the one record counted by load case; the index of any other record is taken as
    // a pile row, so a new record counted otherwise needs its own branch here.
    if (p.record == "GPow_load") return "ケース" + std::to_string(i + 1);
    return row_name(i);
}

}  // namespace

// Joins screen, caption and, in brackets, group and element. "GPow_load(2).GPow_x1(0)" finds the
// row of GPow_x1, group gives ケース3 and element 第1行, so the brackets hold ケース3・第1行.
std::string Field_label(const std::string& field) {
    Parsed p;
    const Label* l = parse(field, &p) ? find(p.base) : nullptr;
    // An unknown or malformed name comes back as it was given, so the message still points at
    // something.
    if (!l) return field;
    std::string parts = group(p);
    const std::string e = element(l->index, p.index);
    // The dot is put only between two parts: with no group the element stands alone, and with no
    // element the group does.
    if (!e.empty()) parts += (parts.empty() ? "" : "・") + e;
    // With neither part the brackets are left out as well.
    return std::string(l->screen) + "「" + l->label + "」" + (parts.empty() ? "" : "(" + parts + ")");
}

}  // namespace Input_ranges

namespace Input_ranges {

namespace {
// The lookup for callers that need no element. The result points into the table, not into the
// local p, so it outlives the call.
const Label* label_of(const std::string& field) {
    Parsed p;
    return parse(field, &p) ? find(p.base) : nullptr;
}
}  // namespace

// Returns an empty text for an unknown name too, so a caller cannot tell that from a field of no
// screen.
std::string Field_screen(const std::string& field) {
    const Label* l = label_of(field);
    return l ? l->screen : "";
}

std::string Field_caption(const std::string& field) {
    const Label* l = label_of(field);
    // The null test must come first, as the second test reads through l. The caption of a
    // screenless row is held back here, though Field_label does show it.
    return l && *l->screen ? l->label : "";
}

// Finds the topic by the text of the screen name. The labels and the topics use the same
// constants, so a renamed screen still matches, but a new screen needs a row here or it opens the
// contents.
int16_t Field_help_context(const std::string& field) {
    // The tabs' topics are their index + 2, in screen order.
    static const std::pair<const char*, int16_t> topics[] = {
        {Basic1, 2}, {Basic2, 3}, {Basic3, 4},   {Waves, 5},  {Direct, 6},  {Super, 7},
        {Curtain, 8}, {Ls_waves, 10}, {Piles, 11}, {Driving, 12}, {Soil, 13}, {Others, 29}};
    const std::string screen = Field_screen(field);
    for (const auto& [name, topic] : topics) {
        // screen is a std::string, so this compares the characters and not the pointers.
        if (screen == name) return topic;
    }
    // Reached for unknown names as well, whose screen is empty and matches no row.
    return 1;
}

}  // namespace Input_ranges
