#include "inp_range.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

constexpr double NONE = std::numeric_limits<double>::infinity();
constexpr bool OPEN = true;
constexpr bool CLOSED = false;

// The bounds and where they come from, in the order of the data numbers:
// - physical sign: heights, periods, lengths, unit weights, rates, years,
//   strengths, N values, soil constants, factors and counts are not negative;
// - what the formulas need: unit weights, strengths, pile diameter and
//   wall, spacing, embedment and the punching heights divide or build the
//   sections (above 0); a section factor of 0 % leaves no section;
// - what a design can hold: a protection rate and the ratios are fractions
//   (0 to 1), the percentages 0 to 100, the incident angle 0 to 90 degrees,
//   the batter within 30 degrees (the range of the batter factor of K),
//   the seismic coefficient at most 1, its factors at most 2, Goda's
//   corrections at most 2, the road-bridge alpha of the subgrade reaction
//   at most 8, the concrete strength at most 100 N/mm2, a unit weight at
//   most 100 kN/m3, a wave at most 30 m high and 30 s long, a pile at most
//   200 m long and 5000 mm wide, a limit-state factor at most 10.
const inp_range TABLE[] = {
    {20, 0, 1, 0, CLOSED, 30, inp_when::not_goda, "Wave_h13", "波条件「有義波高H1/3(m)」"},
    {20, 0, 2, 0, CLOSED, 30, inp_when::not_goda, "Wave_h13", "波条件「有義波高H1/3(m)」"},
    {20, 0, 3, 0, CLOSED, 30, inp_when::not_goda, "Wave_h13", "波条件「有義波高H1/3(m)」"},
    {20, 0, 4, 0, CLOSED, 30, inp_when::not_goda, "Wave_h13", "波条件「有義波高H1/3(m)」"},
    {21, 0, 1, 0, CLOSED, 30, inp_when::always, "Wave_h", "波条件「波高HD(m)」"},
    {21, 0, 2, 0, CLOSED, 30, inp_when::always, "Wave_h", "波条件「波高HD(m)」"},
    {21, 0, 3, 0, CLOSED, 30, inp_when::always, "Wave_h", "波条件「波高HD(m)」"},
    {21, 0, 4, 0, CLOSED, 30, inp_when::always, "Wave_h", "波条件「波高HD(m)」"},
    {23, 0, 1, 0, CLOSED, 30, inp_when::always, "Wave_t", "波条件「周期Ｔ(s)」"},
    {23, 0, 2, 0, CLOSED, 30, inp_when::always, "Wave_t", "波条件「周期Ｔ(s)」"},
    {23, 0, 3, 0, CLOSED, 30, inp_when::always, "Wave_t", "波条件「周期Ｔ(s)」"},
    {23, 0, 4, 0, CLOSED, 30, inp_when::always, "Wave_t", "波条件「周期Ｔ(s)」"},
    {24, 0, 1, 0, CLOSED, NONE, inp_when::always, "Wave_l", "波条件「波長Ｌ(m)」"},
    {24, 0, 2, 0, CLOSED, NONE, inp_when::always, "Wave_l", "波条件「波長Ｌ(m)」"},
    {24, 0, 3, 0, CLOSED, NONE, inp_when::always, "Wave_l", "波条件「波長Ｌ(m)」"},
    {24, 0, 4, 0, CLOSED, NONE, inp_when::always, "Wave_l", "波条件「波長Ｌ(m)」"},
    {25, 0, 1, 0, CLOSED, 90, inp_when::always, "Wave_angle", "波条件「入射角β (度)」"},
    {25, 0, 2, 0, CLOSED, 90, inp_when::always, "Wave_angle", "波条件「入射角β (度)」"},
    {25, 0, 3, 0, CLOSED, 90, inp_when::always, "Wave_angle", "波条件「入射角β (度)」"},
    {25, 0, 4, 0, CLOSED, 90, inp_when::always, "Wave_angle", "波条件「入射角β (度)」"},
    {33, 0, 2, 0, CLOSED, 2, inp_when::always, "Kh_factor", "基本条件－条件その２「設計震度」"},
    {33, 0, 3, 0, CLOSED, 2, inp_when::always, "Kh_factor", "基本条件－条件その２「設計震度」"},
    {33, 0, 4, 0, CLOSED, 2, inp_when::always, "Kh_factor", "基本条件－条件その２「設計震度」"},
    {33, 0, 5, 0, CLOSED, 1, inp_when::always, "Kh_value", "基本条件－条件その２「設計震度（直接入力）」"},
    {35, PART_ZONE, 2, 0, CLOSED, NONE, inp_when::always, "Fsk_rate", "基本条件－条件その２「腐食速度(mm/年)」"},
    {36, 0, 1, 0, CLOSED, 1, inp_when::always, "Cp_rate", "基本条件－条件その２「電気防食率」"},
    {37, 0, 1, 0, CLOSED, NONE, inp_when::always, "Cp_years", "基本条件－条件その２「電気防食有効年数（年）」"},
    {38, 0, 1, 0, CLOSED, NONE, inp_when::always, "Service_life", "基本条件－条件その２「耐用年数 （年）」"},
    {42, 0, 1, 0, OPEN, 100, inp_when::always, "Jbk_gamma", "上部工「単位体積重量 (kN/m3)」(空中重量 γ)"},
    {42, 0, 2, 0, OPEN, 100, inp_when::always, "Jbk_gamma", "上部工「単位体積重量 (kN/m3)」(水中重量 γ’)"},
    {43, 0, 3, 0, CLOSED, NONE, inp_when::always, "CW_overhang", "カーテン版「カーテン版の張り出し長（直接入力）」"},
    {44, 0, 1, 0, CLOSED, NONE, inp_when::always, "CW_dim", "カーテン版「寸法 (m)」(ａ)"},
    {45, 0, 1, 0, CLOSED, NONE, inp_when::always, "CW_dim", "カーテン版「寸法 (m)」(ｂ)"},
    {46, 0, 1, 0, CLOSED, NONE, inp_when::always, "CW_dim", "カーテン版「寸法 (m)」(ｃ)"},
    {47, 0, 1, 0, CLOSED, NONE, inp_when::always, "CW_dim", "カーテン版「寸法 (m)」(ｄ)"},
    {48, 0, 1, 0, CLOSED, NONE, inp_when::always, "CW_dim", "カーテン版「寸法 (m)」(ｅ)"},
    {49, 0, 1, 0, CLOSED, NONE, inp_when::always, "CW_dim", "カーテン版「寸法 (m)」(ｎ)"},
    {50, 0, 1, 0, CLOSED, NONE, inp_when::always, "CW_dim", "カーテン版「寸法 (m)」(g)"},
    {51, 0, 1, 0, OPEN, 100, inp_when::curtain, "CW_gamma", "カーテン版「単位体積重量 (kN/m3)」(空中重量 γ)"},
    {51, 0, 2, 0, OPEN, 100, inp_when::curtain, "CW_gamma", "カーテン版「単位体積重量 (kN/m3)」(水中重量 γ’)"},
    {52, 0, 1, 0, OPEN, NONE, inp_when::curtain, "CW_pitch(0)", "カーテン版「配筋ピッチ (mm)」(陸側)"},
    {52, 0, 2, 0, OPEN, NONE, inp_when::curtain, "CW_cover(0)", "カーテン版「かぶり厚 (mm)」(陸側)"},
    {52, 0, 3, 0, CLOSED, NONE, inp_when::always, "CW_pitch(1)", "カーテン版「配筋ピッチ (mm)」(海側)"},
    {52, 0, 4, 0, CLOSED, NONE, inp_when::always, "CW_cover(1)", "カーテン版「かぶり厚 (mm)」(海側)"},
    {52, 0, 6, 0, CLOSED, NONE, inp_when::always, "CW_rebar_sa", "カーテン版「鉄筋の許容応力度 (N/mm2)」"},
    {52, 0, 7, 0, CLOSED, NONE, inp_when::always, "CW_pile_dist", "カーテン版「カーテン版前面から杭中心までの距離」"},
    {53, 0, 1, 0, OPEN, 100, inp_when::always, "Concrete_fck(0)", "基本条件－条件その２「ｺﾝｸﾘｰﾄ基準強度 (N/mm2)」(上部工)"},
    {53, 0, 2, 0, OPEN, 100, inp_when::curtain, "Concrete_fck(1)", "基本条件－条件その２「ｺﾝｸﾘｰﾄ基準強度 (N/mm2)」(カーテン版)"},
    {54, 0, 1, 0, OPEN, NONE, inp_when::always, "Pile_pitch", "杭寸法「杭縦断方向間隔」"},
    {56, 0, 1, 0, CLOSED, 100, inp_when::always, "Joint_reduce", "杭寸法「継手位置許容応力度低減率(%)」"},
    {59, 0, 2, 0, CLOSED, NONE, inp_when::always, "Head_disp", "基本条件－条件その２「鋼管頭部の許容変位量(cm)」(波圧作用時)"},
    {59, 0, 3, 0, CLOSED, NONE, inp_when::always, "Head_disp", "基本条件－条件その２「鋼管頭部の許容変位量(cm)」(異常時)"},
    {60, 0, 5, 0, OPEN, NONE, inp_when::always, "Embed_x", "基本条件－条件その２「根入れ長の検討での分子Xの値」(根入れ長計算)"},
    {60, 0, 6, 0, OPEN, NONE, inp_when::always, "Embed_x", "基本条件－条件その２「根入れ長の検討での分子Xの値」(継手位置計算)"},
    {61, 0, 3, 0, OPEN, 100, inp_when::always, "Kui_reduce1", "杭寸法「断面諸元の低減率1(%)」"},
    {61, 0, 4, 0, OPEN, 100, inp_when::always, "Kui_reduce2", "杭寸法「断面諸元の低減率2(%)」"},
    {62, 0, 1, 0, CLOSED, NONE, inp_when::always, "Kui_pos", "杭寸法「杭間隔 (m)」"},
    {62, 0, 2, 0, CLOSED, NONE, inp_when::always, "Kui_joint_pitch", "杭寸法「継手有効間隔 (m)」"},
    {63, 0, 1, 0, OPEN, 200, inp_when::always, "Kui_len", "杭寸法「杭長 (m)」"},
    {64, 0, 1, 0, OPEN, NONE, inp_when::always, "Kui_embed", "杭寸法「埋込長 (m)」"},
    {65, 0, 1, 0, OPEN, 5000, inp_when::pipe, "Kui_dia", "杭寸法「外径 (mm)」"},
    {66, 0, 1, -30, CLOSED, 30, inp_when::always, "Kui_angle", "杭寸法「傾斜角 (度)」"},
    {67, 0, 1, 0, OPEN, NONE, inp_when::always, "Kui_push_h", "杭寸法「押込み有効厚 (m)」"},
    {68, 0, 1, 0, OPEN, NONE, inp_when::always, "Kui_pull_h", "杭寸法「引抜き有効厚 (m)」"},
    {69, 0, 1, 0, OPEN, NONE, inp_when::pipe, "Kui_t1", "杭寸法「厚さ １ (mm)」"},
    {70, 0, 1, 0, CLOSED, NONE, inp_when::always, "Kui_t2", "杭寸法「厚さ ２ (mm)」"},
    {71, 0, 1, 0, CLOSED, NONE, inp_when::always, "Kui_tchange", "杭寸法「継手位置 (m)」"},
    {72, 0, 1, 0, CLOSED, 1, inp_when::always, "Kui_push_rebar", "杭寸法「押込み時鉄筋比」"},
    {73, 0, 1, 0, CLOSED, 1, inp_when::always, "Kui_pull_rebar", "杭寸法「引抜き時鉄筋比」"},
    {75, 0, 1, 0, CLOSED, NONE, inp_when::always, "Hsec_h", "杭寸法「Ｈ形鋼の高さ H (mm)」"},
    {76, 0, 1, 0, CLOSED, NONE, inp_when::always, "Hsec_b", "杭寸法「Ｈ形鋼の幅 B (mm)」"},
    {77, 0, 1, 0, CLOSED, NONE, inp_when::always, "Hsec_tw", "杭寸法「Ｈ形鋼のウェブ厚 t1 (mm)」"},
    {78, 0, 1, 0, CLOSED, NONE, inp_when::always, "Hsec_tf", "杭寸法「Ｈ形鋼のフランジ厚 t2 (mm)」"},
    {86, 0, 1, 0, CLOSED, 300, inp_when::always, "Drv_n1", "打設条件「N1：杭先端位置でのN値」"},
    {86, PART_SECOND, 1, 0, CLOSED, 300, inp_when::always, "Drv_n2",
     "打設条件「N2：杭先端から上方へ杭径の４倍までの範囲における平均N値」"},
    {86, PART_SECOND, 2, 0, CLOSED, 1, inp_when::always, "Drv_alpha", "打設条件「α：閉塞率」"},
    // The ultimate tip bearing of the road-bridge design rules is
    // proportional to the tip treatment's values.
    {87, PART_TIP_VALUE, 1, 0, OPEN, NONE, inp_when::always, "Drv_a", "打設条件「中堀り鋼管（道路橋示方書）の先端地盤の値」"},
    // The ultimate tip bearing of the fishing-port guide is proportional to both.
    {88, 0, 1, 0, OPEN, 1, inp_when::always, "Drv_eta", "打設条件「η：開端くいの閉塞効力」"},
    {88, PART_SECOND, 1, 0, OPEN, 300, inp_when::always, "Drv_nres", "打設条件「N：先端抵抗N値」"},
    {89, 0, 1, 0, CLOSED, 8, inp_when::always, "Kh_alpha", "基本条件－条件その２「地盤反力係数の推定に用いる係数α」(N値→kh値)"},
    {89, 0, 2, 0, CLOSED, 8, inp_when::always, "Kh_alpha", "基本条件－条件その２「地盤反力係数の推定に用いる係数α」(E0値→kh値)"},
    {89, 0, 4, 0, CLOSED, NONE, inp_when::always, "Cs_value1", "土質条件「C型地盤 ・Ｓ型地盤（直接入力）」"},
    {89, 0, 5, 0, CLOSED, NONE, inp_when::always, "Cs_value2", "土質条件「C型地盤 ・Ｓ型地盤（平均N値より計算）」"},
    {89, 0, 6, 0, CLOSED, NONE, inp_when::always, "Cs_value3", "土質条件「C型地盤 ・Ｓ型地盤（N値の増加率より計算）」"},
    {91, 0, 2, 0, CLOSED, NONE, inp_when::always, "Doso_c0", "土質条件「粘着力Co」"},
    {91, 0, 3, 0, CLOSED, NONE, inp_when::always, "Doso_k", "土質条件「粘着勾配K」"},
    {91, 0, 6, 0, CLOSED, 300, inp_when::always, "Doso_nval", "土質条件「N値(回)」"},
    {91, 0, 7, 0, CLOSED, NONE, inp_when::always, "Doso_kh", "土質条件「地盤反力係数 Kh」または「変形係数 E0」"},
    {94, 0, 1, 0, CLOSED, 2, inp_when::always, "Goda_lambda1", "波条件「波圧の補正係数 λ1」"},
    {94, 0, 2, 0, CLOSED, 2, inp_when::always, "Goda_lambda2", "波条件「波圧の補正係数 λ2」"},
    {96, 0, 1, 0, CLOSED, 10, inp_when::always, "Gm_concrete", "基本条件－条件その３「材料係数 γm（コンクリート）」(終局限界)"},
    {96, 0, 2, 0, CLOSED, 10, inp_when::always, "Gm_concrete", "基本条件－条件その３「材料係数 γm（コンクリート）」(使用限界)"},
    {96, 0, 3, 0, CLOSED, 10, inp_when::always, "Gm_concrete", "基本条件－条件その３「材料係数 γm（コンクリート）」(疲労限界)"},
    {97, 0, 1, 0, CLOSED, 10, inp_when::always, "Gm_rebar", "基本条件－条件その３「材料係数 γm（鉄筋）」(終局限界)"},
    {97, 0, 2, 0, CLOSED, 10, inp_when::always, "Gm_rebar", "基本条件－条件その３「材料係数 γm（鉄筋）」(使用限界)"},
    {97, 0, 3, 0, CLOSED, 10, inp_when::always, "Gm_rebar", "基本条件－条件その３「材料係数 γm（鉄筋）」(疲労限界)"},
    {110, 0, 1, 0, CLOSED, NONE, inp_when::always, "CW_rebar_fyk", "カーテン版「鉄筋の引張降伏強度(N/mm2)」"},
    {110, 0, 2, 0, CLOSED, NONE, inp_when::always, "CW_rebar_fuk", "カーテン版「鉄筋の引張強度(N/mm2)」"},
    {112, 0, 1, 0, CLOSED, 2, inp_when::always, "Hg_lambda1", "カーテン版－波条件〔限界状態用〕「波圧の補正係数〔共通項目〕 λ1」"},
    {112, 0, 2, 0, CLOSED, 2, inp_when::always, "Hg_lambda2", "カーテン版－波条件〔限界状態用〕「波圧の補正係数〔共通項目〕 λ2」"},
    {114, 0, 1, 0, CLOSED, 30, inp_when::always, "Hg_h", "カーテン版－波条件〔限界状態用〕「波条件〔疲労限界用〕の波高HD(m)」"},
    {114, 0, 2, 0, CLOSED, 30, inp_when::always, "Hg_h13", "カーテン版－波条件〔限界状態用〕「波条件〔疲労限界用〕の有義波高H1/3(m)」"},
    {114, 0, 5, 0, CLOSED, 30, inp_when::always, "Hg_t", "カーテン版－波条件〔限界状態用〕「波条件〔疲労限界用〕の周期Ｔ(s)」"},
    {114, 0, 6, 0, CLOSED, NONE, inp_when::always, "Hg_l", "カーテン版－波条件〔限界状態用〕「波条件〔疲労限界用〕の波長Ｌ(m)」"},
    {114, 0, 7, 0, CLOSED, 90, inp_when::always, "Hg_angle", "カーテン版－波条件〔限界状態用〕「波条件〔疲労限界用〕の入射角β (度)」"},
    {114, 0, 9, 0, CLOSED, 1e10, inp_when::always, "Hg_count", "カーテン版－波条件〔限界状態用〕「波条件〔疲労限界用〕の発生回数 (回)」"},
    {115, 0, 1, 0, CLOSED, 30, inp_when::always, "Sg_h", "カーテン版－波条件〔限界状態用〕「波条件〔使用限界用〕の波高HD(m)」"},
    {115, 0, 2, 0, CLOSED, 30, inp_when::always, "Sg_h13", "カーテン版－波条件〔限界状態用〕「波条件〔使用限界用〕の有義波高H1/3(m)」"},
    {115, 0, 5, 0, CLOSED, 30, inp_when::always, "Sg_t", "カーテン版－波条件〔限界状態用〕「波条件〔使用限界用〕の周期Ｔ(s)」"},
    {115, 0, 6, 0, CLOSED, NONE, inp_when::always, "Sg_l", "カーテン版－波条件〔限界状態用〕「波条件〔使用限界用〕の波長Ｌ(m)」"},
    {115, 0, 7, 0, CLOSED, 90, inp_when::always, "Sg_angle", "カーテン版－波条件〔限界状態用〕「波条件〔使用限界用〕の入射角β (度)」"},
    {116, 0, 1, 0, CLOSED, NONE, inp_when::always, "X_divisor", "基本条件－条件その２「式 [ qu(N/mm2)=N/X ] の分母の値（X）」"},
    {119, 0, 1, 0, CLOSED, 10, inp_when::always, "Gcl", "基本条件－条件その３「設計値のばらつきを考慮した安全係数 γcl」"},
    {120, 0, 1, 0, CLOSED, NONE, inp_when::always, "Cl_clim", "カーテン版－波条件〔限界状態用〕「塩化物イオン濃度の検討 Clim」"},
    {121, 0, 1, 0, CLOSED, NONE, inp_when::always, "Cl_co", "カーテン版－波条件〔限界状態用〕「塩化物イオン濃度の検討 Co」"},
    {122, 0, 1, 0, CLOSED, NONE, inp_when::always, "Cl_dk", "カーテン版－波条件〔限界状態用〕「塩化物イオン濃度の検討 Dk」"},
    {123, 0, 1, 0, CLOSED, NONE, inp_when::always, "Cl_do", "カーテン版－波条件〔限界状態用〕「塩化物イオン濃度の検討 Do」"},
};

// The limit-state factor lines 98 to 106, four cells each, and the
// pile-head checks' member factors (second value of lines 106 to 109).
const char* const CELL_WORDS[] = {
    "基本条件－条件その３「荷重係数 γf（自重）」",       "基本条件－条件その３「荷重係数 γf（波圧）」",
    "基本条件－条件その３「荷重係数 γf（地震力）」",     "基本条件－条件その３「荷重係数 γf（その他外力波圧作用時）」",
    "基本条件－条件その３「荷重係数 γf（その他外力地震時）」", "基本条件－条件その３「部材係数 γb（曲げ･軸方向耐力）」",
    "基本条件－条件その３「部材係数 γb（せん断耐力）」", "基本条件－条件その３「構造物係数 γi」"};
const char* const CELL_FIELDS[] = {"Gf_self", "Gf_wave",  "Gf_quake", "Gf_gai_wave",
                                   "Gf_gai_quake", "Gb_bend", "Gb_shear", "Gi_struct"};

struct full_table {
    inp_range rows[sizeof TABLE / sizeof TABLE[0] + 8 * 4 + 4];
    int n = 0;
    full_table() {
        for (const inp_range& r : TABLE) rows[n++] = r;
        for (int line = 0; line < 8; ++line) {
            for (int f = 1; f <= 4; ++f) {
                rows[n++] = {98 + line, 0, f, 0, CLOSED, 10, inp_when::always, CELL_FIELDS[line], CELL_WORDS[line]};
            }
        }
        for (int k = 0; k < 4; ++k) {
            rows[n++] = {106 + k, 0, 2, 0, CLOSED, 10, inp_when::always, "Head_gb",
                         "基本条件－条件その３「杭頭部の結合計算の部材係数γb」"};
        }
    }
};

const full_table& table() {
    static const full_table t;
    return t;
}

void shown(double v, char* out, int size) {
    std::snprintf(out, static_cast<size_t>(size), "%.3f", v);
    char* dot = std::strchr(out, '.');
    if (dot == nullptr) return;
    char* end = out + std::strlen(out) - 1;
    while (end > dot && *end == '0') *end-- = '\0';
    if (end == dot) *end = '\0';
}

}  // namespace

const inp_range* inp_range_of(int seq, int part, int fld) {
    const full_table& t = table();
    for (int i = 0; i < t.n; ++i) {
        const inp_range& r = t.rows[i];
        if (r.seq == seq && r.part == part && r.fld == fld) return &r;
    }
    return nullptr;
}

const inp_range* inp_ranges(int* count) {
    *count = table().n;
    return table().rows;
}

bool inp_in_range(const inp_range& r, double v) {
    if (r.lo_open ? !(v > r.lo) : !(v >= r.lo)) return false;
    return v <= r.hi;
}

void inp_range_words(const inp_range& r, char* out, int size) {
    char lo[32], hi[32];
    shown(r.lo, lo, sizeof lo);
    shown(r.hi, hi, sizeof hi);
    if (std::isinf(r.hi)) {
        std::snprintf(out, static_cast<size_t>(size), "%s %s", lo, r.lo_open ? "より大きい" : "以上");
    } else {
        std::snprintf(out, static_cast<size_t>(size), "%s %s %s 以下", lo, r.lo_open ? "より大きく" : "以上", hi);
    }
}
