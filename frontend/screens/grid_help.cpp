/*
 * Builds the help text for the input grids as plain data, from the same column tables, range rows
 * and written decimals that the screens use. Each grid has a builder that fixes its screen and
 * tab, adds one entry per column through column(), and ends with the rules between rows. column()
 * looks up the accepted values by the record's field name, so a column without a field gets no
 * values and must carry its choices in its rules. grid_help() runs the builders in screen and tab
 * order. No state is kept between calls.
 */
#include "grid_help.h"

#include <QStringList>

#include <string>

#include "Cp932_text.h"
#include "File_io.h"
#include "Input_ranges.h"
#include "Project_input.h"
#include "Screen1.h"
#include "Screen3.h"
#include "Screen4.h"
#include "Screen7.h"
#include "screen2/Direct_loads.h"
#include "wave_columns.h"

namespace screens {
namespace {

using tqr::forms::to_qstring;

// The values a field takes, each bound of the range table with its source;
// a bound that holds only where the calculation uses the value says so.
QString values_of(const std::string& field) {
    // A choice column has no field, so it leaves here before the range and decimals lookups, which
    // need a name.
    if (field.empty()) return {};
    QStringList out;
    // A field can have several range rows, and each becomes its own line. A conditional bound on a
    // field kept to 2 decimals gives "range（使う場合）（source）", then "\r", then "小数第2位まで保存されます".
    for (const Input_ranges::Field_range* r : Input_ranges::Rows_of(field, field)) {
        QString words = to_qstring(Input_ranges::Range_words(*r));
        if (r->when != Input_ranges::Range_when::always) words += QStringLiteral("（使う場合）");
        out << words + QStringLiteral("（") + to_qstring(r->source) + QStringLiteral("）");
    }
    // Zero means whole numbers only, and a positive count is the last decimal kept. A negative
    // count adds no line, just as held_decimals treats it as no limit from the document.
    const int kept = File_io::Written_decimals(field);
    if (kept == 0) out << QStringLiteral("整数（小数は保存されないため入力できません）");
    else if (kept > 0) out << QStringLiteral("小数第%1位まで保存されます").arg(kept);
    return out.join(QStringLiteral("\r"));
}

// For the UTF-8 literals and column tables; text from the range table goes through to_qstring
// instead.
QString u8(const char* text) { return QString::fromUtf8(text); }

// `field`: the record's field of the column's cells, nullptr or "" for a choice.
Grid_column_help column(const char* header, const char* unit, const std::string& field, QString rules) {
    // simplified() folds line breaks and runs of blanks in a grid header into single spaces, so
    // the name fits on one line of help.
    return {u8(header).simplified(), u8(unit), values_of(field), std::move(rules)};
}
// Takes the nullptr entries of the field arrays, from which a std::string must not be built. The
// explicit std::string makes the call pick the other overload rather than this one again.
Grid_column_help column(const char* header, const char* unit, const char* field, QString rules) {
    return column(header, unit, std::string(field ? field : ""), std::move(rules));
}

// Both soil tabs get the same columns and differ only in the tab number. The arrays run parallel
// to Doso_headers and Doso_help, and the column numbers tested in the loop follow that order too,
// so a moved column has to be changed in all of them.
Grid_help soil(int tab) {
    const char* const fields[Doso_cols] = {nullptr, "Doso_elev", "Doso_c0", "Doso_k", nullptr,
                                           nullptr, "Doso_nval", "Doso_kh", "Doso_e0"};
    const char* const units[Doso_cols] = {"", "m（標高）", "kN/m2", "kN/m3", "", "", "回", "kN/m3", "kN/m2"};
    Grid_help g{6, tab, QStringLiteral("土層"), {}, {}};
    // Starts at 1 because column 0 is no input column; its entries in the arrays are only
    // placeholders that keep the indexes aligned.
    for (int c = 1; c < Doso_cols; ++c) {
        QString rules = u8(Doso_help[c]);
        // The list is stored with "|" between choices: "A|B" is shown as "A、B".
        if (c == 4) rules += QStringLiteral("\r選択肢：") + u8(Doso_friction_list).replace(QLatin1Char('|'), QStringLiteral("、"));
        if (c == 5)
            rules += QStringLiteral("\r1：Kh値直接入力、2：Kh = 1500・N、3：N値→Kh値（横山の図）、4：N値→Kh値（道路橋示方書）、"
                                    "5：E0値→Kh値（道路橋示方書）、6：粘性土qu→N値→Kh値");
        // Columns 7 and 8 depend on the method chosen in column 5: 7 is open for method 1, 8 for
        // method 5, and both for a row with no method yet.
        if (c == 7)
            rules += QStringLiteral("\rKh値の計算方法が 1 の行（と未指定の行）だけ入力できます。ほかの行では使わないため入力できず、"
                                    "Tab と矢印キーはこの欄を飛ばします。貼り付ける表のこの欄は 0 か空欄にします");
        if (c == 8)
            rules += QStringLiteral("\rKh値の計算方法が 5 の行（と未指定の行）だけ入力できます。ほかの行では使わないため入力できず、"
                                    "Tab と矢印キーはこの欄を飛ばします。貼り付ける表のこの欄は 0 か空欄にします");
        g.columns.push_back(column(Doso_headers[c], units[c], fields[c], rules));
    }
    g.rows = QStringLiteral("上の層から順に 1 行に 1 層（15 層まで）。層上限の標高が空欄の行で読み取りを終えます。"
                            "最後の層は必ず「支持地盤」を指定して下さい。");
    return g;
}

// A kind not listed, such as a choice column, has no unit and gives "".
const char* wave_unit(wave_cells::What w) {
    using wave_cells::What;
    switch (w) {
    case What::hd:
    case What::h13:
    case What::l: return "m";
    case What::hb_ground: return "m（標高）";
    case What::t: return "s";
    case What::angle: return "度";
    case What::count: return "回";
    default: return "";
    }
}

// A wave column's help sentence with its choices and the rows it takes no input in.
QString wave_rules(const wave_cells::Column& c) {
    using wave_cells::What;
    QString rules = u8(c.help);
    // Only columns with a choice list get this line; list_of gives a null pointer for the others.
    if (const char* list = wave_cells::list_of(c.what))
        rules += QStringLiteral("\r選択肢：") + u8(list).replace(QLatin1Char('|'), QStringLiteral("、"));
    // This rule and the next are a pair: the row's switch opens either the period or the
    // wavelength, not both.
    if (c.what == What::t) rules += QStringLiteral("\r波長ＳＷが「Ｔ→Ｌ」の行だけ入力できます（「直接入力」の行では使いません）");
    if (c.what == What::l)
        rules += QStringLiteral("\r波長ＳＷが「直接入力」の行だけ入力できます（「Ｔ→Ｌ」の行は周期と水深から計算します）。"
                                "Tab と矢印キーは入力できない欄を飛ばします");
    if (c.what == What::uplift) rules += QStringLiteral("\r引き波ＳＷが「検討せず」の行では入力できません");
    if (c.what == What::count)
        rules += QStringLiteral("\r2147483647 回を超える値は設定できません（32 ビットの整数で記録されます）");
    return rules;
}

// Shared by the wave grids and the serviceability grids, whose rows are tides; the fatigue grid
// has one row per wave and states its own rule.
constexpr const char* Tide_rows_rule = "行は潮位（H.H.W.L.、H.W.L.、L.W.L.、任意潮位）ごと。潮位は基本条件－条件その１の値です。";

// `f` selects the formula's column set and `formula` only titles it, so the caller must pass a
// matching pair.
Grid_help waves(int16_t f, const char* formula) {
    Grid_help g{1, 0, QStringLiteral("波条件（%1）").arg(u8(formula)), {}, u8(Tide_rows_rule)};
    for (const wave_cells::Column& c : wave_cells::wave_columns(f))
        g.columns.push_back(column(c.header, wave_unit(c.what), wave_cells::wave_field(c.what), wave_rules(c)));
    return g;
}

// The curtain plate's limit-state waves: the serviceability grid (one row
// per tide) and the fatigue grid (one row per wave).
constexpr int Curtain_screen = 3;
constexpr int Curtain_wave_tab = 2;

// Common to both limit-state grids. `prefix` goes into limit_field, so the same kind of column
// finds its ranges under the serviceability or the fatigue field names.
Grid_help limit_waves(const char* grid, const char* prefix, const std::vector<wave_cells::Column>& cols,
                      const char* formula, QString rows) {
    Grid_help g{Curtain_screen, Curtain_wave_tab, QStringLiteral("%1（%2）").arg(u8(grid), u8(formula)), {}, std::move(rows)};
    for (const wave_cells::Column& c : cols)
        g.columns.push_back(column(c.header, wave_unit(c.what), wave_cells::limit_field(prefix, c.what), wave_rules(c)));
    return g;
}

Grid_help serviceability_waves(int16_t f, const char* formula) {
    return limit_waves("波条件〔使用限界用〕", "Sg_", wave_cells::sg_columns(f), formula, u8(Tide_rows_rule));
}

Grid_help fatigue_waves(int16_t f, const char* formula) {
    return limit_waves("波条件〔疲労限界用〕", "Hg_", wave_cells::hg_columns(f), formula,
                       QStringLiteral("最高波高ランクから順に 1 行に 1 波（%1 波まで）。波高HD が空欄の行で読み取りを終え、"
                                      "間の空行は詰めます。潮位は〔共通項目〕の検討潮位です。")
                           .arg(CWhg_grid_waves));
}

Grid_help outline() {
    Grid_help g{2, 0, QStringLiteral("構成点座標"), {}, {}};
    g.columns.push_back(column(Jbk_headers[1], "m", "Jbk_x", u8(Jbk_help)));
    // Y is typed from the superstructure's underside but judged and saved as an elevation, hence
    // the extra rule: with ｂ = 2.0, a typed Y of -1.5 is checked as 0.5.
    g.columns.push_back(column(Jbk_headers[2], "m（上部工下面から）", "Jbk_y",
                               u8(Jbk_help) + QStringLiteral("\r範囲は標高（Y ＋ 上部工下面の高さ ｂ）の範囲です。"
                                                             "文書には標高で保存されます")));
    g.rows = QStringLiteral("1 行に 1 点（%1 点まで）。X が空欄の行で読み取りを終え、間の空行は詰めます。"
                            "開始点は [0.000,0.000]、右回りに入力します（保存のとき開始点から右回りに並べ直します）。")
                 .arg(Jbk_grid_points);
    return g;
}

Grid_help corrosion() {
    Grid_help g{0, 1, QStringLiteral("腐食速度（前杭・後杭）"), {}, {}};
    g.columns.push_back(column(Fsk_headers[1], "m（標高）", "Fsk_top", u8(Fsk_help[1])));
    g.columns.push_back(column(Fsk_headers[2], "mm/年", "Fsk_rate", u8(Fsk_help[2])));
    // The empty field name leaves the values blank, as this column is a choice; its two options go
    // into the rules instead.
    g.columns.push_back(column(Fsk_headers[3], "", "",
                               u8(Fsk_help[3]) + QStringLiteral("\r選択肢：%1、%2").arg(u8(Fsk_no_protection), u8(Fsk_cathodic))));
    g.rows = QStringLiteral("1 行に 1 区間（%1 区間まで）。数値の欄は空欄にできません。").arg(Max_corr_zones);
    return g;
}

Grid_help direct_loads() {
    Grid_help g{1, 1, QStringLiteral("作用する荷重（荷重ケースごと）"), {}, {}};
    // Fields and units are matched by position to GPow_columns, so the three must keep one order.
    const char* const fields[GPow_value_cols] = {"GPow_x1", "GPow_q1", "GPow_x2", "GPow_q2"};
    const char* const units[GPow_value_cols] = {"m（標高）", "kN/m2", "m（標高）", "kN/m2"};
    for (int c = 0; c < GPow_value_cols; ++c)
        g.columns.push_back(column(GPow_columns[c].header, units[c], fields[c], u8(GPow_columns[c].help)));
    g.rows = QStringLiteral("上の範囲から順に 1 行に 1 範囲（11 行まで）。各行は作用位置の上限が下限より 1 mm 以上高く、"
                            "下の行の範囲は上の行の範囲より下にあること（接してよい、重ならない）。"
                            "範囲は上部工天端からカーテン版下端（自立式では地盤）までの間で設定します。"
                            "4 欄のそろった行を上から読み取り、空欄のある行の後の行は読み取られません。");
    return g;
}

}  // namespace

// The formula numbers 0, 1 and 2 go with the same titles in all three wave groups. Grids of one
// tab stay next to each other, one entry per formula.
std::vector<Grid_help> grid_help() {
    return {corrosion(),
            waves(0, "合田式"),
            waves(1, "黒田／広井式"),
            waves(2, "沿い波"),
            direct_loads(),
            outline(),
            serviceability_waves(0, "合田式"),
            serviceability_waves(1, "黒田／広井式"),
            serviceability_waves(2, "沿い波"),
            fatigue_waves(0, "合田式"),
            fatigue_waves(1, "黒田／広井式"),
            fatigue_waves(2, "沿い波"),
            soil(0),
            soil(1)};
}

}  // namespace screens
