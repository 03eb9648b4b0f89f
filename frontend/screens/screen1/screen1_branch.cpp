// Screen 1's part of load, store and compare: the first inner tab, then the
// second with its corrosion grids, then the third; the load closes with the
// basic option rules, which then see every option as loaded.
#include <QString>

#include "Binders.h"
#include "Project_input.h"
#include "Screen1.h"
#include "Screens.h"

namespace screens {
namespace {

using tqr::forms::Form_controls;

constexpr char Level_pattern[] = "##0.000";
constexpr char Factor_pattern[] = "#0.00";

// The calculation method: the option of the code is turned on, a code no
// option stands for turns none on and leaves the one selected before; with
// none selected the store keeps the field and the compare finds nothing.
Bind calc_method_options(std::vector<Coded_option> group, int16_t& field) {
    Bind b = option_code(group, field, Option_load::equality, Option_none::keep_field);
    // Only the load is replaced; the store and the compare stay as option_code made them. The
    // group is captured by value because the parameter ends with this function, whereas the field
    // is held by reference and must outlive the row.
    b.load = [group, &field] {
        for (const Coded_option& o : group)
            if (o.code == field) o.button->setValue(true);
    };
    return b;
}

// Rows are appended in the order the load needs. Box numbers run on across arrays: boxes 1 to 5
// are Level[0] to Level[4], boxes 6 to 9 are Tide_level[0] to Tide_level[3].
void structure_levels_tides(Screens& s, Screen1& one, Rows& rows) {
    Form_controls& f = s.form;
    Project_input& p = s.prj.inp;
    auto txt = [&f](int16_t i) -> tqr::forms::Text_box& { return f.txt("txt_gm1", i); };
    auto opt = [&f](int16_t i) { return &f.opt("opt_gm1", i); };
    rows.push_back(text_box(txt(0), p.Project_title));
    for (int16_t k = 1; k <= 5; ++k) rows.push_back(real_box(txt(k), p.Level[k - 1], Level_pattern));
    for (int16_t k = 6; k <= 9; ++k) rows.push_back(real_box(txt(k), p.Tide_level[k - 6], Level_pattern));
    rows.push_back(text_box(txt(10), p.Tide_name));
    rows.push_back(option_code({{opt(0), 1}, {opt(1), 2}}, p.Design_code, Option_load::equality,
                               Option_none::last_code));
    // All four lists are cleared before any is set, and the study-pattern
    // rule stays out of the load's own selections.
    rows.push_back(call([&f, &one] {
        one.loading_patterns(true);
        for (int16_t k = 0; k < 4; ++k) f.cbo("cbo_gm1", k).setListIndex(-1);
    }));
    for (int16_t k = 0; k < 4; ++k) rows.push_back(list_code(f.cbo("cbo_gm1", k), p.Tide_case[k], 1));
    // The guard has to drop again after the fourth list. Left on, cbo_gm1_Click would return at
    // once and a user could choose the earthquake pattern at two tides.
    rows.push_back(call([&one] { one.loading_patterns(false); }));
    // The codes have no common base: design code and pile rows count from 1, while design method,
    // structure type and pile kind count from 0.
    rows.push_back(option_code({{opt(2), 0}, {opt(3), 1}}, p.Design_method, Option_load::equality,
                               Option_none::last_code));
    rows.push_back(option_code({{opt(4), 0}, {opt(5), 1}}, p.Struct_type, Option_load::last_takes_rest,
                               Option_none::last_code));
    rows.push_back(option_code({{opt(6), 1}, {opt(7), 2}}, p.Pile_rows, Option_load::last_takes_rest,
                               Option_none::last_code));
    rows.push_back(option_code({{opt(8), 0}, {opt(9), 1}}, p.Pile_kind, Option_load::last_takes_rest,
                               Option_none::last_code));
}

void calculation_corrosion_seismic(Screens& s, Screen1& one, Rows& rows) {
    Form_controls& f = s.form;
    Project_input& p = s.prj.inp;
    auto txt = [&f](int16_t i) -> tqr::forms::Text_box& { return f.txt("txt_gm2", i); };
    auto opt = [&f](int16_t i) { return &f.opt("opt_gm2", i); };
    // The field text equals the caption of the box's label in screen1_rows, so a change of wording
    // belongs in both.
    auto place = [&s](const char* field) {
        return Field_place{&s.form.runtime(), QStringLiteral("基本条件"), QString::fromUtf8(field)};
    };
    // The first option stands for code 0 and the second for 1: with Kh_switch, option 2 (direct
    // input) is 0 and option 3 (from factors) is 1.
    auto pair = [&](int16_t first, int16_t second, int16_t& field) {
        rows.push_back(option_code({{opt(first), 0}, {opt(second), 1}}, field, Option_load::last_takes_rest,
                                   Option_none::last_code));
    };
    rows.push_back(whole_box(txt(6), p.Service_life, "#0", place("耐用年数 （年）")));
    rows.push_back(real_box(txt(2), p.Cp_rate, "#0.00"));
    rows.push_back(whole_box(txt(3), p.Cp_years, "#0", place("電気防食有効年数（年）")));
    pair(2, 3, p.Kh_switch);
    // The three factors and the direct coefficient in box 7 are all bound whatever Kh_switch
    // holds; opt_gm2_Click only enables the boxes that apply.
    for (int16_t k = 0; k < 3; ++k) rows.push_back(real_box(txt(8 + k), p.Kh_factor[k], "##0.00"));
    rows.push_back(real_box(txt(7), p.Kh_value, "##0.00"));
    // The direct-load cases follow the tides and whether an earthquake acts.
    rows.push_back(call({}, [&s] { s.procs.GPow_caselist(); }));
    rows.push_back(real_box(txt(11), p.Concrete_fck[0], "#0.0"));
    rows.push_back(real_box(txt(12), p.Concrete_fck[1], "#0.0"));
    pair(4, 5, p.Section_change);
    pair(6, 7, p.CW_weight_in_pile);
    rows.push_back(real_box(txt(13), p.X_divisor, "#0.0"));
    // Both corrosion grids take part as a single row that hands load, store and compare to
    // Screen1's own methods.
    Bind grids;
    grids.load = [&one] { one.Fsk_setup(); };
    grids.store = [&one] { one.Fsk_read(); };
    grids.differs = [&one] { return one.Fsk_changed(); };
    rows.push_back(grids);
    rows.push_back(option_code({{opt(0), 0}, {opt(1), 1}, {opt(13), 2}}, p.Spring_method,
                               Option_load::last_takes_rest, Option_none::last_code));
    // Codes follow the order on the screen, not the control indexes: code 1 is option 12 (frame),
    // code 2 is option 9 (Chang).
    rows.push_back(calc_method_options({{opt(8), 0}, {opt(12), 1}, {opt(9), 2}, {opt(10), 3}, {opt(11), 4}},
                                       p.Calc_method));
    pair(14, 15, p.Embed_check);
    rows.push_back(real_box(txt(4), p.Embed_x[0], "0.00"));
    rows.push_back(real_box(txt(5), p.Embed_x[1], "0.00"));
    rows.push_back(real_box(txt(14), p.Head_disp[0], "##0.0"));
    rows.push_back(real_box(txt(15), p.Head_disp[1], "##0.0"));
    rows.push_back(real_box(txt(0), p.Kh_alpha[0], "0.0"));
    rows.push_back(real_box(txt(1), p.Kh_alpha[1], "0.0"));
}

void limit_state_factors(Screens& s, Rows& rows) {
    Form_controls& f = s.form;
    Project_input& p = s.prj.inp;
    auto txt = [&f](int i) -> tqr::forms::Text_box& { return f.txt("txt_gm13", static_cast<int16_t>(i)); };
    // The order here fixes the box numbers: array g owns boxes 6 + 4g to 9 + 4g, so Gb_bend (g =
    // 5) has 26 to 29. factor_row in screen1_rows places the boxes by the same formula, and a
    // reordering would put values under wrong captions.
    Ls_cells* arrays[] = {&p.Gf_self,      &p.Gf_wave, &p.Gf_quake,  &p.Gf_gai_wave,
                          &p.Gf_gai_quake, &p.Gb_bend, &p.Gb_shear, &p.Gi_struct};
    for (int i = 0; i < 3; ++i) {
        rows.push_back(real_box(txt(i), p.Gm_concrete[i], Factor_pattern));
        rows.push_back(real_box(txt(3 + i), p.Gm_rebar[i], Factor_pattern));
        // The first subscript is the limit state (ultimate, serviceability, fatigue), the second
        // the situation, with 0 for wave pressure.
        for (int g = 0; g < 8; ++g) rows.push_back(real_box(txt(6 + 4 * g + i), (*arrays[g])[i][0], Factor_pattern));
    }
    // Only the ultimate state has an earthquake value, kept in the last box of each four: for
    // Gf_quake (g = 2) that is box 17.
    for (int g = 0; g < 8; ++g) rows.push_back(real_box(txt(9 + 4 * g), (*arrays[g])[0][1], Factor_pattern));
    // Rows 2 and 3 stay bound even while the option rules disable their check boxes and factors.
    for (int16_t i = 0; i < 4; ++i) {
        rows.push_back(real_box(txt(38 + i), p.Head_gb[i], Factor_pattern));
        rows.push_back(check_box(f.chk("chk_gm13", i), p.Head_chk[i]));
    }
    rows.push_back(real_box(txt(42), p.Gcl, Factor_pattern));
}

}  // namespace

// The rows refer to this screen's controls and to the project input, so both must outlive the
// returned branch.
Branch Screen1::branch() {
    Rows rows;
    structure_levels_tides(s_, *this, rows);
    calculation_corrosion_seismic(s_, *this, rows);
    limit_state_factors(s_, rows);
    // This must stay last, since the rules may override what was loaded. A free-standing record
    // with two pile rows ends on the one-pile option, and a curtain record with Chang's method
    // ends on the displacement method.
    rows.push_back(call([this] { s_.procs.opt_gm1_Click(0); }));
    return from_rows(std::move(rows));
}

}  // namespace screens
