#include "CheckInputs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "CheckPlateReach.h"
#include "Field_label.h"
#include "Field_ranges.h"
#include "GPow_order.h"
#include "Gai_y_floor.h"
#include "Deck_outline.h"
#include "Plate_depth.h"
#include "Record_room.h"
#include "Wave_domain.h"
#include "Half_away.h"
#include "Level_order.h"
#include "Local_buckling.h"
#include "Pile_spacing.h"
#include "ReadPileTable.h"
#include "Strtool.h"

namespace File_io {
namespace {

// Capacities of the calculation engine's tables, one below the front end's
// for the outline points, the corrosion zones and the fatigue waves: a
// larger count would overrun the engine while it reads the input.
constexpr int Engine_jbk_points = 50;
constexpr int Engine_corr_zones = 8;
constexpr int Engine_fatigue_waves = 20;

// The compiled help file, by its bare name in the current (program) folder.
constexpr const char* Help_file = "PXN_WIN.chm";

constexpr const char* Title_input = "入力エラー";
constexpr const char* Title_setting = "設定エラー";
// The direct-load table check: its own title, the help of the direct loads.
constexpr const char* Title_direct_loads = "入力値エラー";
constexpr int16_t Help_direct_loads = 23;

// The messages of the checks with a help topic of their own (contexts 16 to
// 29), named once: the checks show them and the help set is made from them.
constexpr const char* Msg_plate_bottom = Input_ranges::Plate_above_mound_text;
constexpr const char* Msg_curtain_trough = "カーテン版の検討を内外で行う場合\r検討する潮位のいずれかは引き波を検討して下さい";
constexpr const char* Msg_chloride = "塩化物イオン濃度が設定されている場合は所定数を入力して下さい";
constexpr const char* Msg_load_below_soil = "杭の土層最上限の標高より小さい作用位置が設定されています";
constexpr const char* Msg_wave_range_front = "前杭の土層最上限位置は地盤高以上の箇所に設定されていますが波圧作用範囲は地盤高まで設定されています";
constexpr const char* Msg_wave_range_sheet = "鋼管矢板の土層最上限位置は地盤高以上の箇所に設定されていますが波圧作用範囲は地盤高まで設定されています";
constexpr const char* Msg_outline_origin = "上部工構成点と原点位置が一致しません";
constexpr const char* Msg_load_above_top = "上部工天端高より大きい作用位置が設定されています";
constexpr const char* Msg_mound_front = "前杭の土層最上限の標高はマウンド高よりも高い位置に入力されています";
constexpr const char* Msg_mound_rear = "後杭の土層最上限の標高はマウンド高よりも高い位置に入力されています";
constexpr const char* Msg_mound_pile = "杭の土層最上限の標高はマウンド高よりも高い位置に入力されています";
constexpr const char* Msg_mound_sheet = "鋼管矢板の土層最上限の標高はマウンド高よりも高い位置に入力されています";
constexpr const char* Msg_no_tide = "潮位が検討されていません";
constexpr const char* Msg_thickness = "腐食後の杭の厚みが 0 以下になる部分があります";
constexpr const char* Msg_corr_start = Input_ranges::Corrosion_start_text;
constexpr const char* Msg_corr_start_front = Input_ranges::Corrosion_start_front_text;
constexpr const char* Msg_corr_start_rear = Input_ranges::Corrosion_start_rear_text;
constexpr const char* Msg_settings = "設定が正しくありませんので次の画面をチェックして下さい";
constexpr const char* Msg_other_forces = Input_ranges::Other_force_text;
constexpr const char* Msg_other_force_level =
    "その他外力の入力が正しくありません" "\r"
    "水平力の作用位置 Y がカーテン版下端（カーテン版のないときは上部工下面、矢板の計算方法では地盤面）より下にあります";

struct Failure {
    std::string text;
    const char* title;
    int16_t help_context;
    bool corrosion = false;  // the remaining-thickness state is reset after the box
};

using Result = std::optional<Failure>;

Failure Fail(std::string text, const char* title, int16_t context) { return Failure{std::move(text), title, context}; }

// The screen and field a message of the checks names after its own text,
// each on its line: "基本条件－条件その１「形状高さ (m)」(ｂ：上部工下面) ： 1.500".
std::string Where(const std::string& field) { return Field_label(field); }
std::string Where(const std::string& field, double value, const char* pattern = "#0.000") {
    return Field_label(field) + " ： " + Strtool::FormatNumber(value, pattern);
}
std::string Places(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& l : lines) out += (out.empty() ? "\r\r" : "\r") + l;
    return out;
}
std::string fld_name(const char* base, int i) { return std::string(base) + "(" + std::to_string(i) + ")"; }
std::string fld_name(const char* rec, int r, const char* field, int k) {
    return std::string(rec) + "(" + std::to_string(r) + ")." + fld_name(field, k);
}

// Counts bounded by the arrays they index, so that a count the checks
// refuse further on cannot make an earlier check read past its table.
int Count(int n, int capacity) { return std::clamp(n, 0, capacity); }

double Front_soil_top(const Project_input& p) { return p.Doso_data[0].Doso_elev[0]; }

bool Tide_studied(int16_t c) { return c == 1 || c == 2; }

// A length or level is compared as the calculation input carries it (3
// decimals, half_away::printed as the input file's pattern prints it), so
// that the check and the calculation decide alike.

// The underside's width as the calculation takes it, from the outline points
// as the document writes them; -1 when no point lies on the underside.
double Underside_width(const Project_input& p) {
    const int n = Count(p.Jbk_n, Max_jbk_points);
    std::vector<double> x(static_cast<size_t>(n)), h(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) x[i] = half_away::printed(p.Jbk_x[i], 3), h[i] = half_away::printed(p.Jbk_y[i], 3);
    return Input_ranges::Underside_width(x.data(), h.data(), n);
}

Result Check_outline_origin(Project& prj) {
    const auto& p = prj.inp;
    const int n = Count(p.Jbk_n, Max_jbk_points);
    bool origin = false;
    for (int i = 0; i < n; ++i) origin = origin || p.Jbk_y[i] == 0;
    if (!origin) {
        return Fail(Msg_outline_origin + Places({Where("Jbk_y"), Where(fld_name("Level", 1), p.Level[1])}), Title_input,
                    22);
    }
    const std::string why = Input_ranges::Underside_width_rule(Underside_width(p));
    if (!why.empty()) return Fail(why + Places({Where("Jbk_x"), Where("Jbk_y")}), Title_input, 22);
    const std::string ring = Input_ranges::Deck_outline_error(p.Jbk_x.data(), p.Jbk_y.data(), n);
    if (ring.empty()) return {};
    return Fail(ring + Places({Where("Jbk_x"), Where("Jbk_y")}), Title_input, 22);
}

Result Check_settings(Project& prj) {
    const auto& p = prj.inp;
    const bool a = !Input_ranges::Method_for_structure(p.Struct_type, p.Calc_method).empty();
    const bool b = p.Struct_type == 0 ? (p.Wave_formula == 2 && p.Wave_range == 3)
                                      : ((p.Wave_formula == 1 || p.Wave_formula == 3) && p.Wave_range == 2);
    const bool c = (p.Calc_method == 3 && p.Cs_method == 2) || (p.Calc_method == 4 && p.Cs_method == 1);
    if (!a && !b && !c) return {};
    std::string text = std::string(Msg_settings) + "\r\r";
    if (a) text += "\r基本条件－条件その２：" + Input_ranges::Method_for_structure(p.Struct_type, p.Calc_method);
    if (b) text += "\r波条件";
    if (c) text += "\r土質条件";
    std::string fields;
    if (a) fields += Places({Where("Struct_type"), Where("Calc_method")});
    if (b) fields += Places({Where("Wave_formula"), Where("Wave_range")});
    if (c) fields += Places({Where("Calc_method"), Where("Cs_method")});
    return Fail(text + fields, Title_setting, 28);
}

Result Check_other_forces(Project& prj) {
    const auto& p = prj.inp;
    for (int k = 0; k <= 1; ++k) {
        const std::string text = Input_ranges::Other_force_named(k, !p.Gai_name[k].empty(), p.Gai_v[k], p.Gai_h[k]);
        if (!text.empty()) {
            return Fail(text +
                            Places({Where(fld_name("Gai_name", k)) + " ： " + p.Gai_name[k],
                                    Where(fld_name("Gai_v", k), p.Gai_v[k]), Where(fld_name("Gai_h", k), p.Gai_h[k])}),
                        Title_input, 29);
        }
    }
    return {};
}

Result Check_corrosion_start(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        const Fsk_rec& f = p.Fsk_data[r];
        const std::string text = Input_ranges::Corrosion_start(p.Pile_rows, r, f.Fsk_n, f.Fsk_top[0], p.Level[1]);
        if (!text.empty()) {
            const std::string zone = f.Fsk_n == 0 ? Where("Fsk_data(" + std::to_string(r) + ").Fsk_n") + " ： 0"
                                                  : Where(fld_name("Fsk_data", r, "Fsk_top", 0), f.Fsk_top[0]);
            return Fail(text + Places({zone, Where(fld_name("Level", 1), p.Level[1])}), Title_input, 27);
        }
    }
    return {};
}

Result Check_remaining_thickness(Project& prj) {
    Corr_place place;
    CheckCorrosion(prj, &place);
    if (prj.Corr_ok != 0) return {};
    Failure f = Fail(std::string(Msg_thickness) + "\r" + prj.Corr_msg1 + "\r" + prj.Corr_msg2 +
                         Places({Where(place.zone_field), Where(place.thickness_field)}),
                     Title_input, 26);
    f.corrosion = true;
    return f;
}

Result Check_tide_studied(Project& prj) {
    const auto& p = prj.inp;
    for (int t = 0; t < 4; ++t) {
        if (Tide_studied(p.Tide_case[t])) return {};
    }
    return Fail(Msg_no_tide + Places({Where("Tide_case")}), Title_setting, 25);
}

Result Check_chloride(Project& prj) {
    const auto& s = prj.inp.CWsg_data;
    if (s.Chloride_check != 2) return {};
    const std::pair<double, const char*> values[] = {
        {s.Cl_clim, "Cl_clim"}, {s.Cl_co, "Cl_co"}, {s.Cl_dk, "Cl_dk"}, {s.Cl_do, "Cl_do"}};
    for (const auto& [v, field] : values) {
        if (v == 0) return Fail(Msg_chloride + Places({Where(field, v)}), Title_input, 19);
    }
    return {};
}

Result Check_curtain_trough(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0 || p.CW_sides == 0) return {};
    for (int t = 0; t < 4; ++t) {
        if (p.Tide_case[t] != 3 && p.Tide_case[t] != 4 && p.Wave_back[t] == 1) return {};
    }
    return Fail(Msg_curtain_trough + Places({Where("CW_sides"), Where("Wave_back")}), Title_setting, 17);
}

// The order rules of the direct-load tables, as the screen's table check
// gives them (title and texts), for every case's stored table.
Result Check_direct_load_order(Project& prj) {
    const auto& p = prj.inp;
    const int cases = std::min<int>(std::max<int>(p.GPow_n, 0), static_cast<int>(p.GPow_load.size()));
    for (int c = 0; c < cases; ++c) {
        const GPow_rec& g = p.GPow_load[c];
        std::vector<Input_ranges::GPow_range_row> rows;
        for (int r = 0; r < Count(g.GPow_rows, Max_load_rows); ++r) rows.push_back({g.GPow_x1[r], g.GPow_x2[r]});
        int row = -1;
        std::string text = Input_ranges::GPow_order_error(rows, p.Level[0], p.Level[4], &row);
        if (text.empty()) continue;
        // The case and the row that break the order, with their positions.
        if (!g.GPow_name.empty()) text += "\r\r荷重ケース「" + g.GPow_name + "」";
        if (row >= 0)
            text += Places({Where(fld_name("GPow_load", c, "GPow_x1", row), g.GPow_x1[row]),
                            Where(fld_name("GPow_load", c, "GPow_x2", row), g.GPow_x2[row])});
        return Fail(std::move(text), Title_direct_loads, Help_direct_loads);
    }
    return {};
}

Result Check_direct_loads(Project& prj) {
    const auto& p = prj.inp;
    const int cases = std::min<int>(std::max<int>(p.GPow_n, 0), static_cast<int>(p.GPow_load.size()));
    for (int c = 0; c < cases; ++c) {
        const GPow_rec& g = p.GPow_load[c];
        const int rows = Count(g.GPow_rows, Max_load_rows);
        if (rows <= 0) continue;
        if (g.GPow_x1[0] > p.Level[0]) {
            return Fail(Msg_load_above_top +
                            Places({Where(fld_name("GPow_load", c, "GPow_x1", 0), g.GPow_x1[0]), Where(fld_name("Level", 0), p.Level[0])}),
                        Title_input, 23);
        }
        const double lowest = g.GPow_x2[rows - 1];
        const std::string low = Where(fld_name("GPow_load", c, "GPow_x2", rows - 1), lowest);
        // Below the curtain plate the loads act on the piles, down to their
        // ground; the free-standing wall takes them down to its ground too.
        if (lowest < Front_soil_top(p)) {
            return Fail(Msg_load_below_soil + Places({low, Where("Doso_data(0).Doso_elev(0)", Front_soil_top(p))}),
                        Title_input, p.Struct_type == 0 ? 18 : 20);
        }
    }
    return {};
}

// The horizontal other external force acts where the superstructure (with
// its curtain plate) or, for the sheet-pile methods, the wall above its
// ground takes it; below, the direct loads of the wave screen load the piles.
Result Check_other_force_level(Project& prj) {
    const auto& p = prj.inp;
    Input_ranges::Gai_y_levels lv;
    lv.sheet_pile_method = p.Calc_method >= 2;
    lv.super_bottom = p.Level[1];
    lv.plate_bottom = p.Struct_type == 0 ? p.Level[2] : p.Level[1];
    lv.ground = Front_soil_top(p);
    for (int k = 0; k <= 1; ++k) {
        const std::string why = Input_ranges::Gai_y_error(p.Gai_y[k], p.Gai_h[k], lv);
        if (why.empty()) continue;
        const std::string floor = lv.sheet_pile_method ? Where("Doso_data(0).Doso_elev(0)", lv.ground)
                                  : Input_ranges::Gai_y_floor(lv).level < lv.super_bottom
                                      ? Where(fld_name("Level", 2), p.Level[2])
                                      : Where(fld_name("Level", 1), p.Level[1]);
        return Fail(std::string(Msg_other_forces) + "\r" + (k == 0 ? "波圧時：" : "地震時：") + why +
                        Places({Where(fld_name("Gai_y", k), p.Gai_y[k]), Where(fld_name("Gai_h", k), p.Gai_h[k]), floor}),
                    Title_input, 29);
    }
    return {};
}

struct Mound_top {
    const char* label;
    double level;
};

// The calculation takes a mound top of 0 for no mound: the seabed.
Mound_top Mound_of(const Project_input& p) {
    if (half_away::printed(p.Level[3], 3) == 0) return {"地盤高", p.Level[4]};
    return {"マウンド天端高", p.Level[3]};
}

// The soil of each pile row starts at the mound top or below it: soil above
// it would give the pile ground springs over its free length, in water.
// Without a mound (a top of 0) the soil starts at the seabed or below.
Result Check_soil_above_mound(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        const double top = p.Doso_data[r].Doso_elev[0];
        const Mound_top m = Mound_of(p);
        if (!(top > m.level)) continue;
        const char* text = p.Pile_rows == 2    ? (r == 0 ? Msg_mound_front : Msg_mound_rear)
                           : p.Struct_type == 0 ? Msg_mound_pile
                                                : Msg_mound_sheet;
        return Fail(text + Places({Where(fld_name("Doso_data", r, "Doso_elev", 0), top), Where(fld_name("Level", m.level == p.Level[3] ? 3 : 4), m.level)}),
                    Title_input, 24);
    }
    return {};
}

Result Check_curtain_bottom(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0 || Input_ranges::Plate_above_mound(p.Level[2], p.Level[3], p.Level[4]).empty()) return {};
    return Fail(Msg_plate_bottom + Places({Where(fld_name("Level", 2), p.Level[2]), Where(fld_name("Level", 3), p.Level[3])}),
                Title_input, 16);
}

Result Check_plate_reach(Project& prj) {
    const auto& p = prj.inp;
    auto text = Plate_reach_failure(p);
    if (!text) return {};
    std::string where;
    for (int t = 0; t < 4; ++t) {
        if (Tide_studied(p.Tide_case[t]) &&
            half_away::printed(p.Tide_level[t], 3) - half_away::printed(p.Level[2], 3) <= 0.0001) {
            where = Where(fld_name("Tide_level", t), p.Tide_level[t]);
            break;
        }
    }
    return Fail(*text + Places({where, Where(fld_name("Level", 2), p.Level[2])}), Title_input, 16);
}

Result Check_wave_range(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type == 0) return {};
    const double top = Front_soil_top(p);
    if (p.Level[3] != p.Level[4] && !(top > p.Level[3]) && top > p.Level[4] && p.Wave_range == 1) {
        const char* text =
            p.Pile_rows == 2
                ? Msg_wave_range_front
                : Msg_wave_range_sheet;
        return Fail(text + Places({Where("Doso_data(0).Doso_elev(0)", top), Where(fld_name("Level", 4), p.Level[4]),
                                   Where("Wave_range")}),
                    Title_input, 21);
    }
    return {};
}

// The engine's capacities. Each message names the screen to correct and
// opens that screen's help.
Result Check_outline_capacity(Project& prj) {
    if (prj.inp.Jbk_n <= Engine_jbk_points) return {};
    return Fail("上部工構成点は 50 点以下で入力して下さい\r\r上部工", Title_input, 7);
}

Result Check_zone_capacity(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        if (p.Fsk_data[r].Fsk_n <= Engine_corr_zones) continue;
        const char* text = p.Pile_rows != 2 ? "腐食速度の区間は 8 区間以下で入力して下さい"
                           : r == 0         ? "腐食速度の区間(前杭側)は 8 区間以下で入力して下さい"
                                            : "腐食速度の区間(後杭側)は 8 区間以下で入力して下さい";
        return Fail(std::string(text) + "\r\r基本条件－条件その２", Title_input, 3);
    }
    return {};
}

Result Check_fatigue_capacity(Project& prj) {
    if (prj.inp.CWhg_data.Hg_n <= Engine_fatigue_waves) return {};
    return Fail("疲労限界用の波は 20 波以下で入力して下さい\r\rカーテン版－波条件〔限界状態用〕", Title_input, 10);
}

Result Check_one_quake_tide(Project& prj) {
    const auto& p = prj.inp;
    const auto quake = std::count(p.Tide_case.begin(), p.Tide_case.begin() + 4, int16_t{2});
    if (quake <= 1) return {};
    return Fail("地震時を検討する潮位は 1 つだけ設定して下さい\r\r基本条件－条件その１", Title_setting, 2);
}

// Values that the calculation divides by or counts with: each group names
// the screen to correct and opens that screen's help. They run after the
// checks above, so that those keep their order.

// The pile-row words of a message: none with one pile row.
const char* Side(const Project_input& p, int r) {
    if (p.Pile_rows != 2) return "";
    return r == 0 ? "(前杭側)" : "(後杭側)";
}

Failure Fail_on_screen(const std::string& text, const char* screen, int16_t context) {
    return Fail(text + "\r\r" + screen, Title_input, context);
}

bool Tide_calculated(const Project_input& p, int t) { return Tide_studied(p.Tide_case[t]); }

// The plate's section is height times width, and the ratio type derives
// its widths by dividing by the ratio.
Result Check_curtain_plate_size(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0) return {};
    const auto& dim = p.CW_dim;  // a, b, c, d, e, n, haunch
    bool bad = !Input_ranges::Curtain_plate_size(p.CW_type, dim[0], dim[2], dim[5]).empty();
    for (int i = 0; i < 7; ++i) bad = bad || dim[i] < 0;
    if (!bad) return {};
    return Fail_on_screen(Input_ranges::Curtain_plate_size_text, "カーテン版", 8);
}

// Sections, perimeters and stresses divide by the diameter and the wall
// thickness (the H-section's height and width for H-section piles).
Result Check_pile_section(Project& prj) {
    const auto& p = prj.inp;
    const bool h_section = p.Struct_type == 0 && p.Pile_kind == 1;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        if (h_section) {
            if (!(p.Hsec_h[r] > 0 && p.Hsec_b[r] > 0 && p.Hsec_tw[r] > 0 && p.Hsec_tf[r] > 0)) {
                return Fail_on_screen(std::string("Ｈ鋼の寸法") + Side(p, r) + "は 0 より大きい値を入力して下さい",
                                      "杭寸法", 11);
            }
            // A nominal section whose flange outstand or web lies beyond the
            // upper width-thickness limits of the local-buckling rule is not
            // admitted, for the grade of each part of the row.
            // (Grade 1 is the 400 class, every other value the 490 class.)
            const bool joint = p.Kui_tchange[r] > 0;
            for (int part = 0; part < (joint ? 2 : 1); ++part) {
                const int grade = part == 0 ? p.Kui_grade[r] : p.Kui_grade2[r];
                const std::string why = Local_buckling::h_section_error(p.Hsec_h[r], p.Hsec_b[r], p.Hsec_tw[r],
                                                                        p.Hsec_tf[r], grade == 1 ? 140 : 185);
                if (!why.empty()) {
                    return Fail_on_screen("Ｈ鋼の寸法は道路橋示方書の局部座屈の幅厚比の上限を満たす寸法を入力して下さい\r" + why +
                                              Places({Where(fld_name("Hsec_b", r), p.Hsec_b[r], "#0.0"),
                                                      Where(fld_name("Hsec_tf", r), p.Hsec_tf[r], "#0.0"),
                                                      Where(fld_name("Hsec_h", r), p.Hsec_h[r], "#0.0"),
                                                      Where(fld_name("Hsec_tw", r), p.Hsec_tw[r], "#0.0")}),
                                          "杭寸法", 11);
                }
            }
            continue;
        }
        const double D = p.Kui_dia[r];
        auto wall_ok = [D](double t) { return t > 0 && 2 * t <= D; };
        // A pile without a thickness change has one wall: its second
        // thickness 0 says so, and the calculation takes it as 0 anyway. A
        // value given there must still be a wall the pipe can have.
        const bool one_wall = !(p.Kui_tchange[r] > 0);
        const bool lower_ok = wall_ok(p.Kui_t2[r]) || (one_wall && p.Kui_t2[r] == 0);
        if (D > 0 && wall_ok(p.Kui_t1[r]) && lower_ok) continue;
        return Fail_on_screen(std::string("杭径と杭厚") + Side(p, r) +
                                  "は 0 より大きく、杭厚は杭径の半分以下の値を入力して下さい",
                              "杭寸法", 11);
    }
    return {};
}

// Loads per metre of breakwater become loads per pile by the spacing.
Result Check_pile_spacing(Project& prj) {
    if (prj.inp.Pile_pitch > 0) return {};
    return Fail_on_screen("杭縦断方向間隔は 0 より大きい値を入力して下さい", "杭寸法", 11);
}

// The pile-head checks in the superstructure divide by the embedment and
// by the effective heights of the punching-shear cones.
Result Check_pile_head_footing(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        if (p.Kui_embed[r] > 0 && p.Kui_push_h[r] > 0 && p.Kui_pull_h[r] > 0) continue;
        return Fail_on_screen(std::string("埋込長、押し込み有効高と引き抜き有効高") + Side(p, r) +
                                  "は 0 より大きい値を入力して下さい",
                              "杭寸法", 11);
    }
    return {};
}

std::string Metres(double v) { return Strtool::FormatNumber(v, "#0.000") + "m"; }
std::string Metres_of(int layer, double v) { return "第" + std::to_string(layer + 1) + "層 ： " + Metres(v); }

// The calculation works with the pile below the superstructure, the length
// less the embedment: a pile not longer than its embedment has none.
Result Check_pile_length(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        if (half_away::printed(p.Kui_len[r], 3) > half_away::printed(p.Kui_embed[r], 3)) continue;
        return Fail_on_screen(std::string("杭長") + Side(p, r) + "は埋込長より長い値を入力して下さい\r杭長 ： " +
                                  Metres(p.Kui_len[r]) + "　埋込長 ： " + Metres(p.Kui_embed[r]),
                              "杭寸法", 11);
    }
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        const std::string text = Input_ranges::Joint_within_pile(p.Pile_rows, r, half_away::printed(p.Kui_tchange[r], 3),
                                                                 half_away::printed(p.Kui_embed[r], 3), half_away::printed(p.Kui_len[r], 3));
        if (!text.empty()) return Fail_on_screen(text, "杭寸法", 11);
    }
    return {};
}

// The wave length comes from the period (switch 1) or is given (2); the
// pressure formulas divide by it.
bool Wave_defined(int16_t length_switch, double period, double length) {
    return length_switch == 1 ? period > 0 : length > 0;
}

Result Check_wave_periods(Project& prj) {
    const auto& p = prj.inp;
    for (int t = 0; t < 4; ++t) {
        if (!Tide_calculated(p, t) || Wave_defined(p.Wave_lsw[t], p.Wave_t[t], p.Wave_l[t])) continue;
        // The grid's row of the tide, as the screen labels it.
        static const char* const rows[] = {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"};
        const std::string row = t == 3 && !p.Tide_name.empty() ? p.Tide_name : rows[t];
        return Fail_on_screen("検討する潮位の周期Ｔまたは波長Ｌは 0 より大きい値を入力して下さい\r潮位 ： " + row,
                              "波条件", 5);
    }
    return {};
}

// The curtain plate's limit-state waves: serviceability per studied tide
// and every fatigue wave.
Result Check_limit_state_waves(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0 || p.Design_method != 1) return {};
    const auto& sg = p.CWsg_data;
    bool bad = false;
    for (int t = 0; t < 4; ++t) {
        bad = bad || (Tide_calculated(p, t) && !Wave_defined(sg.Sg_lsw[t], sg.Sg_t[t], sg.Sg_l[t]));
    }
    const auto& hg = p.CWhg_data;
    for (int w = 0; w < Count(hg.Hg_n, Max_fatigue_waves); ++w) {
        bad = bad || !Wave_defined(hg.Hg_lsw[w], hg.Hg_t[w], hg.Hg_l[w]);
    }
    if (!bad) return {};
    return Fail_on_screen("限界状態用の波の周期Ｔまたは波長Ｌは 0 より大きい値を入力して下さい",
                          "カーテン版－波条件〔限界状態用〕", 10);
}

// Goda's alpha2 of the curtain plate's limit-state waves grows with the
// depth at hb less the depth over the mound, both from the wave's tide: a
// ground at hb above the mound top makes it negative, a pressure Goda's
// formula never gives. Only the Goda layout of the grids has the field.

bool Hb_above_mound(double hb_ground, const Mound_top& m) { return half_away::printed(hb_ground, 3) > half_away::printed(m.level, 3); }

Failure Fail_hb(const std::string& wave, double tide, double hb_ground, const Mound_top& m) {
    return Fail_on_screen(wave + "のhbでの水深がマウンド上の水深より小さくなっています\r潮位 ： " + Metres(tide) +
                              "　hbでの地盤高 ： " + Metres(hb_ground) + "　" + m.label + " ： " + Metres(m.level) +
                              "\rhbでの地盤高は" + m.label + "以下の値を入力して下さい",
                          "カーテン版－波条件〔限界状態用〕", 10);
}

Result Check_limit_state_hb(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0 || p.Design_method != 1 || p.Wave_formula != 1) return {};
    const Mound_top m = Mound_of(p);
    // The grid's row labels, whatever the arbitrary tide is called.
    static const char* const rows[] = {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"};
    const auto& sg = p.CWsg_data;
    for (int t = 0; t < 4; ++t) {
        if (!Tide_calculated(p, t) || !Hb_above_mound(sg.Sg_hb_ground[t], m)) continue;
        return Fail_hb(std::string("波条件〔使用限界用〕(") + rows[t] + ")", p.Tide_level[t], sg.Sg_hb_ground[t], m);
    }
    const auto& hg = p.CWhg_data;
    for (int w = 0; w < Count(hg.Hg_n, Max_fatigue_waves); ++w) {
        if (!Hb_above_mound(hg.Hg_hb_ground[w], m)) continue;
        return Fail_hb("波条件〔疲労限界用〕(" + std::to_string(w + 1) + " 行目)", hg.Hg_tide, hg.Hg_hb_ground[w], m);
    }
    return {};
}

// The same for the design waves of Goda's formula at the studied tides; a
// ground at hb of 0 stands for the seabed.
Result Check_design_wave_hb(Project& prj) {
    const auto& p = prj.inp;
    if (p.Wave_formula != 1) return {};
    const Mound_top m = Mound_of(p);
    for (int t = 0; t < 4; ++t) {
        const double hb = half_away::printed(p.Wave_hb_ground[t], 3) == 0 ? p.Level[4] : p.Wave_hb_ground[t];
        if (!Tide_calculated(p, t) || !Hb_above_mound(hb, m)) continue;
        return Fail("設計波のhbでの水深がマウンド上の水深より小さくなっています\r潮位 ： " + Metres(p.Tide_level[t]) +
                        "　hbでの地盤高 ： " + Metres(hb) + "　" + m.label + " ： " + Metres(m.level) + "\rhbでの地盤高は" +
                        m.label + "以下の値を入力して下さい" +
                        Places({Where(fld_name("Wave_hb_ground", t), p.Wave_hb_ground[t])}),
                    Title_input, 5);
    }
    return {};
}

// The corrosion loss is rate times years.
Result Check_years(Project& prj) {
    const auto& p = prj.inp;
    if (p.Service_life >= 0 && p.Cp_years >= 0) return {};
    return Fail_on_screen("耐用年数と電気防食有効年数は 0 以上の値を入力して下さい", "基本条件－条件その２", 3);
}

Result Check_fatigue_counts(Project& prj) {
    const auto& hg = prj.inp.CWhg_data;
    for (int w = 0; w < Count(hg.Hg_n, Max_fatigue_waves); ++w) {
        if (hg.Hg_count[w] < 0) {
            return Fail_on_screen("疲労限界用の波の作用回数は 0 以上の値を入力して下さい",
                                  "カーテン版－波条件〔限界状態用〕", 10);
        }
    }
    return {};
}

// Design strengths are characteristic values divided by these factors.
Result Check_limit_state_factors(Project& prj) {
    const auto& p = prj.inp;
    if (p.Design_method != 1) return {};
    static const int used[4][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}};
    bool bad = false;
    for (int i = 0; i < 3; ++i) bad = bad || !(p.Gm_concrete[i] > 0) || !(p.Gm_rebar[i] > 0);
    for (const auto& c : used) bad = bad || !(p.Gb_bend[c[0]][c[1]] > 0) || !(p.Gb_shear[c[0]][c[1]] > 0);
    for (int k = 0; k < 4; ++k) bad = bad || (p.Head_chk[k] != 0 && !(p.Head_gb[k] > 0));
    if (!bad) return {};
    return Fail_on_screen("材料係数と部材係数は 0 より大きい値を入力して下さい", "基本条件－条件その３", 4);
}

// The limit-state curtain plate's fatigue strength of the rebar is taken
// from its tensile strength fuk; a bar's tensile strength is never below
// its yield strength fyk.
Result Check_rebar_strengths(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0 || p.Design_method != 1 || !(p.CW_rebar_fuk < p.CW_rebar_fyk)) return {};
    return Fail("鉄筋の引張強度 fuk は引張降伏強度 fyk 以上の値を入力して下さい" +
                    Places({Where("CW_rebar_fuk", p.CW_rebar_fuk), Where("CW_rebar_fyk", p.CW_rebar_fyk)}),
                Title_input, 8);
}

// Soil layers of method 6 take qu = N / X.
Result Check_qu_divisor(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        const Doso_rec& s = p.Doso_data[r];
        for (int k = 0; k < Count(s.Doso_n, Max_soil_layers); ++k) {
            if (s.Doso_kmethod[k] == 6 && !(p.X_divisor > 0)) {
                Failure f = Fail_on_screen("ｑｕ＝Ｎ／Ｘ の係数Ｘは 0 より大きい値を入力して下さい", "土質条件", 13);
                f.text += "\r" + Where("X_divisor", p.X_divisor, "0.0");
                return f;
            }
        }
    }
    return {};
}

// Every numeric value within its range (the table of Field_ranges).
Result Check_field_ranges(Project& prj) {
    auto refusal = Range_failure(prj);
    if (!refusal) return {};
    return Fail(refusal->text, Title_input, refusal->help_context);
}

// The seismic coefficient, of the factors as the calculation rounds it or
// given directly, must leave the earthquake cases of the tide studied in
// earthquake: one rule for both ways.
Result Check_kh_product(Project& prj) {
    const auto& p = prj.inp;
    const bool quake = std::count(p.Tide_case.begin(), p.Tide_case.begin() + 4, int16_t{2}) > 0;
    if (!quake) return {};
    if (p.Kh_switch == 0) {
        const std::string text = Input_ranges::Kh_direct(half_away::printed(p.Kh_value, 3));
        if (text.empty()) return {};
        return Fail(text + Places({Where("Kh_value", p.Kh_value)}), Title_input, Field_help_context("Kh_value"));
    }
    if (p.Kh_switch != 1) return {};
    const std::string text = Input_ranges::Kh_product(p.Kh_factor[0], p.Kh_factor[1], p.Kh_factor[2]);
    if (text.empty()) return {};
    return Fail(text + Places({Where(fld_name("Kh_factor", 0), p.Kh_factor[0]), Where(fld_name("Kh_factor", 1), p.Kh_factor[1]),
                               Where(fld_name("Kh_factor", 2), p.Kh_factor[2])}),
                Title_input, Field_help_context("Kh_factor(0)"));
}

// The result summary and the engines tell the tides apart by their names:
// the arbitrary tide may not take the name of a fixed one.
Result Check_tide_name(Project& prj) {
    const auto& p = prj.inp;
    std::string name = p.Tide_name;
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    size_t lead = name.find_first_not_of(' ');
    name = lead == std::string::npos ? "" : name.substr(lead);
    for (char& ch : name) ch = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    for (const char* fixed : {"H.H.W.L", "H.W.L", "L.W.L"}) {
        if (name != fixed) continue;
        return Fail(std::string("任意潮位名称には H.H.W.L.、H.W.L.、L.W.L. 以外の名称を入力して下さい") +
                        Places({Where("Tide_name") + " ： " + p.Tide_name}),
                    Title_input, 2);
    }
    return {};
}

// The layers of a pile row lie one below the other: a layer whose top lies
// above the top of the layer over it would have a negative thickness.
Result Check_soil_order(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        const Doso_rec& s = p.Doso_data[r];
        for (int k = 1; k < Count(s.Doso_n, Max_soil_layers); ++k) {
            if (!(half_away::printed(s.Doso_elev[k], 3) > half_away::printed(s.Doso_elev[k - 1], 3))) continue;
            const std::string side = r == 0 ? "前杭側" : "後杭側";
            return Fail("土層の層上限の標高が上の層の層上限より高い位置に入力されています\r" + Metres_of(k, s.Doso_elev[k]) +
                            "　" + Metres_of(k - 1, s.Doso_elev[k - 1]) +
                            Places({"土質条件(" + side + ")", Where(fld_name("Doso_data", r, "Doso_elev", k), s.Doso_elev[k]),
                                    Where(fld_name("Doso_data", r, "Doso_elev", k - 1), s.Doso_elev[k - 1])}),
                        Title_input, 13);
        }
    }
    return {};
}

// The levels of the section one above the other: the superstructure top
// above its bottom, the mound top (0 for none) not below the seabed.
Result Check_level_order(Project& prj) {
    const auto& p = prj.inp;
    if (const std::string why = Input_ranges::Top_above_bottom(half_away::printed(p.Level[0], 3), half_away::printed(p.Level[1], 3));
        !why.empty()) {
        return Fail(why +
                        Places({Where(fld_name("Level", 0), p.Level[0]), Where(fld_name("Level", 1), p.Level[1])}),
                    Title_input, 2);
    }
    if (const std::string why = Input_ranges::Mound_above_seabed(half_away::printed(p.Level[3], 3), half_away::printed(p.Level[4], 3));
        !why.empty()) {
        return Fail(why +
                        Places({Where(fld_name("Level", 3), p.Level[3]), Where(fld_name("Level", 4), p.Level[4])}),
                    Title_input, 2);
    }
    return {};
}

// The rear pile stands behind the front pile: a spacing of 0 would give
// the frame a member of no length.
// The width of the superstructure's underside: from its first point (the
// origin) to the last outline point on the underside.
// The last row's head with its half width inside the superstructure's rear
// end, as the front row's is inside its front: the pile-head checks take the
// edge distance there, and a head outside the concrete has no embedment.
Result Check_rear_edge(const Project_input& p, int last) {
    const bool h_pile = p.Struct_type == 0 && p.Pile_kind == 1;
    const double d = (h_pile ? (p.Hsec_dir[last] == 0 ? p.Hsec_b[last] : p.Hsec_h[last]) : p.Kui_dia[last]) * 0.001;
    const double half = d / 2 / std::cos(p.Kui_angle[last] * 3.14159265358979 / 180);
    double x = 0;
    for (int r = 0; r <= last; ++r) x += half_away::printed(p.Kui_pos[r], 3);
    const int rows = Count(p.Pile_rows, Max_pile_rows);
    const std::string why = Input_ranges::Pile_head_inside(rows, last, x, half, std::max(0.0, Underside_width(p)));
    if (why.empty()) return {};
    return Fail(why + Places({Where(fld_name("Kui_pos", last), p.Kui_pos[last])}), Title_input, 11);
}

// The pile row as the spacing rule takes it, with the values the
// calculation reads (lengths to the mm, the section to 0.1 mm, the angle to
// 0.001 degree).
Input_ranges::Pile_axis Axis_of(const Project_input& p, int r) {
    const bool h_pile = p.Struct_type == 0 && p.Pile_kind == 1;
    const double section = h_pile ? (p.Hsec_dir[r] == 0 ? p.Hsec_b[r] : p.Hsec_h[r]) : p.Kui_dia[r];
    const double width = half_away::printed(section, 1) * 0.001;
    return {width, half_away::printed(p.Kui_angle[r], 3), half_away::printed(p.Kui_embed[r], 3),
            half_away::printed(p.Kui_len[r], 3)};
}

// The rear pile clear of the front one along both: a spacing below their
// half widths puts one inside the other.
Result Check_rows_apart(const Project_input& p) {
    const std::string why = Input_ranges::Rows_apart(half_away::printed(p.Kui_pos[1], 3), Axis_of(p, 0), Axis_of(p, 1));
    if (why.empty()) return {};
    return Fail(why + Places({Where(fld_name("Kui_pos", 1), p.Kui_pos[1])}), Title_input, 11);
}

Result Check_pile_order(Project& prj) {
    const auto& p = prj.inp;
    // The front pile's head with its half width inside the superstructure's
    // seaward end: the pile-head checks take the edge distance there.
    const bool h_pile = p.Struct_type == 0 && p.Pile_kind == 1;
    const double d = (h_pile ? (p.Hsec_dir[0] == 0 ? p.Hsec_b[0] : p.Hsec_h[0]) : p.Kui_dia[0]) * 0.001;
    const double half = d / 2 / std::cos(p.Kui_angle[0] * 3.14159265358979 / 180);
    const int rows = Count(p.Pile_rows, Max_pile_rows);
    if (const std::string why = Input_ranges::Pile_head_inside(rows, 0, half_away::printed(p.Kui_pos[0], 3), half, std::max(0.0, Underside_width(p)));
        !why.empty()) {
        return Fail(why + Places({Where(fld_name("Kui_pos", 0), p.Kui_pos[0])}), Title_input, 11);
    }
    for (int r = 1; r < rows; ++r) {
        if (half_away::printed(p.Kui_pos[r], 3) > 0) continue;
        return Fail(std::string("後杭は前杭より後ろ（杭間隔が 0 より大きい位置）に入力して下さい") +
                        Places({Where(fld_name("Kui_pos", r), p.Kui_pos[r])}),
                    Title_input, 11);
    }
    if (rows == 2) {
        if (Result apart = Check_rows_apart(p)) return apart;
    }
    return Check_rear_edge(p, rows - 1);
}

// The soil constants the calculation needs per layer: a coefficient or a
// modulus where it is given (below the first layer), an N value or a
// cohesion for the other methods and for the bearing layer at the bottom.
Result Check_soil_values(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        const Doso_rec& s = p.Doso_data[r];
        const int n = Count(s.Doso_n, Max_soil_layers);
        const std::string side = "土質条件(" + std::string(r == 0 ? "前杭側" : "後杭側") + ")";
        for (int k = 0; k < n; ++k) {
            const int method = s.Doso_kmethod[k];
            const bool given = method == 1 || method == 5;
            const double value = method == 1 ? s.Doso_kh[k] : s.Doso_e0[k];
            if (given && k != 0 && value == 0) {
                return Fail(std::string("Kh値の計算方法が直接入力・道路橋E→K値の層には地盤反力係数または変形係数を入力して下さい") +
                                Places({side, Where(fld_name("Doso_data", r, method == 1 ? "Doso_kh" : "Doso_e0", k), value, "#0.0")}),
                            Title_input, 13);
            }
            const bool bearing_bottom = k == n - 1;
            if ((!given || bearing_bottom) && s.Doso_nval[k] == 0 && s.Doso_c0[k] == 0) {
                return Fail(std::string(bearing_bottom ? "最下層（支持層）" : "この層") +
                                "にはＮ値または粘着力Coを入力して下さい" +
                                Places({side, Where(fld_name("Doso_data", r, "Doso_nval", k), s.Doso_nval[k], "0"),
                                        Where(fld_name("Doso_data", r, "Doso_c0", k), s.Doso_c0[k])}),
                            Title_input, 13);
            }
        }
    }
    return {};
}

// The skin-friction code of the supporting layer: the pile stands on the
// last layer of its table, and the calculation takes the bearing from it.
constexpr int16_t Friction_bearing = 3;  // 支持地盤

Result Check_bearing_layer(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        const Doso_rec& s = p.Doso_data[r];
        const int n = Count(s.Doso_n, Max_soil_layers);
        if (n == 0 || s.Doso_fric[n - 1] == Friction_bearing) continue;
        const std::string side = "土質条件(" + std::string(r == 0 ? "前杭側" : "後杭側") + ")";
        return Fail("最下層の周面摩擦には「支持地盤」を指定して下さい（杭の支持力は最下層の支持地盤で計算します）" +
                        Places({side, Where(fld_name("Doso_data", r, "Doso_fric", n - 1))}),
                    Title_input, 13);
    }
    return {};
}

// The pile below the superstructure, its length less the embedment, reaches
// down along its batter: its tip lies in the ground, on the supporting layer
// (the last layer) or below its top. The calculation's own angle constant,
// so that both decide alike.
constexpr double Deg_rad = 0.01745329252;

Result Check_pile_tip(Project& prj) {
    const auto& p = prj.inp;
    for (int r = 0; r < Count(p.Pile_rows, Max_pile_rows); ++r) {
        const Doso_rec& s = p.Doso_data[r];
        const int n = Count(s.Doso_n, Max_soil_layers);
        if (n == 0) continue;
        const double cs = std::cos(half_away::printed(p.Kui_angle[r], 3) * Deg_rad);
        const double net = half_away::printed(p.Kui_len[r], 3) - half_away::printed(p.Kui_embed[r], 3);
        const double bottom = half_away::printed(p.Level[1], 3);
        const double tip = bottom - net * cs;
        const double ground = half_away::printed(s.Doso_elev[0], 3);
        const double bearing = half_away::printed(s.Doso_elev[n - 1], 3);
        const std::string len = Where(fld_name("Kui_len", r), p.Kui_len[r]);
        if (tip >= ground) {
            return Fail(std::string("杭") + Side(p, r) + "の先端が地盤（土層最上限）より上にあります\r杭先端の標高 ： " +
                            Metres(tip) + "　土層最上限の標高 ： " + Metres(ground) +
                            "\r杭長は杭先端が支持地盤に届く値を入力して下さい" +
                            Places({len, Where(fld_name("Doso_data", r, "Doso_elev", 0), s.Doso_elev[0])}),
                        Title_input, 11);
        }
        if ((bottom - bearing) / cs > net) {
            return Fail(std::string("杭") + Side(p, r) + "の先端が支持地盤（最下層）に届いていません\r杭先端の標高 ： " +
                            Metres(tip) + "　支持地盤上面の標高 ： " + Metres(bearing) +
                            "\r杭長は杭先端が支持地盤に届く値を入力して下さい" +
                            Places({len, Where(fld_name("Doso_data", r, "Doso_elev", n - 1), s.Doso_elev[n - 1])}),
                        Title_input, 11);
        }
    }
    return {};
}

// A section taken from the catalogue must be in it: the calculation looks
// each pile's section up in the installed catalogue of the program folder,
// by the values the calculation input carries (diameter to 0.1 mm, wall to
// 0.001 mm, H-section sizes to 0.1 mm). Without a program folder, or with a
// catalogue that cannot be read, the calculation reports it itself.
bool Same_size(double catalogue, double value, double step) {
    return std::fabs(catalogue - std::round(value / step) * step) < 0.001;
}

bool Pipe_in_catalogue(const Kt_table& tab, int16_t groups, double dia, double t) {
    for (int i = 0; i < std::min<int>(groups, Pile_tab_len); ++i) {
        const Kt_rec& e = tab[i];
        if (!Same_size(e.Kt_dia, dia, 0.1)) continue;
        for (int j = 0; j < e.Kt_rows && j < static_cast<int>(e.Kt_col1.size()); ++j) {
            if (Same_size(e.Kt_col1[j], t, 0.001)) return true;
        }
        return false;
    }
    return false;
}

bool H_in_catalogue(const Hk_table& tab, int16_t series, const Project_input& p, int r) {
    for (int i = 0; i < std::min<int>(series, Pile_tab_len); ++i) {
        const Hk_rec& e = tab[i];
        for (int k = 0; k < e.Hk_rows && k < static_cast<int>(e.Hk_col4.size()); ++k) {
            if (Same_size(e.Hk_col1[k], p.Hsec_h[r], 0.1) && Same_size(e.Hk_col2[k], p.Hsec_b[r], 0.1) &&
                Same_size(e.Hk_col3[k], p.Hsec_tw[r], 0.1) && Same_size(e.Hk_col4[k], p.Hsec_tf[r], 0.1)) {
                return true;
            }
        }
    }
    return false;
}

Result Check_catalogue_sections(Project& prj) {
    const auto& p = prj.inp;
    if (prj.Prog_path.empty()) return {};
    const bool h_pile = p.Struct_type == 0 && p.Pile_kind == 1;
    const int rows = Count(p.Pile_rows, Max_pile_rows);
    std::string error;
    // The tables the window read at start-up, else the one file needed.
    Pile_catalogues read{};
    const Pile_catalogues& cat = prj.catalogues ? *prj.catalogues : read;
    if (!h_pile && p.Kui_catalog[0] != 0) {
        if (!prj.catalogues && !ReadPileTableKt(prj.Prog_path + "/Kt_s_jpn.kui", read.Kt_n, read.Kt_tab, error)) return {};
        const Kt_table& tab = cat.Kt_tab;
        const int16_t groups = cat.Kt_n;
        for (int r = 0; r < rows; ++r) {
            for (int part = 0; part < 2; ++part) {
                if (part == 1 && !(p.Kui_tchange[r] > 0)) continue;
                const double t = part == 0 ? p.Kui_t1[r] : p.Kui_t2[r];
                if (Pipe_in_catalogue(tab, groups, p.Kui_dia[r], t)) continue;
                return Fail("鋼管杭の規格表[Kt_s_jpn.kui]に 外径 " + Strtool::FormatNumber(p.Kui_dia[r], "#0.0") + " mm・板厚 " +
                                Strtool::FormatNumber(t, "#0.000") + " mm の鋼管がありません\r規格表にある外径と厚さを選ぶか、"
                                "「カタログ値を用いる」を外して下さい" +
                                Places({Where("Pile_kind") + " ： 鋼管杭", Where(fld_name("Kui_dia", r), p.Kui_dia[r], "#0.0"),
                                        Where(fld_name(part == 0 ? "Kui_t1" : "Kui_t2", r), t, "#0.000")}),
                            Title_input, 11);
            }
        }
    }
    if (h_pile && p.Kui_catalog[1] != 0) {
        if (!prj.catalogues && !ReadPileTableHk(prj.Prog_path + "/Hk_s_jpn.kui", read.Hk_n, read.Hk_tab, error)) return {};
        const Hk_table& tab = cat.Hk_tab;
        const int16_t series = cat.Hk_n;
        for (int r = 0; r < rows; ++r) {
            if (H_in_catalogue(tab, series, p, r)) continue;
            auto mm = [](double v) { return Strtool::FormatNumber(v, "#0.0"); };
            return Fail("Ｈ形鋼杭の規格表[Hk_s_jpn.kui]に H" + mm(p.Hsec_h[r]) + "×B" + mm(p.Hsec_b[r]) + "×tw" +
                            mm(p.Hsec_tw[r]) + "×tf" + mm(p.Hsec_tf[r]) + " (mm) のＨ形鋼がありません\r規格表にある寸法を選ぶか、"
                            "「カタログ値を用いる」を外して下さい" +
                            Places({Where("Pile_kind") + " ： Ｈ形鋼杭", Where(fld_name("Hsec_h", r), p.Hsec_h[r], "#0.0")}),
                        Title_input, 11);
        }
    }
    return {};
}

// The domain of the wave formulas (the rules of Wave_domain.h, which
// tqrcal's reader applies as well): every studied tide above the level the
// pressure reaches down to, every wave one the sea can carry.
std::string Wave_floor_field(const Project_input& p) { return fld_name("Level", Input_ranges::Wave_floor(p.Level[3], p.Level[4]).level_index); }
double Wave_floor(const Project_input& p) { return Input_ranges::Wave_floor(p.Level[3], p.Level[4]).level; }

// The trough of the Kuroda/Hiroi and along-wall formulas at tide t, from
// the values the calculation input carries (to the millimetre): the depth
// over the mound, the depth h to the pressure's lower end (the mound top
// for the range down to it, else the ground) and the wave length there.
std::string Trough_error_at(const Project_input& p, int t) {
    if (p.Wave_formula == 1 || p.Wave_back[t] != 1) return "";
    auto mm = [](double v) { return half_away::printed(v, 3); };
    const double tide = mm(p.Tide_level[t]);
    const double ground = mm(p.Level[4]);
    const double mound = mm(p.Level[3]) == 0.0 ? ground : mm(p.Level[3]);  // a mound top of 0 is none
    const double depth = mm(tide - (p.Wave_range == 2 ? mound : ground));
    Input_ranges::Trough_wave w;
    w.fishing_port = p.Design_code != 1;
    w.depth_over_mound = tide - mound;
    w.h13 = mm(p.Wave_h13[t]);
    w.height = mm(p.Wave_h[t]);
    w.length = p.Wave_lsw[t] == 1 ? mm(Input_ranges::Wave_length(mm(p.Wave_t[t]), depth)) : mm(p.Wave_l[t]);
    w.depth = depth;
    return Input_ranges::Wave_trough_error(w);
}

Result Check_wave_domain(Project& prj) {
    const auto& p = prj.inp;
    const double floor = Wave_floor(p);
    for (int t = 0; t < 4; ++t) {
        if (!Tide_calculated(p, t)) continue;
        const std::string tide = fld_name("Tide_level", t);
        std::string why = Input_ranges::Wave_depth_error(p.Tide_level[t], floor);
        if (!why.empty()) {
            return Fail(why + Places({Where(tide, p.Tide_level[t]), Where(Wave_floor_field(p), floor)}),
                        Title_input, 5);
        }
        const bool from_period = p.Wave_lsw[t] == 1;
        const std::string wave = Places({Where(fld_name("Wave_h", t), p.Wave_h[t]),
                                         from_period ? Where(fld_name("Wave_t", t), p.Wave_t[t]) : Where(fld_name("Wave_l", t), p.Wave_l[t])});
        why = Input_ranges::Wave_steepness_error(p.Wave_h[t], p.Wave_lsw[t], p.Wave_t[t], p.Wave_l[t], p.Tide_level[t] - floor);
        if (!why.empty()) return Fail(why + wave, Title_input, 5);
        why = Trough_error_at(p, t);
        if (!why.empty()) return Fail(why + wave, Title_input, 5);
    }
    return {};
}

// The curtain plate's Kuroda/Hiroi trough of a limit-state wave at the tide
// `tide` (Plate_trough_error), from the values the calculation input carries.
std::string Plate_trough_at(const Project_input& p, double tide_level, double h13, double hd, int lsw, double period, double length) {
    if (p.Wave_formula == 1) return "";
    auto mm = [](double v) { return half_away::printed(v, 3); };
    const double tide = mm(tide_level);
    const double ground = mm(p.Level[4]);
    const double mound = mm(p.Level[3]) == 0.0 ? ground : mm(p.Level[3]);  // a mound top of 0 is none
    Input_ranges::Trough_wave w;
    w.fishing_port = p.Design_code != 1;
    w.depth_over_mound = tide - mound;
    w.h13 = mm(h13);
    w.height = mm(hd);
    w.depth = tide - (p.Wave_range == 2 ? mound : ground);
    w.length = lsw == 1 ? mm(Input_ranges::Wave_length(mm(period), mm(w.depth))) : mm(length);
    return Input_ranges::Plate_trough_error(w);
}

Result Check_limit_state_wave_domain(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0 || p.Design_method != 1) return {};
    const double floor = Wave_floor(p);
    auto steep = [](const std::string& why, const std::string& h, double hv, const std::string& tl, double tlv) {
        return Fail(why + Places({Where(h, hv), Where(tl, tlv)}), Title_input, 10);
    };
    const auto& sg = p.CWsg_data;
    for (int t = 0; t < 4; ++t) {
        if (!Tide_calculated(p, t)) continue;
        std::string why = Input_ranges::Wave_steepness_error(sg.Sg_h[t], sg.Sg_lsw[t], sg.Sg_t[t], sg.Sg_l[t], p.Tide_level[t] - floor);
        if (why.empty()) why = Plate_trough_at(p, p.Tide_level[t], sg.Sg_h13[t], sg.Sg_h[t], sg.Sg_lsw[t], sg.Sg_t[t], sg.Sg_l[t]);
        if (why.empty()) continue;
        const bool from_period = sg.Sg_lsw[t] == 1;
        return steep(why, fld_name("Sg_h", t), sg.Sg_h[t], fld_name(from_period ? "Sg_t" : "Sg_l", t), from_period ? sg.Sg_t[t] : sg.Sg_l[t]);
    }
    const auto& hg = p.CWhg_data;
    const int n = Count(hg.Hg_n, Max_fatigue_waves);
    if (n == 0) return {};
    const std::string why = Input_ranges::Wave_depth_error(hg.Hg_tide, floor);
    if (!why.empty()) {
        return Fail(why + Places({Where("Hg_tide", hg.Hg_tide), Where(Wave_floor_field(p), floor)}), Title_input, 10);
    }
    for (int w = 0; w < n; ++w) {
        std::string text = Input_ranges::Wave_steepness_error(hg.Hg_h[w], hg.Hg_lsw[w], hg.Hg_t[w], hg.Hg_l[w], hg.Hg_tide - floor);
        if (text.empty()) text = Plate_trough_at(p, hg.Hg_tide, hg.Hg_h13[w], hg.Hg_h[w], hg.Hg_lsw[w], hg.Hg_t[w], hg.Hg_l[w]);
        if (text.empty()) continue;
        const bool from_period = hg.Hg_lsw[w] == 1;
        return steep(text, fld_name("Hg_h", w), hg.Hg_h[w], fld_name(from_period ? "Hg_t" : "Hg_l", w), from_period ? hg.Hg_t[w] : hg.Hg_l[w]);
    }
    return {};
}

// The plate's effective depth on each checked face (Plate_depth.h, which
// tqrcal's reader applies as well).
Result Check_plate_depth(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0) return {};
    const bool lsd = p.Design_method == 1;
    for (int face = 0; face < (p.CW_sides != 0 ? 2 : 1); ++face) {
        const std::string why = Input_ranges::Plate_depth_error(p.CW_dim[0], p.CW_cover[face], lsd);
        if (why.empty()) continue;
        return Fail(why + Places({Where("CW_dim(0)", p.CW_dim[0]), Where(fld_name("CW_cover", face), p.CW_cover[face])}), Title_input, 8);
    }
    return {};
}

// The frame's beam between the two rows' heads (Record_room.h, which
// tqrcal's reader applies as well).
Result Check_frame_beam(Project& prj) {
    const auto& p = prj.inp;
    if (p.Struct_type != 0 || p.Calc_method != 1 || p.Pile_rows != 2) return {};
    const std::string why = Input_ranges::Frame_beam_error(p.Pile_pitch, p.Kui_embed[0], p.Kui_push_h[0]);
    if (why.empty()) return {};
    return Fail(why + Places({Where("Kui_embed(0)", p.Kui_embed[0]), Where("Kui_push_h(0)", p.Kui_push_h[0]), Where("Pile_pitch", p.Pile_pitch)}),
                Title_input, 11);
}

using Check = Result (*)(Project&);

// The order is part of the behaviour: the first failing check is the one
// the user is told about. The type-dependent checks (curtain bottom for
// the curtain-wall type, wave range for the free-standing type) skip
// themselves for the other type.
constexpr Check Checks[] = {
    Check_outline_origin,       // 1
    Check_settings,             // 2
    Check_other_forces,         // 3
    Check_corrosion_start,      // 4
    Check_field_ranges,
    Check_kh_product,
    Check_remaining_thickness,  // 5
    Check_tide_studied,         // 6
    Check_chloride,             // 7
    Check_curtain_trough,       // 8
    Check_direct_load_order,
    Check_direct_loads,         // 9
    Check_other_force_level,
    Check_soil_above_mound,     // 10
    Check_curtain_bottom,       // 11, curtain-wall type
    Check_plate_reach,          // curtain-wall type with a plate
    Check_wave_range,           // 12, free-standing type
    Check_outline_capacity,
    Check_zone_capacity,
    Check_fatigue_capacity,
    Check_one_quake_tide,
    Check_curtain_plate_size,
    Check_plate_depth,
    Check_pile_section,
    Check_pile_spacing,
    Check_pile_head_footing,
    Check_frame_beam,
    Check_pile_length,
    Check_wave_periods,
    Check_limit_state_waves,
    Check_wave_domain,
    Check_limit_state_wave_domain,
    Check_limit_state_hb,
    Check_design_wave_hb,
    Check_years,
    Check_fatigue_counts,
    Check_limit_state_factors,
    Check_rebar_strengths,
    Check_qu_divisor,
    Check_tide_name,
    Check_soil_order,
    Check_soil_values,
    Check_bearing_layer,
    Check_pile_tip,
    Check_catalogue_sections,
    Check_level_order,
    Check_pile_order,
};

void Show(Frontend_hooks& ui, const Failure& f) {
    ui.message_box_help(f.text, f.title, Frontend_hooks::Icon::critical, Help_file, f.help_context);
}

}  // namespace

int16_t CheckInputs(Project& prj, Frontend_hooks& ui) {
    for (Check check : Checks) {
        Result failed = check(prj);
        if (!failed) continue;
        Show(ui, *failed);
        if (failed->corrosion) prj.Corr_ok = Flag_true;
        return 1;
    }
    return 0;
}

const std::vector<Check_message>& Check_messages() {
    static const std::vector<Check_message> table = {
        {16, Title_input, {Msg_plate_bottom, std::string("(潮位)") + Plate_reach_tail}, "カーテン版"},
        {17, Title_setting, {Msg_curtain_trough}, "基本条件"},
        {18, Title_input, {Msg_load_below_soil}, "波条件－直接入力"},
        {19, Title_input, {Msg_chloride}, "カーテン版"},
        {20, Title_input, {Msg_load_below_soil}, "波条件－直接入力"},
        {21, Title_input, {Msg_wave_range_front, Msg_wave_range_sheet}, "波条件"},
        {22, Title_input, {Msg_outline_origin}, "上部工"},
        {23, Title_input, {Msg_load_above_top}, "波条件－直接入力"},
        {24, Title_input, {Msg_mound_front, Msg_mound_rear, Msg_mound_pile, Msg_mound_sheet}, "土質条件"},
        {25, Title_setting, {Msg_no_tide}, "基本条件－条件その１"},
        {26, Title_input, {Msg_thickness}, "基本条件－条件その２"},
        {27, Title_input, {Msg_corr_start, Msg_corr_start_front, Msg_corr_start_rear}, "基本条件－条件その２"},
        {28, Title_setting, {Msg_settings}, "基本条件－条件その２、波条件、土質条件"},
        {29, Title_input, {Msg_other_forces, Msg_other_force_level}, "その他外力"},
    };
    return table;
}

}  // namespace File_io
