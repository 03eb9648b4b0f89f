// "DMV_WIN.CAL": the calculation input that the front end writes into the
// program folder at the start of every run, and from which the calculation
// (tqrcal) and the input check list (tqrchk) read the design input. The
// project document (.pxn) is the same text.
//
// This file is the one place that says what the file holds:
//   - CAL_LINES, the table of its lines: per line its data number, its
//     fields in order with the pattern and width each is written with, and
//     the label that follows them;
//   - walk_dmv_win_cal, the order of the lines and the conditions on which a
//     line or a block of lines is there (the wave formula, the pile rows, the
//     counts of zones, points, layers, waves and load cases, the driving
//     method and the tip treatment).
// The writer and both readers go through walk_dmv_win_cal, each with its own
// visitor: the writer puts every field as the table gives it, a reader takes
// the values of each line the walk names and answers the counts and switches
// from what it has read, so that a line is read as it was written.
//
// The text: CP932, CR LF. The first line is the version number; lines that
// begin with "$" are headings, which carry no data and which readers skip.
// A data line holds its fields back to back, each right-justified in its
// width (a value that fills its width would run into the field before it,
// and the writer refuses it), then its label, which holds a "$" and may
// begin at a given column. A text line is one text field written as the
// whole line. The data number (seq) names a line or a group of lines; the
// readers' messages and the range table name the fields by it.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>

namespace Dmv_win_cal {

constexpr const char* CAL_FILE = "DMV_WIN.CAL";

// One field of a data line: its name as the project record names it ("{r}"
// stands for the pile row or the load case, "{k}" for the zone, point,
// layer, wave, tide or load row of a repeated line), the pattern it is
// formatted with and its width in bytes.
struct Field {
    const char* name;
    const char* pattern;
    int width;
};

enum class Kind {
    version,   // the version number: a blank, its digits, a blank
    text,      // one text field as the whole line
    data,      // fields, then the label
    constant,  // a fixed text that stands for a value no longer asked for
};

constexpr int MAX_FIELDS = 9;

// The lines of the file, in the order of the table below.
enum class Cal : int {
    version, title, structure, pile_rows, design_code, wave_formula, wave_range, calc_method,
    level_0, level_1, level_2, level_3, level_4,
    tide_0, tide_1, tide_2, tide_3, tide_name,
    tide_case, wave_break, wave_h13, wave_h_goda, wave_h_design, wave_lsw, wave_t, wave_l, wave_angle,
    wave_back, wave_uplift, wave_hb_ground,
    gai_name_0, gai_name_1, gai_wave, gai_quake, seismic, spring,
    fsk_n, fsk_zone, cp_rate, cp_years, service_life, cw_inside_corr,
    jbk_n, jbk_point, jbk_gamma,
    cw_type, cw_dim_0, cw_dim_1, cw_dim_2, cw_dim_3, cw_dim_4, cw_dim_5, cw_dim_6, cw_gamma, cw_rebar, concrete,
    pile_pitch, pile_tip, joint_reduce, head_cut, buckling, stress_check, catalog,
    kui_grade, kui_pos, kui_len, kui_embed, kui_dia, kui_angle, kui_push_h, kui_pull_h, kui_t1, kui_t2,
    kui_tchange, kui_push_rebar, kui_pull_rebar, kui_grade2, hsec_h, hsec_b, hsec_tw, hsec_tf, hsec_dir,
    hsec_series,
    drive_method, friction_spec, drive_tech, bearing_slope, pile_weight,
    drv_n1, drv_n2, tip_method, drv_a, drv_nmean, drv_ntip2, drv_ntip3, drv_qu, drv_eta, drv_nres,
    soil_consts, doso_n, doso_cref, soil_layer,
    section_change, cw_weight_in_pile, goda_lambda, design_method, gm_concrete, gm_rebar,
    gf_self, gf_wave, gf_quake, gf_gai_wave, gf_gai_quake, gb_bend, gb_shear, gi_struct,
    head_chk_0, head_chk_1, head_chk_2, head_chk_3, rebar_fk,
    hg_tide, hg_lambda, hg_n, hg_wave, sg_wave,
    x_divisor, crack_method, chloride_check, gcl, cl_clim, cl_co, cl_dk, cl_do,
    gpow_n, gpow_case, gpow_row,
    count_
};

struct Line {
    Cal id;
    int seq;  // the data number
    Kind kind;
    int n;    // fields
    std::array<Field, MAX_FIELDS> field;
    // After the fields; of a constant line its whole text. The load-case
    // line (gpow_case) ends in its label and the case's name.
    const char* label;
    int tab;  // the 1-based column the label begins at; 0: right after the fields
};

namespace detail {
constexpr Line make(Cal id, int seq, Kind kind, std::initializer_list<Field> f, const char* label, int tab) {
    Line l{id, seq, kind, static_cast<int>(f.size()), {}, label, tab};
    int i = 0;
    for (const Field& x : f) l.field[static_cast<std::size_t>(i++)] = x;
    return l;
}
constexpr Line data(Cal id, int seq, std::initializer_list<Field> f, const char* label = "", int tab = 0) {
    return make(id, seq, Kind::data, f, label, tab);
}
constexpr Line text(Cal id, int seq, const char* name) { return make(id, seq, Kind::text, {{name, "", 0}}, "", 0); }
}  // namespace detail

// Headings the readers look for before a text line.
constexpr const char* H_TITLE = "$業務名称";
constexpr const char* H_TIDE_NAME = "$任意潮位名称";
constexpr const char* H_FORCES = "$外力";

// The lines. Reals are given with the decimals the file keeps; switches and
// counts with "0".
constexpr std::array<Line, static_cast<std::size_t>(Cal::count_)> CAL_LINES = [] {
    using namespace detail;
    using C = Cal;
    // Patterns and widths that recur.
    constexpr const char* I = "0";
    constexpr const char* R3 = "#0.000";
    constexpr const char* LV = "##0.000";  // levels and the waves of the limit states
    return std::array<Line, static_cast<std::size_t>(Cal::count_)>{
        make(C::version, 1, Kind::version, {{"Ver_num", "", 0}}, "", 0),
        // "$業務名称"
        text(C::title, 2, "Project_title"),
        // "$設計条件"
        data(C::structure, 3, {{"Struct_type", I, 8}, {"Pile_kind", I, 8}}, "    $設計構造物    0:カーテン  1:自立鋼管"),
        data(C::pile_rows, 4, {{"Pile_rows", I, 8}}, "    $鋼管本数      1:１本      2:２本"),
        data(C::design_code, 5, {{"Design_code", I, 8}}, "    $設計基準      1:港湾基準  2:漁港基準"),
        data(C::wave_formula, 6, {{"Wave_formula", I, 8}}, "    $波圧公式      1:合田式    2:黒田／広井式"),
        data(C::wave_range, 7, {{"Wave_range", I, 8}}, "    $波圧作用範囲  1:仮想海底面まで  2:ﾏｳﾝﾄﾞ天端上まで"),
        data(C::calc_method, 8, {{"Calc_method", I, 8}},
             "    $鋼管矢板の計算方法  0:伝達マトリクス  1:チャンの方法  2:Ｃ型地盤  3:Ｓ型地盤"),
        // "$形状": elevations (m)
        data(C::level_0, 9, {{"Level(0)", LV, 8}}, "    $上部工天端"),
        data(C::level_1, 10, {{"Level(1)", LV, 8}}, "    $上部工下面"),
        data(C::level_2, 11, {{"Level(2)", LV, 8}}, "    $ｶｰﾃﾝ版下端"),
        data(C::level_3, 12, {{"Level(3)", LV, 8}}, "    $ﾏｳﾝﾄﾞ天端 "),
        data(C::level_4, 13, {{"Level(4)", LV, 8}}, "    $地盤高    "),
        // "$潮位"
        data(C::tide_0, 14, {{"Tide_level(0)", LV, 8}}, "    $H.H.W.L."),
        data(C::tide_1, 15, {{"Tide_level(1)", LV, 8}}, "    $H.W.L.  "),
        data(C::tide_2, 16, {{"Tide_level(2)", LV, 8}}, "    $L.W.L.  "),
        data(C::tide_3, 17, {{"Tide_level(3)", LV, 8}}, "    $任意潮位"),
        // "$任意潮位名称"
        text(C::tide_name, 18, "Tide_name"),
        // The wave heading, then one field per tide: H.H.W.L, H.W.L, L.W.L,
        // the arbitrary tide.
        data(C::tide_case, 19, {{"Tide_case(0)", I, 8}, {"Tide_case(1)", I, 8}, {"Tide_case(2)", I, 8}, {"Tide_case(3)", I, 8}},
             "    $検討SW     1:波圧時  2:波圧時+地震時  3:検討しない"),
        data(C::wave_break, 20, {{"Wave_break(0)", I, 8}, {"Wave_break(1)", I, 8}, {"Wave_break(2)", I, 8}, {"Wave_break(3)", I, 8}},
             "    $砕波影響   1:受けない  2:受ける"),
        data(C::wave_h13, 20, {{"Wave_h13(0)", R3, 8}, {"Wave_h13(1)", R3, 8}, {"Wave_h13(2)", R3, 8}, {"Wave_h13(3)", R3, 8}},
             "    $有義波高   Ｈ1/3"),
        data(C::wave_h_goda, 21, {{"Wave_h(0)", R3, 8}, {"Wave_h(1)", R3, 8}, {"Wave_h(2)", R3, 8}, {"Wave_h(3)", R3, 8}},
             "    $波高       砕波影響受けない→Ｈ1/3  受ける→Ｈmax"),
        data(C::wave_h_design, 21, {{"Wave_h(0)", R3, 8}, {"Wave_h(1)", R3, 8}, {"Wave_h(2)", R3, 8}, {"Wave_h(3)", R3, 8}},
             "    $設計波高   ＨD"),
        data(C::wave_lsw, 22, {{"Wave_lsw(0)", I, 8}, {"Wave_lsw(1)", I, 8}, {"Wave_lsw(2)", I, 8}, {"Wave_lsw(3)", I, 8}},
             "    $波長SW     1:周期Ｔより計算  2:波長Ｌ入力"),
        data(C::wave_t, 23, {{"Wave_t(0)", R3, 8}, {"Wave_t(1)", R3, 8}, {"Wave_t(2)", R3, 8}, {"Wave_t(3)", R3, 8}},
             "    $周期Ｔ"),
        data(C::wave_l, 24, {{"Wave_l(0)", R3, 8}, {"Wave_l(1)", R3, 8}, {"Wave_l(2)", R3, 8}, {"Wave_l(3)", R3, 8}},
             "    $波長Ｌ"),
        data(C::wave_angle, 25,
             {{"Wave_angle(0)", R3, 8}, {"Wave_angle(1)", R3, 8}, {"Wave_angle(2)", R3, 8}, {"Wave_angle(3)", R3, 8}},
             "    $入射角β（補正後）"),
        data(C::wave_back, 26, {{"Wave_back(0)", I, 8}, {"Wave_back(1)", I, 8}, {"Wave_back(2)", I, 8}, {"Wave_back(3)", I, 8}},
             "    $引き波SW   1:検討する  2:検討しない"),
        data(C::wave_uplift, 27,
             {{"Wave_uplift(0)", I, 8}, {"Wave_uplift(1)", I, 8}, {"Wave_uplift(2)", I, 8}, {"Wave_uplift(3)", I, 8}},
             "    $揚圧力SW   1:考慮する  2:考慮しない"),
        data(C::wave_hb_ground, 28,
             {{"Wave_hb_ground(0)", R3, 8}, {"Wave_hb_ground(1)", R3, 8}, {"Wave_hb_ground(2)", R3, 8},
              {"Wave_hb_ground(3)", R3, 8}},
             "    $Ｈbでの地盤高"),
        // "$外力": the names of the two other forces, then each force.
        text(C::gai_name_0, 29, "Gai_name(0)"),
        text(C::gai_name_1, 30, "Gai_name(1)"),
        // "$鉛直力V   位置x 水平力H   位置y"
        data(C::gai_wave, 31, {{"Gai_v(0)", R3, 11}, {"Gai_x(0)", R3, 11}, {"Gai_h(0)", R3, 11}, {"Gai_y(0)", R3, 11}},
             "    $波圧時"),
        data(C::gai_quake, 32, {{"Gai_v(1)", R3, 11}, {"Gai_x(1)", R3, 11}, {"Gai_h(1)", R3, 11}, {"Gai_y(1)", R3, 11}},
             "    $地震時"),
        // "$設計震度"
        data(C::seismic, 33,
             {{"Kh_switch", I, 8}, {"Kh_factor(0)", R3, 8}, {"Kh_factor(1)", R3, 8}, {"Kh_factor(2)", R3, 8},
              {"Kh_value", R3, 8}}),
        // "$ 杭の軸方向バネ定数の算定方法"
        data(C::spring, 34, {{"Spring_method", I, 10}},
             "      $    0:平成8年制定道路橋示方書　　　1:平成14年制定道路橋示方書"),
        // "$腐食速度": per pile row its count of zones, then one line per zone.
        data(C::fsk_n, 35, {{"Fsk_data({r}).Fsk_n", I, 8}}),
        data(C::fsk_zone, 35,
             {{"Fsk_data({r}).Fsk_top({k})", "0.000", 10}, {"Fsk_data({r}).Fsk_rate({k})", "0.000", 10},
              {"Fsk_data({r}).Fsk_prot({k})", I, 10}}),
        data(C::cp_rate, 36, {{"Cp_rate", "#0.00", 8}}, "    $電気防食率                  "),
        data(C::cp_years, 37, {{"Cp_years", I, 8}}, "    $電気防食有効年数          (年)"),
        data(C::service_life, 38, {{"Service_life", I, 8}}, "    $耐用年数                  (年)"),
        data(C::cw_inside_corr, 39, {{"CW_inside_corr", I, 8}}, "    $ｶｰﾃﾝｳｵｰﾙ内の腐食  1:あり  2:なし"),
        // "$上部工": the count of points, then per point x and the
        // elevation (the record's height above the underside plus Level(1)).
        data(C::jbk_n, 40, {{"Jbk_n", I, 8}}),
        data(C::jbk_point, 41, {{"Jbk_x({k})", R3, 8}, {"Jbk_y({k})", R3, 8}}),
        // "$上部工単位体積重量"
        data(C::jbk_gamma, 42, {{"Jbk_gamma(0)", R3, 8}, {"Jbk_gamma(1)", R3, 8}}, "    $空中,水中"),
        // "$カーテン版"
        data(C::cw_type, 43, {{"CW_type", I, 8}, {"CW_overhang_sw", I, 8}, {"CW_overhang", R3, 8}},
             "    $タイプ 1:比率 2:全寸法 3:縦横のみ"),
        data(C::cw_dim_0, 44, {{"CW_dim(0)", R3, 8}}, "                    $寸法 ａ:高さ１"),
        data(C::cw_dim_1, 45, {{"CW_dim(1)", R3, 8}}, "                    $寸法 ｂ:高さ２"),
        data(C::cw_dim_2, 46, {{"CW_dim(2)", R3, 8}}, "                    $寸法 ｃ:幅１  "),
        data(C::cw_dim_3, 47, {{"CW_dim(3)", R3, 8}}, "                    $寸法 ｄ:幅２  "),
        data(C::cw_dim_4, 48, {{"CW_dim(4)", R3, 8}}, "                    $寸法 ｅ:幅３  "),
        data(C::cw_dim_5, 49, {{"CW_dim(5)", R3, 8}}, "                    $比率 ｎ       "),
        data(C::cw_dim_6, 50, {{"CW_dim(6)", R3, 8}}, "                    $ハンチ        "),
        data(C::cw_gamma, 51, {{"CW_gamma(0)", R3, 8}, {"CW_gamma(1)", R3, 8}}, "            $単位体積重量  空中,水中"),
        data(C::cw_rebar, 52,
             {{"CW_pitch(0)", R3, 8}, {"CW_cover(0)", R3, 8}, {"CW_pitch(1)", R3, 8}, {"CW_cover(1)", R3, 8},
              {"CW_sides", I, 8}, {"CW_rebar_sa", R3, 10}, {"CW_pile_dist", R3, 10}},
             "  $鉄筋 ピッチ,許容応力度,かぶり厚,カーテン版前面から杭中心までの距離"),
        data(C::concrete, 53, {{"Concrete_fck(0)", R3, 10}, {"Concrete_fck(1)", R3, 10}},
             "        $ｺﾝｸﾘｰﾄ基準強度(上部工,ｶｰﾃﾝ版)   (N/mm2)"),
        // "$鋼管杭・矢板・Ｈ鋼寸法"
        data(C::pile_pitch, 54, {{"Pile_pitch", R3, 8}}, "                    $杭縦断方向間隔                      (m)"),
        // The label keeps its historic wording; the codes are 1 free tip, 2 hinged tip.
        data(C::pile_tip, 55, {{"Pile_tip", I, 8}}, "                    $杭先端支持方法  1:自由  2:ピン                 "),
        data(C::joint_reduce, 56, {{"Joint_reduce", R3, 8}}, "                    $継手位置での許容応力度の低減率(%)"),
        data(C::head_cut, 57, {{"Head_cut", I, 8}}, "            $杭頭部の水平カット"),
        data(C::buckling, 58, {{"Buckling_method", I, 8}}, "            $座屈長計算方法"),
        data(C::stress_check, 59, {{"Stress_check", I, 8}, {"Head_disp(0)", "##0.0", 8}, {"Head_disp(1)", "##0.0", 8}},
             "            $応力照査"),
        data(C::catalog, 60,
             {{"Kui_catalog(0)", I, 8}, {"Kui_catalog(1)", I, 8}, {"Embed_check", I, 8}, {"Embed_aux", I, 8},
              {"Embed_x(0)", "0.00", 8}, {"Embed_x(1)", "0.00", 8}},
             "            $カタログ値の使用  0:使用しない  1:使用する"),
        // Lines 61 to 80 once per pile row, front row first.
        data(C::kui_grade, 61,
             {{"Kui_grade({r})", I, 8}, {"Kui_joint_type({r})", I, 8}, {"Kui_reduce1({r})", "##0.0", 8},
              {"Kui_reduce2({r})", "#00.0", 8}},
             "            $杭タイプ  1:SKK400  2:SKK490"),
        data(C::kui_pos, 62, {{"Kui_pos({r})", R3, 8}, {"Kui_joint_pitch({r})", R3, 8}},
             "            $杭間隔 （上部工左端からの距離）     (m)"),
        data(C::kui_len, 63, {{"Kui_len({r})", R3, 8}}, "            $杭　長 （埋込長含む）               (m)"),
        data(C::kui_embed, 64, {{"Kui_embed({r})", R3, 8}}, "            $埋込長                              (m)"),
        data(C::kui_dia, 65, {{"Kui_dia({r})", "#0.0", 8}}, "            $杭　径 （外径）                    (mm)"),
        data(C::kui_angle, 66, {{"Kui_angle({r})", R3, 8}}, "            $傾斜角 （鉛直方向より左回りを－）  (度)"),
        data(C::kui_push_h, 67, {{"Kui_push_h({r})", R3, 8}}, "            $押し込み有効高                      (m)"),
        data(C::kui_pull_h, 68, {{"Kui_pull_h({r})", R3, 8}}, "            $引き抜き有効高                      (m)"),
        data(C::kui_t1, 69, {{"Kui_t1({r})", R3, 8}}, "            $杭厚さ１ （杭頭から）              (mm)"),
        data(C::kui_t2, 70, {{"Kui_t2({r})", R3, 8}}, "            $杭厚さ２ （変化位置以降）          (mm)"),
        data(C::kui_tchange, 71, {{"Kui_tchange({r})", R3, 8}}, "            $杭厚変化位置                        (m)"),
        data(C::kui_push_rebar, 72, {{"Kui_push_rebar({r})", "#0.0000000", 16}}, "    $押し抜き鉄筋比"),
        data(C::kui_pull_rebar, 73, {{"Kui_pull_rebar({r})", "#0.0000000", 16}}, "    $引き抜き鉄筋比"),
        // A grade code written with decimals ("1.000").
        data(C::kui_grade2, 74, {{"Kui_grade2({r})", R3, 8}}, "            $杭タイプ  1:SKK400  2:SKK490"),
        data(C::hsec_h, 75, {{"Hsec_h({r})", "###0.0", 8}}),
        data(C::hsec_b, 76, {{"Hsec_b({r})", "###0.0", 8}}),
        data(C::hsec_tw, 77, {{"Hsec_tw({r})", "###0.0", 8}}),
        data(C::hsec_tf, 78, {{"Hsec_tf({r})", "###0.0", 8}}),
        data(C::hsec_dir, 79, {{"Hsec_dir({r})", I, 8}}),
        data(C::hsec_series, 80, {{"Hsec_series({r})", I, 8}, {"Hsec_aux1({r})", I, 8}, {"Hsec_aux2({r})", I, 8}},
             "     $系列(カタログ値)"),
        // "$鋼管杭打設工法等"
        data(C::drive_method, 81, {{"Drive_method", I, 8}},
             "                    $打設工法 1:打込み 2:中掘り,道路橋 3:中堀り,漁港"),
        data(C::friction_spec, 82, {{"Friction_spec", I, 8}},
             "                    $杭周面に働く最大周面摩擦力度の推定　0:道路橋示方書H8を使用　  1:道路橋示方書H14を使用"),
        data(C::drive_tech, 83, {{"Drive_tech", I, 8}}, "                    $打ち込み鋼管の施工方法"),
        // The slope of the bearing layer, no longer asked for: always 0.
        make(C::bearing_slope, 84, Kind::constant, {},
             "   0.000          （未使用）$杭支持層の勾配（陸側に上がっている時を正）(度)", 0),
        data(C::pile_weight, 85, {{"Pile_weight(0)", I, 8}, {"Pile_weight(1)", I, 8}}),
        // Per pile row by the driving method: 1 (heading "$打込み鋼管") two lines of 86.
        data(C::drv_n1, 86, {{"Drv_n1({r})", "#0.0", 8}}, "            $杭先端のＮ値                    "),
        data(C::drv_n2, 86, {{"Drv_n2({r})", "#0.0", 8}, {"Drv_alpha({r})", "#0.00", 8}},
             "            $杭先端上に杭径４倍高さの平均Ｎ値"),
        // 2 (heading "$中堀り鋼管（道路橋）"): the tip treatment, then its values:
        // treatment 1 two lines, 2, 3 and 5 one line, the others none.
        data(C::tip_method, 87, {{"Tip_method", I, 8}}, "                    $先端処理方法"),
        data(C::drv_a, 87, {{"Drv_a({r})", "#0.0", 8}}, "            $支持層への換算値入れ深さ／杭径"),
        data(C::drv_nmean, 87, {{"Drv_nmean({r})", "#0.0", 8}}, "            $先端地盤平均Ｎ値              "),
        data(C::drv_ntip2, 87, {{"Drv_ntip2({r})", "#0.0", 8}}, "            $杭先端位置のＮ値"),
        data(C::drv_ntip3, 87, {{"Drv_ntip3({r})", "#0.0", 8}}, "            $杭先端位置のＮ値"),
        data(C::drv_qu, 87, {{"Drv_qu({r})", "#0.0", 8}}, "            $qu:一軸圧縮強度 (tf/m2)"),
        // 3 (heading "$中堀り鋼管（漁港）"): two lines of 88.
        data(C::drv_eta, 88, {{"Drv_eta({r})", "#0.0", 8}}, "            $開端くいの閉塞効力"),
        data(C::drv_nres, 88, {{"Drv_nres({r})", "#0.0", 8}}, "            $先端抵抗Ｎ値      "),
        // "$ 土質常数"
        data(C::soil_consts, 89,
             {{"Kh_alpha(0)", "0.0", 10}, {"Kh_alpha(1)", "0.0", 10}, {"Cs_method", I, 10}, {"Cs_value1", "#0.0", 10},
              {"Cs_value2", "#0.0", 10}, {"Cs_value3", "#0.00", 10}}),
        // Per pile row: the count of layers, the reference elevation of the
        // cohesion, then (after its heading) one line per layer. The last
        // field is Kh for K method 1, E0 for method 5 (SOIL_E0), and the
        // constant SOIL_NO_COEFFICIENT for the other methods.
        data(C::doso_n, 90, {{"Doso_data({r}).Doso_n", I, 8}}),
        data(C::doso_cref, 90, {{"Doso_data({r}).Doso_cref", R3, 8}}),
        data(C::soil_layer, 91,
             {{"Doso_data({r}).Doso_elev({k})", R3, 8}, {"Doso_data({r}).Doso_c0({k})", R3, 8},
              {"Doso_data({r}).Doso_k({k})", R3, 8}, {"Doso_data({r}).Doso_fric({k})", I, 4},
              {"Doso_data({r}).Doso_kmethod({k})", I, 4}, {"Doso_data({r}).Doso_nval({k})", I, 4},
              {"Doso_data({r}).Doso_kh({k})", "#0.0", 16}}),
        data(C::section_change, 92, {{"Section_change", I, 8}}, "$断面変化位置      0:杭頭固定Mmax/2  1:杭頭固定／ピンMmax/2", 20),
        data(C::cw_weight_in_pile, 93, {{"CW_weight_in_pile", I, 8}},
             "$杭の断面/支持力計算  0:ｶｰﾃﾝ版重量考慮しない  1:ｶｰﾃﾝ版重量考慮する", 20),
        data(C::goda_lambda, 94, {{"Goda_lambda1", R3, 8}, {"Goda_lambda2", R3, 8}}, "            $波圧の補正係数(合田式)"),
        data(C::design_method, 95, {{"Design_method", I, 8}}, "                    $設計手法"),
        data(C::gm_concrete, 96, {{"Gm_concrete(0)", R3, 8}, {"Gm_concrete(1)", R3, 8}, {"Gm_concrete(2)", R3, 8}}),
        data(C::gm_rebar, 97, {{"Gm_rebar(0)", R3, 8}, {"Gm_rebar(1)", R3, 8}, {"Gm_rebar(2)", R3, 8}}),
        // The limit-state factors: the cells (0,0), (0,1), (1,0), (2,0).
        data(C::gf_self, 98, {{"Gf_self(0,0)", R3, 8}, {"Gf_self(0,1)", R3, 8}, {"Gf_self(1,0)", R3, 8}, {"Gf_self(2,0)", R3, 8}}),
        data(C::gf_wave, 99, {{"Gf_wave(0,0)", R3, 8}, {"Gf_wave(0,1)", R3, 8}, {"Gf_wave(1,0)", R3, 8}, {"Gf_wave(2,0)", R3, 8}}),
        data(C::gf_quake, 100,
             {{"Gf_quake(0,0)", R3, 8}, {"Gf_quake(0,1)", R3, 8}, {"Gf_quake(1,0)", R3, 8}, {"Gf_quake(2,0)", R3, 8}}),
        data(C::gf_gai_wave, 101,
             {{"Gf_gai_wave(0,0)", R3, 8}, {"Gf_gai_wave(0,1)", R3, 8}, {"Gf_gai_wave(1,0)", R3, 8},
              {"Gf_gai_wave(2,0)", R3, 8}}),
        data(C::gf_gai_quake, 102,
             {{"Gf_gai_quake(0,0)", R3, 8}, {"Gf_gai_quake(0,1)", R3, 8}, {"Gf_gai_quake(1,0)", R3, 8},
              {"Gf_gai_quake(2,0)", R3, 8}}),
        data(C::gb_bend, 103, {{"Gb_bend(0,0)", R3, 8}, {"Gb_bend(0,1)", R3, 8}, {"Gb_bend(1,0)", R3, 8}, {"Gb_bend(2,0)", R3, 8}}),
        data(C::gb_shear, 104,
             {{"Gb_shear(0,0)", R3, 8}, {"Gb_shear(0,1)", R3, 8}, {"Gb_shear(1,0)", R3, 8}, {"Gb_shear(2,0)", R3, 8}}),
        data(C::gi_struct, 105,
             {{"Gi_struct(0,0)", R3, 8}, {"Gi_struct(0,1)", R3, 8}, {"Gi_struct(1,0)", R3, 8}, {"Gi_struct(2,0)", R3, 8}}),
        data(C::head_chk_0, 106, {{"Head_chk(0)", I, 8}, {"Head_gb(0)", R3, 8}}),
        data(C::head_chk_1, 107, {{"Head_chk(1)", I, 8}, {"Head_gb(1)", R3, 8}}),
        data(C::head_chk_2, 108, {{"Head_chk(2)", I, 8}, {"Head_gb(2)", R3, 8}}),
        data(C::head_chk_3, 109, {{"Head_chk(3)", I, 8}, {"Head_gb(3)", R3, 8}}),
        data(C::rebar_fk, 110, {{"CW_rebar_fyk", LV, 8}, {"CW_rebar_fuk", LV, 8}}, "            $カーテン版の鉄筋の特性値"),
        // The fatigue waves: their tide, the correction factors, the count,
        // then one line per wave.
        data(C::hg_tide, 111, {{"Hg_tide", R3, 8}}),
        data(C::hg_lambda, 112, {{"Hg_lambda1", R3, 8}, {"Hg_lambda2", R3, 8}}),
        data(C::hg_n, 113, {{"Hg_n", "#0", 8}}),
        data(C::hg_wave, 114,
             {{"Hg_h({k})", LV, 8}, {"Hg_h13({k})", LV, 8}, {"Hg_break({k})", I, 4}, {"Hg_lsw({k})", I, 4},
              {"Hg_t({k})", LV, 8}, {"Hg_l({k})", LV, 8}, {"Hg_angle({k})", LV, 8}, {"Hg_hb_ground({k})", LV, 10},
              {"Hg_count({k})", "######0", 16}}),
        // The serviceability waves: four lines, one per tide.
        data(C::sg_wave, 115,
             {{"Sg_h({k})", LV, 8}, {"Sg_h13({k})", LV, 8}, {"Sg_break({k})", I, 4}, {"Sg_lsw({k})", I, 4},
              {"Sg_t({k})", LV, 8}, {"Sg_l({k})", LV, 8}, {"Sg_angle({k})", LV, 8}, {"Sg_hb_ground({k})", LV, 10}}),
        data(C::x_divisor, 116, {{"X_divisor", "0.0", 8}}),
        // "$ ひび割れの計算方法": a code written with decimals
        data(C::crack_method, 117, {{"Crack_method", R3, 10}},
             "      $　　1:平成8年制定コンクリート示方書　　　2:2002年制定コンクリート示方書"),
        // "$ 塩化物イオンの検討": a code written with decimals
        data(C::chloride_check, 118, {{"Chloride_check", R3, 10}}, "      $    1:行わない　　2:行う"),
        data(C::gcl, 119, {{"Gcl", R3, 10}}),
        data(C::cl_clim, 120, {{"Cl_clim", R3, 10}}),
        data(C::cl_co, 121, {{"Cl_co", R3, 10}}),
        data(C::cl_dk, 122, {{"Cl_dk", R3, 10}}),
        data(C::cl_do, 123, {{"Cl_do", R3, 10}}),
        // "$等変分布荷重": the count of cases; per case its count of rows
        // followed by GPOW_NAME_GAP and the case's name; then its rows.
        data(C::gpow_n, 124, {{"GPow_n", "#0", 10}}),
        data(C::gpow_case, 124, {{"GPow_load({r}).GPow_rows", "#0", 10}}),
        data(C::gpow_row, 124,
             {{"GPow_load({r}).GPow_x1({k})", R3, 10}, {"GPow_load({r}).GPow_q1({k})", R3, 10},
              {"GPow_load({r}).GPow_x2({k})", R3, 10}, {"GPow_load({r}).GPow_q2({k})", R3, 10}}),
    };
}();

constexpr bool lines_in_order() {
    for (std::size_t i = 0; i < CAL_LINES.size(); ++i) {
        if (static_cast<std::size_t>(CAL_LINES[i].id) != i) return false;
        if (i > 0 && CAL_LINES[i].seq < CAL_LINES[i - 1].seq) return false;
    }
    return true;
}
static_assert(lines_in_order(), "CAL_LINES lists every line once, in the order of Cal and of the data numbers");

constexpr const Line& line_of(Cal id) { return CAL_LINES[static_cast<std::size_t>(id)]; }

// The last field of a soil layer of K method 5, and the text that stands in
// its place for the methods that give no coefficient (0 as "#0.000" in 16).
constexpr Field SOIL_E0{"Doso_data({r}).Doso_e0({k})", "#0.0", 16};
constexpr const char* SOIL_NO_COEFFICIENT = "           0.000";
constexpr int K_METHOD_KH = 1;
constexpr int K_METHOD_E0 = 5;
// Between a load case's count of rows and its name.
constexpr const char* GPOW_NAME_GAP = "      ";

// Wave formulas (line 6) and driving methods (line 81) that decide lines.
constexpr int FORMULA_GODA = 1;
constexpr int FORMULA_KURODA = 2;
constexpr int FORMULA_ALONG = 3;  // the wave along the structure: no angle
constexpr int DRIVE_DRIVEN = 1;
constexpr int DRIVE_ROAD_BRIDGE = 2;
constexpr int DRIVE_FISHING_PORT = 3;

// A test's view of what a reader takes: called, where set, with the line of
// the file (1-based, headings counted), the place of the value on its line
// (1-based) and the value, for every number a reader takes from the file.
// Null in every run of a program.
using Value_seam = void (*)(int line, int field, double value);
inline Value_seam value_seam = nullptr;
inline void value_taken(int line, int field, double value) {
    if (value_seam != nullptr) value_seam(line, field, value);
}

// A field's name for pile row (or load case) r and element k.
inline std::string field_name(const Field& f, int r, int k) {
    std::string s = f.name;
    for (auto [mark, v] : {std::pair<const char*, int>{"{r}", r}, {"{k}", k}}) {
        for (std::size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, 3, std::to_string(v));
    }
    return s;
}

// The order of the lines and the conditions on which each is written. The
// visitor v has:
//   v.heading(text)           a heading line;
//   v.line(id, r, k)          the line id of pile row (or load case) r and
//                             element k, -1 where it has none;
//   int v.count(id, r)        the value of the line id (of row r) that
//                             decides which lines follow: the wave formula,
//                             the pile rows, a count, the driving method or
//                             the tip treatment.
// A reader answers count from what it has read: the walk asks for a value
// only after its line has been visited (the pile rows each time a block per
// row begins, so that a writer checks the count where the first block
// needs it).
template <class V>
void walk_dmv_win_cal(V& v) {
    using C = Cal;
    auto all = [&v](std::initializer_list<C> ids, int r = -1) {
        for (C id : ids) v.line(id, r, -1);
    };
    all({C::version});
    v.heading(H_TITLE);
    all({C::title});
    v.heading("$設計条件");
    all({C::structure, C::pile_rows, C::design_code, C::wave_formula, C::wave_range, C::calc_method});
    v.heading("$形状");
    all({C::level_0, C::level_1, C::level_2, C::level_3, C::level_4});
    v.heading("$潮位");
    all({C::tide_0, C::tide_1, C::tide_2, C::tide_3});
    v.heading(H_TIDE_NAME);
    all({C::tide_name});

    const int formula = v.count(C::wave_formula, -1);
    const bool goda = formula == FORMULA_GODA;
    v.heading(goda ? "$波条件（合田式）" : formula == FORMULA_KURODA ? "$波条件（黒田／広井式）" : "$波条件（沿い波）");
    v.heading("$H.H.W.L , H.W.L , L.W.L , 任意潮位");
    all({C::tide_case});
    all(goda ? std::initializer_list<C>{C::wave_break, C::wave_h_goda} : std::initializer_list<C>{C::wave_h13, C::wave_h_design});
    all({C::wave_lsw, C::wave_t, C::wave_l});
    if (formula != FORMULA_ALONG) all({C::wave_angle});
    all({C::wave_back, C::wave_uplift});
    if (goda) all({C::wave_hb_ground});

    v.heading(H_FORCES);
    all({C::gai_name_0, C::gai_name_1});
    v.heading("$鉛直力V   位置x 水平力H   位置y");
    all({C::gai_wave, C::gai_quake});
    v.heading("$設計震度");
    all({C::seismic});
    v.heading("$ 杭の軸方向バネ定数の算定方法");
    all({C::spring});
    v.heading("$腐食速度");
    for (int r = 0; r < v.count(C::pile_rows, -1); ++r) {
        v.line(C::fsk_n, r, -1);
        for (int k = 0; k < v.count(C::fsk_n, r); ++k) v.line(C::fsk_zone, r, k);
    }
    all({C::cp_rate, C::cp_years, C::service_life, C::cw_inside_corr});
    v.heading("$上部工");
    all({C::jbk_n});
    for (int k = 0; k < v.count(C::jbk_n, -1); ++k) v.line(C::jbk_point, -1, k);
    v.heading("$上部工単位体積重量");
    all({C::jbk_gamma});
    v.heading("$カーテン版");
    all({C::cw_type, C::cw_dim_0, C::cw_dim_1, C::cw_dim_2, C::cw_dim_3, C::cw_dim_4, C::cw_dim_5, C::cw_dim_6,
         C::cw_gamma, C::cw_rebar, C::concrete});

    v.heading("$鋼管杭・矢板・Ｈ鋼寸法");
    all({C::pile_pitch, C::pile_tip, C::joint_reduce, C::head_cut, C::buckling, C::stress_check, C::catalog});
    for (int r = 0; r < v.count(C::pile_rows, -1); ++r) {
        all({C::kui_grade, C::kui_pos, C::kui_len, C::kui_embed, C::kui_dia, C::kui_angle, C::kui_push_h,
             C::kui_pull_h, C::kui_t1, C::kui_t2, C::kui_tchange, C::kui_push_rebar, C::kui_pull_rebar,
             C::kui_grade2, C::hsec_h, C::hsec_b, C::hsec_tw, C::hsec_tf, C::hsec_dir, C::hsec_series},
            r);
    }
    v.heading("$鋼管杭打設工法等");
    all({C::drive_method, C::friction_spec, C::drive_tech, C::bearing_slope, C::pile_weight});
    for (int r = 0; r < v.count(C::pile_rows, -1); ++r) {
        switch (v.count(C::drive_method, -1)) {
        case DRIVE_DRIVEN:
            v.heading("$打込み鋼管");
            all({C::drv_n1, C::drv_n2}, r);
            break;
        case DRIVE_ROAD_BRIDGE:
            v.heading("$中堀り鋼管（道路橋）");
            all({C::tip_method}, r);
            switch (v.count(C::tip_method, r)) {
            case 1: all({C::drv_a, C::drv_nmean}, r); break;
            case 2: all({C::drv_ntip2}, r); break;
            case 3: all({C::drv_ntip3}, r); break;
            case 5: all({C::drv_qu}, r); break;
            default: break;
            }
            break;
        case DRIVE_FISHING_PORT:
            v.heading("$中堀り鋼管（漁港）");
            all({C::drv_eta, C::drv_nres}, r);
            break;
        default:
            break;
        }
    }
    v.heading("$ 土質常数");
    all({C::soil_consts});
    for (int r = 0; r < v.count(C::pile_rows, -1); ++r) {
        all({C::doso_n, C::doso_cref}, r);
        v.heading("$ 標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh or E0");
        for (int k = 0; k < v.count(C::doso_n, r); ++k) v.line(C::soil_layer, r, k);
    }
    all({C::section_change, C::cw_weight_in_pile, C::goda_lambda, C::design_method, C::gm_concrete, C::gm_rebar,
         C::gf_self, C::gf_wave, C::gf_quake, C::gf_gai_wave, C::gf_gai_quake, C::gb_bend, C::gb_shear,
         C::gi_struct, C::head_chk_0, C::head_chk_1, C::head_chk_2, C::head_chk_3, C::rebar_fk});
    all({C::hg_tide, C::hg_lambda, C::hg_n});
    for (int k = 0; k < v.count(C::hg_n, -1); ++k) v.line(C::hg_wave, -1, k);
    for (int k = 0; k < 4; ++k) v.line(C::sg_wave, -1, k);
    all({C::x_divisor});
    v.heading("$ ひび割れの計算方法");
    all({C::crack_method});
    v.heading("$ 塩化物イオンの検討");
    all({C::chloride_check, C::gcl, C::cl_clim, C::cl_co, C::cl_dk, C::cl_do});
    v.heading("$等変分布荷重");
    all({C::gpow_n});
    for (int c = 0; c < v.count(C::gpow_n, -1); ++c) {
        v.line(C::gpow_case, c, -1);
        for (int k = 0; k < v.count(C::gpow_case, c); ++k) v.line(C::gpow_row, c, k);
    }
}

}  // namespace Dmv_win_cal
