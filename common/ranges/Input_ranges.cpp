#include "Input_ranges.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "Record_room.h"

namespace Input_ranges {
namespace {

constexpr double None = std::numeric_limits<double>::infinity();
constexpr bool Open = true;     // the lower bound itself is refused
constexpr bool Closed = false;  // the lower bound itself is allowed
constexpr bool Own = true;      // refused by a check of its own in the front end
constexpr bool Zero_default = true;  // 0 is read as the field's default

// Where the bounds come from, named once.
constexpr const char* Src_level =
    "標高：基準面から ±100 m 以内（杭式防波堤の設置水深。欄 8 桁で前に空白を残す -99.999～99.999）";
constexpr const char* Src_wave_h = "波高：負の波高はない。設計波高は 30 m 以下（我が国の設計波の最大級を十分に超える）";
constexpr const char* Src_wave_h_used = "波圧式は検討潮位の波高で割る（Hmax > 0）";
constexpr const char* Src_period = "周期：負の周期はない。風波・うねりの周期は 30 s 以下";
constexpr const char* Src_angle = "入射角β：防波堤法線の直角方向からの角度 0～90 度（cosβ を用いる）";
constexpr const char* Src_lambda = "合田式の補正係数 λ1・λ2：負はない。2 以下（直立壁で 1.0、0 は 1.0 として扱う。圧力を 2 倍にする補正はない）";
constexpr const char* Src_force = "その他外力：向きは符号で表す。絶対値 100000 kN/m 以下（設計波 30 m の波圧 2.5 ρ0gH が高さ 100 m に働く力 76000 kN/m を超える）";
// The direct loads' pressures are bounded by their field of the calculation
// input (10 places, a blank kept before the value): what the front end has
// always refused as not fitting, named so that tqrcal's reader, which reads
// blank-separated values, holds them to the same bound.
constexpr double Load_lo = -9999.999;  // kN/m2, "-9999.999" and its blank
constexpr double Load_hi = 99999.999;  // kN/m2, "99999.999" and its blank
constexpr const char* Src_load = "直接入力荷重：向きは符号で表す。計算データの欄 10 桁で前に空白を残す -9999.999～99999.999 kN/m2";
constexpr const char* Src_position = "座標・位置：どちら向きもありうる。±200 m 以内（標高は ±100 m、断面の寸法は 200 m 以下）";
constexpr const char* Src_kh_factor = "震度の係数：負はない。地域別震度・地盤種別係数・重要度係数は 2 以下";
constexpr const char* Src_kh = "設計震度：0 以上 1 以下（重力加速度を超える震度の設計はない）";
constexpr const char* Src_rate = "腐食速度：負の腐食はない（上限は腐食後の杭の厚みの検討で決まる）";
constexpr const char* Src_cp_rate = "電気防食率は割合：0～1（1 で防食期間中の腐食なし）";
constexpr const char* Src_years = "年数：負の年数はない";
constexpr const char* Src_gamma = "単位体積重量：自重・浮力の計算に 0 より大きい値が要る。100 kN/m3 以下（鋼 77）";
constexpr const char* Src_dimension = "寸法・長さ：負の長さはない。200 m 以下（標高は ±100 m の範囲にあり、断面の寸法はその幅を超えない）";
constexpr double Max_length = 200;  // m
constexpr const char* Src_wall = "板厚：負の厚さはない。2500 mm 以下（杭径 5000 mm の半分）";
constexpr const char* Src_hsec = "Ｈ形鋼の寸法：負の寸法はない。5000 mm 以下（杭径と同じ製作範囲）";
constexpr const char* Src_rebar_mm = "配筋ピッチ・かぶり厚：負はない。1000 mm 以下（鉄筋の間隔・かぶりが 1 m を超えるカーテン版はない）";
constexpr const char* Src_rebar_strength = "鉄筋の強度・許容応力度：負はない。2000 N/mm2 以下（PC 鋼より線の引張強度 1860 N/mm2 を超える鉄筋はない）";
constexpr const char* Src_cohesion = "粘着力Co：負はない。10000 kN/m2 以下（軟岩の一軸圧縮強さ 20 N/mm2 の半分）";
constexpr const char* Src_cohesion_k = "粘着勾配K：負はない。10000 kN/m3 以下（1 m で粘着力の上限に達する増え方）";
constexpr const char* Src_e0 = "変形係数 E0：負はない。840000 kN/m2 以下（道路橋示方書 E0 = 2800 N の Ｎ値 300 の値）";
constexpr const char* Src_kh_soil = "地盤反力係数 Kh：負はない。22400000 kN/m3 以下（kH0 = α E0 / 0.3 の α 8、E0 840000 kN/m2 の値）";
constexpr const char* Src_wave_len = "波長：負の長さはない。1500 m 以下（周期 30 s の深海波の波長 1.56 T^2 = 1404 m を超える）";
constexpr const char* Src_dimension_used = "断面・重量の計算は 0 より大きい寸法で割る・掛ける";
constexpr const char* Src_rebar = "配筋ピッチ・かぶり厚：鉄筋量と有効高さの計算に 0 より大きい値が要る";
// The allowable stresses of concrete are tabled from f'ck 18 to 40 N/mm2:
// the pile-head punching shear of the superstructure (allowable-stress
// design) within that table, the curtain plate's bending and shear from 18.
constexpr double Fck_table_lo = 18.0;  // N/mm2
constexpr double Fck_table_hi = 40.0;  // N/mm2
constexpr const char* Src_fck_head =
    "上部工コンクリートの設計基準強度：許容応力度法の杭頭部の押抜きせん断の許容応力度が f'ck 18～40 N/mm2 で与えられる範囲";
constexpr const char* Src_fck_plate =
    "カーテン版コンクリートの設計基準強度：許容応力度法の曲げ圧縮・せん断の許容応力度が f'ck 18 N/mm2 から与えられる";
// The lowest yield point of the bars for reinforced concrete (JIS G 3112,
// SR235): the limit-state plate divides by the design yield strength fyk/gs,
// which a strength of a few N/mm2 rounds to 0.
constexpr double Fyk_lowest_grade = 235.0;  // N/mm2
constexpr const char* Src_fyk =
    "鉄筋の引張降伏強度 fyk：JIS G 3112 の最も低い種類 SR235 の降伏点 235 N/mm2 以上（設計降伏強度 fyd = fyk/γs で割る）";
// The limit-state checks of the concrete (the pile-head punching shear of
// the superstructure, the curtain plate's bending, shear, cracking and
// fatigue) take the concrete standard's design formulas, given for normal
// concrete of f'ck up to 80 N/mm2; below 18 N/mm2 there is no reinforced
// concrete (the allowable-stress tables start there too). A strength of a
// few hundredths made the punching-shear capacity 0 and the plate's stress
// infinite.
constexpr double Fck_lsd_hi = 80.0;  // N/mm2
constexpr const char* Src_fck_lsd =
    "限界状態設計のコンクリートの設計基準強度：コンクリート標準示方書の設計式が与えられる普通コンクリートの f'ck 18～80 N/mm2";
constexpr const char* Src_plate_room =
    "限界状態設計のカーテン版の厚さ ａ：幅 1000 mm の版の断面係数 b a^2/6 が結果ファイルの数値の範囲（1e12 mm3 以下）に収まる 77.459 m 以下";
constexpr const char* Src_strength = "強度・許容応力度：0 より大きい。コンクリートの設計基準強度は 100 N/mm2 以下";
constexpr const char* Src_percent = "低減率（%）：0～100";
constexpr const char* Src_section_factor = "断面諸元の低減率（%）：100 以下。0 は既定値 100 として読む（断面を 0 にする低減はない）";
constexpr const char* Src_joint_reduce = "継手位置の許容応力度の低減率（%）：継手のある杭では 0 より大きく 100 以下（0 % は継手位置の許容応力度を 0 にする）";
constexpr const char* Src_pile_len = "杭長：200 m 以下（鋼管杭の製作・施工の範囲）";
constexpr const char* Src_diameter = "杭径：5000 mm 以下（鋼管杭・鋼管矢板の製作範囲）";
constexpr const char* Src_batter = "傾斜角：±30 度以内（斜杭の水平地盤反力係数の補正が与えられる範囲）";
constexpr const char* Src_ratio = "比率：0～1（鉄筋比・閉塞率・閉塞効力は割合）";
constexpr const char* Src_punching = "限界状態設計の押抜きせん断耐力は鉄筋比に比例する：照査するとき 0 より大きい";
constexpr const char* Src_tip = "漁港の中堀り鋼管の極限支持力は閉塞効力と先端抵抗Ｎ値に比例する：0 より大きい";
constexpr const char* Src_closure = "打込み鋼管杭の先端の極限支持力は閉塞率αを掛けた先端面積で受ける：0 より大きい（0 は先端支持力を消す）";
constexpr const char* Src_tip_road = "道路橋示方書の中堀り鋼管の極限支持力は先端処理の値（換算根入れ・Ｎ値・qu）に比例する：0 より大きい";
constexpr const char* Src_n_value = "Ｎ値：負はない。300 以下（標準貫入試験の打撃回数。50 回で貫入量 5 cm の換算Ｎ値が 300）";
constexpr const char* Src_soil = "地盤定数：負はない（粘着力・その勾配・地盤反力係数・変形係数）";
constexpr const char* Src_kh_alpha = "地盤反力係数の推定に用いる係数α：0～8（道路橋示方書の α は 1,2,4,8。0 は既定値）";
constexpr const char* Src_cs = "Ｃ型・Ｓ型地盤の係数：負はない。用いる係数は 0 より大きい";
// The ground coefficient of the C-type and S-type methods follows from the N
// value (N 0 to 300): a coefficient given directly lies within what N 300
// gives (kkn_kcs at N = 300, rounded as it rounds).
constexpr double Cs_c_at_n300 = 16312.7;
constexpr double Cs_s_at_n300 = 25047.1;
// The lowest points of the coefficient lines, N 1 on the C-type line and N
// 0.5 on the S-type line: the methods scale a standard pile by the ratio
// k B / 1000 to three decimals, which a coefficient far below these rounds
// to 0 (the run stopped on "地盤係数が 0 です").
constexpr double Cs_c_at_n1 = 520.0;
constexpr double Cs_s_at_n05 = 550.0;
constexpr const char* Src_cs_c_lo = "Ｃ型地盤の係数 kc：Ｎ値 1 の kc（520 kN/m2.5）以上、Ｎ値 300 の kc（16312.7 kN/m2.5）以下（係数の直線の範囲）";
constexpr const char* Src_cs_s_lo = "Ｓ型地盤の係数 ks：Ｎ値 0.5 の ks（550 kN/m3.5）以上、Ｎ値 300 の ks（25047.1 kN/m3.5）以下（係数の直線の範囲）";
constexpr const char* Src_cs_c = "Ｃ型地盤の係数 kc：Ｎ値 300 の kc（16312.7 kN/m2.5）以下。kc は Ｎ値 1 で 520、Ｎ値 100 で 8400 を通る両対数の直線";
constexpr const char* Src_cs_s = "Ｓ型地盤の係数 ks：Ｎ値 300 の ks（25047.1 kN/m3.5）以下。ks は Ｎ値 0.5 で 550、Ｎ値 100 で 13000 を通る両対数の直線";
constexpr const char* Src_cs_n = "Ｃ型・Ｓ型地盤の係数を求めるＮ値とその増加率：負はない。300 以下（標準貫入試験のＮ値の範囲）";
constexpr const char* Src_factor = "安全係数・材料係数・荷重係数：負はない。10 以下";
constexpr const char* Src_strength_factor = "材料係数・部材係数：限界状態設計の設計強度・設計耐力はこの係数で割る（0 より大きい）";
constexpr const char* Src_load_factor = "荷重係数 γf：限界状態設計では 0 より大きい（0 は荷重を消し、照査を通してしまう）";
constexpr const char* Src_gi = "構造物係数 γi：限界状態設計では 1.0 以上（構造物の重要度に応じて 1.0～1.2 とする。1.0 未満は応答値を小さくする）";
constexpr const char* Src_fuk = "鉄筋の引張強度 fuk：限界状態設計のカーテン版では 0 より大きい（疲労強度は fuk に比例する）";
constexpr const char* Src_count = "回数：負の回数はない。10^10 回以下（周期 3 s の波が 100 年間に寄せる回数 1.05×10^9 回を超える）";
constexpr const char* Src_chloride = "塩化物イオンの濃度・拡散係数：負はない";
constexpr const char* Src_embed_x = "根入れ長の検討の X：負はない。0 は既定値 3.0、2.0 として読む";
// The embedment rules (l >= X / beta, or the sum of beta L against X) hold
// a pile long enough to act as semi-infinite (Chang): beta l of about 3, the
// value the port standard and the program's default take.
constexpr double Embed_x_min = 3.0;
constexpr const char* Src_embed_x0 =
    "根入れ長計算の X：3.0 以上（根入れ長の規定は杭を半無限長として扱える βl ≒ 3 から導かれる。0 は既定値 3.0 として読む）";
// The section-change rule (the joint at l >= X / beta below the ground)
// keeps the change below the depth 1/beta over which the pile's beta is
// found from the embedded section: an X below 1 would put the thinner wall
// inside it (the program's default is 2.0).
constexpr double Embed_x1_min = 1.0;
constexpr const char* Src_embed_x1 =
    "継手位置計算の X：1.0 以上（β は地表面から 1/β の区間の断面で求めるので、断面変化位置はそれより深く置く。0 は既定値 2.0 として読む）";
// The largest allowable head displacement the program's defaults name (5 cm
// under waves, 10 cm in an earthquake); no standard allows more.
constexpr double Head_disp_max = 10.0;  // cm
constexpr const char* Src_disp =
    "許容変位量：負はない。10 cm 以下（既定値の波圧作用時 5 cm・異常時 10 cm の大きい方。これを超える許容変位量を定める基準はない）";
constexpr const char* Src_kh_factor_used =
    "地域別震度・地盤種別係数・重要度係数：地震時を検討するとき 0 より大きい（0 は設計震度を 0 にして地震時のケースを消す。地震時の検討は検討ケースで選ぶ）";
constexpr const char* Src_kh_used =
    "設計震度（直接入力）：地震時を検討するとき 0 より大きい（0 は地震時のケースを消す。地震時の検討は検討ケースで選ぶ）";
constexpr const char* Src_divisor = "qu = N / X の X：負はない（使うときは 0 より大きい）";

const std::vector<Field_range> Table = {
    // Levels (elevations, m).
    {"Level", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Tide_level", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Wave_hb_ground", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Fsk_top", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Jbk_y", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Doso_elev", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Doso_cref", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Hg_tide", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Hg_hb_ground", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"Sg_hb_ground", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"GPow_x1", -99.999, Closed, 99.999, Range_when::always, Src_level},
    {"GPow_x2", -99.999, Closed, 99.999, Range_when::always, Src_level},
    // Waves.
    {"Wave_h13", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Wave_h", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Wave_h", 0, Open, None, Range_when::studied_tide, Src_wave_h_used},
    {"Wave_t", 0, Closed, 30, Range_when::always, Src_period},
    {"Wave_l", 0, Closed, 1500, Range_when::always, Src_wave_len},
    {"Wave_angle", 0, Closed, 90, Range_when::always, Src_angle},
    {"Goda_lambda1", 0, Closed, 2, Range_when::always, Src_lambda},
    {"Goda_lambda2", 0, Closed, 2, Range_when::always, Src_lambda},
    {"Hg_lambda1", 0, Closed, 2, Range_when::always, Src_lambda},
    {"Hg_lambda2", 0, Closed, 2, Range_when::always, Src_lambda},
    {"Hg_h", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Hg_h13", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Hg_t", 0, Closed, 30, Range_when::always, Src_period},
    {"Hg_l", 0, Closed, 1500, Range_when::always, Src_wave_len},
    {"Hg_angle", 0, Closed, 90, Range_when::always, Src_angle},
    {"Hg_count", 0, Closed, 1e10, Range_when::always, Src_count},
    {"Sg_h", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Sg_h13", 0, Closed, 30, Range_when::always, Src_wave_h},
    {"Sg_t", 0, Closed, 30, Range_when::always, Src_period},
    {"Sg_l", 0, Closed, 1500, Range_when::always, Src_wave_len},
    {"Sg_angle", 0, Closed, 90, Range_when::always, Src_angle},
    // Other external forces and direct loads: signed, the direct loads bounded by their field.
    {"Gai_v", -100000, Closed, 100000, Range_when::always, Src_force},
    {"Gai_h", -100000, Closed, 100000, Range_when::always, Src_force},
    {"Gai_x", -Max_length, Closed, Max_length, Range_when::always, Src_position},
    {"Gai_y", -Max_length, Closed, Max_length, Range_when::always, Src_position},
    {"GPow_q1", Load_lo, Closed, Load_hi, Range_when::always, Src_load},
    {"GPow_q2", Load_lo, Closed, Load_hi, Range_when::always, Src_load},
    // Seismic coefficient.
    {"Kh_factor", 0, Closed, 2, Range_when::always, Src_kh_factor},
    {"Kh_factor(0)", 0, Open, 2, Range_when::quake_factors, Src_kh_factor_used},
    {"Kh_factor(1)", 0, Open, 2, Range_when::quake_factors, Src_kh_factor_used},
    {"Kh_factor(2)", 0, Open, 2, Range_when::quake_factors, Src_kh_factor_used},
    {"Kh_value", 0, Closed, 1, Range_when::always, Src_kh},
    {"Kh_value", 0, Open, 1, Range_when::quake_direct, Src_kh_used},
    // Corrosion.
    {"Fsk_rate", 0, Closed, None, Range_when::always, Src_rate},
    {"Cp_rate", 0, Closed, 1, Range_when::always, Src_cp_rate},
    {"Cp_years", 0, Closed, None, Range_when::always, Src_years},
    {"Service_life", 0, Closed, None, Range_when::always, Src_years},
    // Superstructure.
    {"Jbk_x", -Max_length, Closed, Max_length, Range_when::always, Src_position},
    {"Jbk_gamma", 0, Open, 100, Range_when::always, Src_gamma},
    // Curtain plate.
    {"CW_overhang", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"CW_overhang", 0, Open, None, Range_when::overhang_given, Src_dimension_used},
    {"CW_dim", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"CW_gamma", 0, Closed, 100, Range_when::always, Src_gamma},
    {"CW_gamma", 0, Open, 100, Range_when::curtain, Src_gamma},
    {"CW_pitch", 0, Closed, 1000, Range_when::always, Src_rebar_mm},
    {"CW_cover", 0, Closed, 1000, Range_when::always, Src_rebar_mm},
    {"CW_pitch(0)", 0, Open, None, Range_when::curtain, Src_rebar},
    {"CW_cover(0)", 0, Open, None, Range_when::curtain, Src_rebar},
    {"CW_pitch(1)", 0, Open, None, Range_when::curtain_both_sides, Src_rebar},
    {"CW_cover(1)", 0, Open, None, Range_when::curtain_both_sides, Src_rebar},
    {"CW_rebar_sa", 0, Closed, 2000, Range_when::always, Src_rebar_strength},
    {"CW_rebar_sa", 0, Open, None, Range_when::curtain_asd, Src_strength},
    {"CW_rebar_fyk", 0, Closed, 2000, Range_when::always, Src_rebar_strength},
    {"CW_rebar_fyk", Fyk_lowest_grade, Closed, None, Range_when::curtain_lsd, Src_fyk},
    {"CW_rebar_fuk", 0, Closed, 2000, Range_when::always, Src_rebar_strength},
    {"CW_rebar_fuk", 0, Open, None, Range_when::curtain_lsd, Src_fuk},
    {"CW_pile_dist", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"Concrete_fck", 0, Closed, 100, Range_when::always, Src_strength},
    {"Concrete_fck(0)", 0, Open, 100, Range_when::always, Src_strength},
    {"Concrete_fck(1)", 0, Open, 100, Range_when::curtain, Src_strength},
    {"Concrete_fck(0)", Fck_table_lo, Closed, Fck_table_hi, Range_when::asd, Src_fck_head},
    {"Concrete_fck(1)", Fck_table_lo, Closed, 100, Range_when::curtain_asd, Src_fck_plate},
    {"Concrete_fck(0)", Fck_table_lo, Closed, Fck_lsd_hi, Range_when::lsd, Src_fck_lsd},
    {"Concrete_fck(1)", Fck_table_lo, Closed, Fck_lsd_hi, Range_when::curtain_lsd, Src_fck_lsd},
    {"CW_dim(0)", 0, Closed, Plate_thickness_room(), Range_when::curtain_lsd, Src_plate_room},
    // Piles.
    {"Pile_pitch", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"Pile_pitch", 0, Open, Max_length, Range_when::always, Src_dimension_used, Own},
    {"Joint_reduce", 0, Closed, 100, Range_when::always, Src_percent},
    {"Joint_reduce", 0, Open, 100, Range_when::joint_present, Src_joint_reduce},
    {"Head_disp", 0, Closed, Head_disp_max, Range_when::always, Src_disp},
    {"Embed_x", 0, Closed, None, Range_when::always, Src_embed_x},
    {"Embed_x(0)", Embed_x_min, Closed, None, Range_when::always, Src_embed_x0, false, Zero_default},
    {"Embed_x(1)", Embed_x1_min, Closed, None, Range_when::always, Src_embed_x1, false, Zero_default},
    {"Kui_reduce1", 0, Closed, 100, Range_when::always, Src_section_factor},
    {"Kui_reduce2", 0, Closed, 100, Range_when::always, Src_section_factor},
    {"Kui_pos", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"Kui_joint_pitch", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"Kui_joint_pitch", 0, Open, None, Range_when::joint_given, Src_dimension_used},
    {"Kui_len", 0, Closed, 200, Range_when::always, Src_pile_len},
    {"Kui_len", 0, Open, 200, Range_when::always, Src_dimension_used, Own},
    {"Kui_embed", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"Kui_embed", 0, Open, Max_length, Range_when::always, Src_dimension_used, Own},
    {"Kui_dia", 0, Closed, 5000, Range_when::always, Src_diameter},
    {"Kui_dia", 0, Open, 5000, Range_when::pipe_pile, Src_dimension_used, Own},
    {"Kui_angle", -30, Closed, 30, Range_when::always, Src_batter},
    {"Kui_push_h", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"Kui_pull_h", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"Kui_push_h", 0, Open, Max_length, Range_when::always, Src_dimension_used, Own},
    {"Kui_pull_h", 0, Open, Max_length, Range_when::always, Src_dimension_used, Own},
    {"Kui_t1", 0, Closed, 2500, Range_when::always, Src_wall},
    {"Kui_t1", 0, Open, 2500, Range_when::pipe_pile, Src_dimension_used, Own},
    {"Kui_t2", 0, Closed, 2500, Range_when::always, Src_wall},
    {"Kui_tchange", 0, Closed, Max_length, Range_when::always, Src_dimension},
    {"Kui_push_rebar", 0, Closed, 1, Range_when::always, Src_ratio},
    {"Kui_pull_rebar", 0, Closed, 1, Range_when::always, Src_ratio},
    {"Kui_push_rebar", 0, Open, 1, Range_when::lsd_punching, Src_punching},
    {"Kui_pull_rebar", 0, Open, 1, Range_when::lsd_punching, Src_punching},
    {"Hsec_h", 0, Closed, 5000, Range_when::always, Src_hsec},
    {"Hsec_b", 0, Closed, 5000, Range_when::always, Src_hsec},
    {"Hsec_tw", 0, Closed, 2500, Range_when::always, Src_wall},
    {"Hsec_tf", 0, Closed, 2500, Range_when::always, Src_wall},
    {"Hsec_h", 0, Open, 5000, Range_when::h_pile, Src_dimension_used, Own},
    {"Hsec_b", 0, Open, 5000, Range_when::h_pile, Src_dimension_used, Own},
    {"Hsec_tw", 0, Open, 2500, Range_when::h_pile, Src_dimension_used, Own},
    {"Hsec_tf", 0, Open, 2500, Range_when::h_pile, Src_dimension_used, Own},
    // Installation: tip data.
    {"Drv_n1", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_n2", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_alpha", 0, Closed, 1, Range_when::always, Src_ratio},
    {"Drv_a", 0, Closed, None, Range_when::always, Src_dimension},
    {"Drv_nmean", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_ntip2", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_ntip3", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_qu", 0, Closed, None, Range_when::always, Src_soil},
    {"Drv_eta", 0, Closed, 1, Range_when::always, Src_ratio},
    {"Drv_nres", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Drv_a", 0, Open, None, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_nmean", 0, Open, 300, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_ntip2", 0, Open, 300, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_ntip3", 0, Open, 300, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_qu", 0, Open, None, Range_when::road_bridge_tip, Src_tip_road},
    {"Drv_alpha", 0, Open, 1, Range_when::driven_tip, Src_closure},
    {"Drv_eta", 0, Open, 1, Range_when::fishing_port_tip, Src_tip},
    {"Drv_nres", 0, Open, 300, Range_when::fishing_port_tip, Src_tip},
    // Soil.
    {"Kh_alpha", 0, Closed, 8, Range_when::always, Src_kh_alpha},
    {"Cs_value1", 0, Closed, Cs_s_at_n300, Range_when::always, Src_cs_s},
    {"Cs_value1", 0, Closed, Cs_c_at_n300, Range_when::cs_c_direct, Src_cs_c},
    {"Cs_value2", 0, Closed, 300, Range_when::always, Src_cs_n},
    {"Cs_value3", 0, Closed, 300, Range_when::always, Src_cs_n},
    {"Cs_value1", 0, Open, None, Range_when::cs_selected, Src_cs},
    {"Cs_value1", Cs_c_at_n1, Closed, Cs_c_at_n300, Range_when::cs_c_direct, Src_cs_c_lo},
    {"Cs_value1", Cs_s_at_n05, Closed, Cs_s_at_n300, Range_when::cs_s_direct, Src_cs_s_lo},
    {"Cs_value2", 0, Open, None, Range_when::cs_selected, Src_cs},
    {"Cs_value3", 0, Open, None, Range_when::cs_selected, Src_cs},
    {"Doso_c0", 0, Closed, 10000, Range_when::always, Src_cohesion},
    {"Doso_k", 0, Closed, 10000, Range_when::always, Src_cohesion_k},
    {"Doso_nval", 0, Closed, 300, Range_when::always, Src_n_value},
    {"Doso_kh", 0, Closed, 22400000, Range_when::always, Src_kh_soil},
    {"Doso_e0", 0, Closed, 840000, Range_when::always, Src_e0},
    {"X_divisor", 0, Closed, None, Range_when::always, Src_divisor},
    // Limit-state factors and chloride data.
    {"Gm_concrete", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gm_rebar", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gm_concrete", 0, Open, 10, Range_when::lsd, Src_strength_factor, Own},
    {"Gm_rebar", 0, Open, 10, Range_when::lsd, Src_strength_factor, Own},
    {"Gf_self", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_self", 0, Open, 10, Range_when::lsd, Src_load_factor},
    {"Gf_wave", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_wave", 0, Open, 10, Range_when::lsd, Src_load_factor},
    {"Gf_quake", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_quake", 0, Open, 10, Range_when::lsd, Src_load_factor},
    {"Gf_gai_wave", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_gai_wave", 0, Open, 10, Range_when::lsd, Src_load_factor},
    {"Gf_gai_quake", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gf_gai_quake", 0, Open, 10, Range_when::lsd, Src_load_factor},
    {"Gb_bend", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gb_shear", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gb_bend", 0, Open, 10, Range_when::lsd, Src_strength_factor, Own},
    {"Gb_shear", 0, Open, 10, Range_when::lsd, Src_strength_factor, Own},
    {"Gi_struct", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gi_struct", 1, Closed, 10, Range_when::lsd, Src_gi},
    {"Head_gb", 0, Closed, 10, Range_when::always, Src_factor},
    {"Gcl", 0, Closed, 10, Range_when::always, Src_factor},
    {"Cl_clim", 0, Closed, None, Range_when::always, Src_chloride},
    {"Cl_co", 0, Closed, None, Range_when::always, Src_chloride},
    {"Cl_dk", 0, Closed, None, Range_when::always, Src_chloride},
    {"Cl_do", 0, Closed, None, Range_when::always, Src_chloride},
};

// The rows of the table by the name they give: the base name or one
// element ("CW_pitch(1)").
const std::unordered_map<std::string, std::vector<const Field_range*>>& Rows_by_name() {
    static const auto rows = [] {
        std::unordered_map<std::string, std::vector<const Field_range*>> m;
        for (const Field_range& r : Table) m[r.field].push_back(&r);
        return m;
    }();
    return rows;
}

}  // namespace

const std::vector<Field_range>& Field_ranges() { return Table; }

std::vector<const Field_range*> Rows_of(const std::string& base, const std::string& element) {
    std::vector<const Field_range*> out;
    const auto& by_name = Rows_by_name();
    for (const std::string* key : {&base, &element}) {
        const auto it = by_name.find(*key);
        if (it != by_name.end()) out.insert(out.end(), it->second.begin(), it->second.end());
        if (*key == base && element == base) break;
    }
    return out;
}

bool In_range(const Field_range& r, double v) {
    if (r.zero_default && v == 0.0) return true;
    if (r.lo_open ? !(v > r.lo) : !(v >= r.lo)) return false;
    return v <= r.hi;
}

std::string Shown(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string Range_words(const Field_range& r) {
    std::string lo, hi;
    if (r.hi != None) hi = Shown(r.hi) + " 以下";
    // "0 より大きく、100 以下" but "0 より大きい" alone.
    if (r.lo != -None) lo = Shown(r.lo) + (!r.lo_open ? " 以上" : hi.empty() ? " より大きい" : " より大きく");
    if (r.zero_default) lo = "0（既定値）または " + lo;
    if (!lo.empty() && !hi.empty()) return lo + "、" + hi + "の値";
    if (lo.empty()) return hi + "の値";
    return lo + (r.lo_open ? "値" : "の値");
}

}  // namespace Input_ranges
