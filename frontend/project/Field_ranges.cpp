/*
 * Judges the numeric values of a document against the shared range table and words the refusal.
 * Range_failure walks the laid-out fields and hands each value to Value_refusal, which fetches the
 * table rows for the field's name, lets Applies drop those that the record's settings or the
 * field's indices rule out, and stops at the first broken bound. Range_applies puts the same
 * question for a single row. A changed method or switch in the record therefore changes which
 * bounds count.
 */
#include "Field_ranges.h"

#include <algorithm>
#include <cmath>

#include "Field_label.h"

namespace File_io {
namespace {

using Input_ranges::In_range;
using Input_ranges::Range_words;
using Input_ranges::Shown;

// The indices of a field name: the record's first ("Doso_data(1)" gives
// the pile row 1), then the field's own.
std::vector<int> Indices_of(const std::string& field) {
    // Digits within a name are collected too: "Doso_data(1).Doso_c0(3)" gives 1, 0, 3, of which
    // Applies uses the first and the last. A number is stored once another character follows it,
    // so "Cs_value1" gives no index.
    std::vector<int> out;
    int value = 0;
    bool in_number = false;
    for (char ch : field) {
        if (ch >= '0' && ch <= '9') {
            value = value * 10 + (ch - '0');
            in_number = true;
        } else if (in_number) {
            out.push_back(value);
            value = 0;
            in_number = false;
        }
    }
    return out;
}

// The field's name without the record's part: "Doso_c0(3)".
std::string Field_tail(const std::string& field) {
    // Searching for ")." leaves a plain indexed name such as "Kui_dia(0)" whole.
    const auto dot = field.find(").");
    return dot == std::string::npos ? field : field.substr(dot + 2);
}

Range_refusal Refuse(const std::string& field, const std::string& why) {
    return {field, why + "\r\r" + Field_label(field), Field_help_context(field)};
}

}  // namespace

const std::vector<Field_range>& Field_ranges() { return Input_ranges::Field_ranges(); }

std::string Field_base(const std::string& field) {
    const std::string tail = Field_tail(field);
    return tail.substr(0, tail.find('('));
}

namespace {

bool Applies(const Project_input& p, const Field_range& r, const std::string& field, const std::vector<int>& idx);

}  // namespace

bool Range_applies(const Project_input& p, const Field_range& r, const std::string& field) {
    const std::string tail = Field_tail(field);
    // A row may name one element, index included, or the base name that covers all elements.
    if (tail != r.field && Field_base(field) != r.field) return false;
    return Applies(p, r, field, Indices_of(field));
}

namespace {

bool Applies(const Project_input& p, const Field_range& r, const std::string& field, const std::vector<int>& idx) {
    // The last index picks the tide and the first the pile row; a field without indices counts as
    // 0 for both.
    const int last = idx.empty() ? 0 : idx.back();
    const int row = idx.empty() ? 0 : idx.front();
    const bool curtain = p.Struct_type == 0;
    switch (r.when) {
    case Range_when::always: return true;
    case Range_when::curtain: return curtain;
    case Range_when::curtain_asd: return curtain && p.Design_method == 0;
    case Range_when::curtain_lsd: return curtain && p.Design_method == 1;
    case Range_when::curtain_both_sides: return curtain && p.CW_sides != 0;
    // The bounds test must come before Tide_case is read, since the index comes from the field's
    // text.
    case Range_when::studied_tide: return last >= 0 && last < 4 && (p.Tide_case[last] == 1 || p.Tide_case[last] == 2);
    case Range_when::pipe_pile: return !curtain || p.Pile_kind == 0;
    case Range_when::h_pile: return curtain && p.Pile_kind == 1;
    case Range_when::joint_given: return !curtain && row >= 0 && row < Max_pile_rows && p.Kui_joint_type[row] == 5;
    case Range_when::overhang_given: return curtain && p.CW_overhang_sw == 1;
    case Range_when::joint_present: {
        // One row with a positive Kui_tchange is enough, whichever row the field belongs to.
        // Pile_rows is capped so that a larger count cannot read past the table.
        for (int r = 0; r < std::min<int>(p.Pile_rows, Max_pile_rows); ++r) {
            if (p.Kui_tchange[r] > 0) return true;
        }
        return false;
    }
    case Range_when::driven_tip: return p.Drive_method == 1;
    case Range_when::fishing_port_tip: return p.Drive_method == 3;
    case Range_when::road_bridge_tip: return p.Drive_method == 2;  // the lines of the tip treatment chosen
    case Range_when::lsd_punching: return p.Design_method == 1 && p.Head_chk[0] != 0;
    case Range_when::lsd: return p.Design_method == 1;
    case Range_when::asd: return p.Design_method == 0;
    case Range_when::quake_factors:
    case Range_when::quake_direct: {
        bool quake = false;
        // Needs a tide of code 2 as well as the matching Kh_switch: 1 for quake_factors, 0 for
        // quake_direct.
        for (int t = 0; t < 4; ++t) quake = quake || p.Tide_case[t] == 2;
        return quake && p.Kh_switch == (r.when == Range_when::quake_factors ? 1 : 0);
    }
    case Range_when::cs_c_direct: return p.Calc_method == 3 && p.Cs_method == 0;
    case Range_when::cs_s_direct: return p.Calc_method == 4 && p.Cs_method == 0;
    case Range_when::cs_selected: {
        if (p.Calc_method != 3 && p.Calc_method != 4) return false;
        const char* selected[] = {"Cs_value1", "Cs_value2", "Cs_value3"};
        // Cs_method is range-checked before it indexes the names; 1, for example, leaves only
        // Cs_value2 bound.
        return p.Cs_method >= 0 && p.Cs_method <= 2 && Field_base(field) == selected[p.Cs_method];
    }
    }
    return false;
}

}  // namespace

std::optional<Range_refusal> Value_refusal(const Project_input& p, const std::string& field, double value,
                                           const std::string& typed) {
    const std::string tail = Field_tail(field);
    const std::vector<const Field_range*> rows = Input_ranges::Rows_of(tail.substr(0, tail.find('(')), tail);
    const std::vector<int> idx = rows.empty() ? std::vector<int>{} : Indices_of(field);
    for (const Field_range* row : rows) {
        const Field_range& r = *row;
        // A bound with a check of its own is refused there, with more words.
        if (r.own_check || !Applies(p, r, field, idx) || In_range(r, value)) continue;
        return Refuse(field, "「" + Field_caption(field) + "」の入力値 " + typed + " は使えません。" + Range_words(r) +
                                 "を入力して下さい\r（" + r.source + "）");
    }
    // Also reached when the field has no rows, or when the broken bound is marked own_check.
    return {};
}

std::optional<Range_refusal> Range_failure(const Project& prj) {
    std::vector<Layout_field> fields;
    Layout_fields(prj, &fields);
    for (const Layout_field& f : fields) {
        // Tested first, so that no NaN or infinity reaches the range comparisons.
        if (!std::isfinite(f.value)) return Refuse(f.field, "値が数値ではありません");
        if (auto refused = Value_refusal(prj.inp, f.field, f.value, Shown(f.value))) return refused;
        // A value within its range can still be too wide for its columns.
        if (!f.fits) {
            return Refuse(f.field, "「" + Field_caption(f.field) + "」の入力値 " + Shown(f.value) + " は大きすぎて計算データの欄（" +
                                       std::to_string(f.width) + " 桁、前の値との区切りの空白を含む）に収まりません");
        }
    }
    return {};
}

}  // namespace File_io
