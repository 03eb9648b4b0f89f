// The number boxes' own checks: when the engineer leaves a box, the value
// typed is judged as the save and the run would judge it (the range table
// of the input checks, in the same words), and a value finer than the
// document keeps it (a fraction in a whole-number field) is refused there,
// not rounded behind the shown one. Each box is named here by the record's
// field it fills; the decimals kept come from the document's writer.
#include <QString>

#include <algorithm>

#include <iterator>
#include <string>

#include "Cp932_text.h"
#include "Field_ranges.h"
#include "File_io.h"
#include "Project_input.h"
#include "Screens.h"
#include "Field_help.h"
#include "Input_grid.h"

namespace screens {
namespace {

// Elements first .. last of an array fill `field`; a field with elements
// takes the element first_element + (index - first).
struct Box_field {
    const char* array;
    int16_t first, last;
    const char* field;
    int first_element;  // -1: a field without elements
};

const Box_field Box_fields[] = {
    // Screen 1: levels a to e, the tides; the other conditions; the factors.
    {"txt_gm1", 1, 5, "Level", 0},
    {"txt_gm1", 6, 9, "Tide_level", 0},
    {"txt_gm2", 0, 1, "Kh_alpha", 0},
    {"txt_gm2", 2, 2, "Cp_rate", -1},
    {"txt_gm2", 3, 3, "Cp_years", -1},
    {"txt_gm2", 4, 5, "Embed_x", 0},
    {"txt_gm2", 6, 6, "Service_life", -1},
    {"txt_gm2", 7, 7, "Kh_value", -1},
    {"txt_gm2", 8, 10, "Kh_factor", 0},
    {"txt_gm2", 11, 12, "Concrete_fck", 0},
    {"txt_gm2", 13, 13, "X_divisor", -1},
    {"txt_gm2", 14, 15, "Head_disp", 0},
    {"txt_gm13", 0, 2, "Gm_concrete", 0},
    {"txt_gm13", 3, 5, "Gm_rebar", 0},
    {"txt_gm13", 38, 41, "Head_gb", 0},
    {"txt_gm13", 42, 42, "Gcl", -1},
    // Screen 2: the correction factors of the Goda formula.
    {"txt_gm4", 5, 5, "Goda_lambda1", -1},
    {"txt_gm4", 6, 6, "Goda_lambda2", -1},
    // Screen 3: the unit weights.
    {"txt_gm6", 2, 3, "Jbk_gamma", 0},
    // Screen 4: the curtain plate, its limit-state waves, crack and chloride data.
    {"txt_gm7", 0, 5, "CW_dim", 0},
    {"txt_gm7", 6, 7, "CW_gamma", 0},
    {"txt_gm7", 8, 8, "CW_pitch", 0},
    {"txt_gm7", 9, 9, "CW_rebar_sa", -1},
    {"txt_gm7", 10, 10, "CW_cover", 0},
    {"txt_gm7", 11, 11, "CW_rebar_fyk", -1},
    {"txt_gm7", 12, 12, "CW_rebar_fuk", -1},
    {"txt_gm7", 13, 13, "CW_pile_dist", -1},
    {"txt_gm7", 14, 14, "CW_dim", 6},
    {"txt_gm7", 15, 15, "CW_pitch", 1},
    {"txt_gm7", 16, 16, "CW_cover", 1},
    {"txt_gm7", 17, 17, "CW_overhang", -1},
    {"txt_gm14", 7, 7, "Hg_lambda1", -1},
    {"txt_gm14", 8, 8, "Hg_lambda2", -1},
    {"txt_gm14", 9, 9, "Hg_tide", -1},
    {"txt_gm15", 6, 6, "Cl_clim", -1},
    {"txt_gm15", 7, 7, "Cl_co", -1},
    {"txt_gm15", 8, 8, "Cl_dk", -1},
    {"txt_gm15", 9, 9, "Cl_do", -1},
    // Screen 5: front pile, rear pile.
    {"txt_gm8", 0, 1, "Kui_pos", 0},
    {"txt_gm8", 2, 3, "Kui_len", 0},
    {"txt_gm8", 4, 5, "Kui_embed", 0},
    {"txt_gm8", 6, 7, "Kui_angle", 0},
    {"txt_gm8", 8, 9, "Kui_push_h", 0},
    {"txt_gm8", 10, 11, "Kui_pull_h", 0},
    {"txt_gm8", 12, 13, "Kui_dia", 0},
    {"txt_gm8", 14, 15, "Kui_t1", 0},
    {"txt_gm8", 16, 17, "Kui_t2", 0},
    {"txt_gm8", 18, 19, "Kui_tchange", 0},
    {"txt_gm8", 20, 20, "Pile_pitch", -1},
    {"txt_gm8", 21, 22, "Kui_push_rebar", 0},
    {"txt_gm8", 23, 24, "Kui_pull_rebar", 0},
    {"txt_gm8", 25, 25, "Joint_reduce", -1},
    {"txt_gm8", 26, 26, "Neg_friction", -1},
    {"txt_gm8", 27, 28, "Hsec_h", 0},
    {"txt_gm8", 29, 30, "Hsec_b", 0},
    {"txt_gm8", 31, 32, "Hsec_tw", 0},
    {"txt_gm8", 33, 34, "Hsec_tf", 0},
    {"txt_gm8", 35, 36, "Kui_tchange", 0},
    {"txt_gm8", 37, 37, "Joint_reduce", -1},
    {"txt_gm8", 38, 39, "Kui_reduce1", 0},
    {"txt_gm8", 40, 41, "Kui_reduce2", 0},
    // Screen 6: the bearing data of the front pile (0 .. 8) and the rear pile (9 .. 17).
    {"txt_gm9", 0, 0, "Drv_n1", 0},    {"txt_gm9", 9, 9, "Drv_n1", 1},
    {"txt_gm9", 1, 1, "Drv_n2", 0},    {"txt_gm9", 10, 10, "Drv_n2", 1},
    {"txt_gm9", 2, 2, "Drv_eta", 0},   {"txt_gm9", 11, 11, "Drv_eta", 1},
    {"txt_gm9", 3, 3, "Drv_nres", 0},  {"txt_gm9", 12, 12, "Drv_nres", 1},
    {"txt_gm9", 4, 4, "Drv_a", 0},     {"txt_gm9", 13, 13, "Drv_a", 1},
    {"txt_gm9", 5, 5, "Drv_nmean", 0}, {"txt_gm9", 14, 14, "Drv_nmean", 1},
    {"txt_gm9", 6, 6, "Drv_ntip2", 0}, {"txt_gm9", 15, 15, "Drv_ntip2", 1},
    {"txt_gm9", 7, 7, "Drv_ntip3", 0}, {"txt_gm9", 16, 16, "Drv_ntip3", 1},
    {"txt_gm9", 8, 8, "Drv_qu", 0},    {"txt_gm9", 17, 17, "Drv_qu", 1},
    {"txt_gm9", 18, 19, "Drv_alpha", 0},
    // Screen 7: the C-type / S-type coefficients, the cohesion levels.
    {"txt_gm10", 0, 0, "Cs_value1", -1},
    {"txt_gm10", 1, 1, "Cs_value2", -1},
    {"txt_gm10", 2, 2, "Cs_value3", -1},
    {"txt_gm10", 6, 6, "Doso_data(0).Doso_cref", -1},
    {"txt_gm16", 6, 6, "Doso_data(1).Doso_cref", -1},
    // Screen 8: under wave pressure (1 .. 4), in earthquake (6 .. 9).
    {"txt_gm11", 1, 1, "Gai_v", 0}, {"txt_gm11", 6, 6, "Gai_v", 1},
    {"txt_gm11", 2, 2, "Gai_x", 0}, {"txt_gm11", 7, 7, "Gai_x", 1},
    {"txt_gm11", 3, 3, "Gai_h", 0}, {"txt_gm11", 8, 8, "Gai_h", 1},
    {"txt_gm11", 4, 4, "Gai_y", 0}, {"txt_gm11", 9, 9, "Gai_y", 1},
};

// Screen 1's limit-state factors, four boxes to a factor from txt_gm13 6 on:
// the ultimate state under wave pressure, the serviceability state, the
// fatigue state, the ultimate state in an earthquake (the record's cells).
const char* const Factor_fields[] = {"Gf_self",     "Gf_wave", "Gf_quake",  "Gf_gai_wave",
                                     "Gf_gai_quake", "Gb_bend", "Gb_shear", "Gi_struct"};
constexpr int16_t First_factor_box = 6;
constexpr int Boxes_per_factor = 4;
constexpr int Factor_cells[Boxes_per_factor][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}};
constexpr int16_t Last_factor_box =
    static_cast<int16_t>(First_factor_box + Boxes_per_factor * static_cast<int>(std::size(Factor_fields)) - 1);

std::string factor_field(int16_t index) {
    const int k = index - First_factor_box;
    const int* cell = Factor_cells[k % Boxes_per_factor];
    return std::string(Factor_fields[k / Boxes_per_factor]) + "(" + std::to_string(cell[0]) + "," +
           std::to_string(cell[1]) + ")";
}

std::string element_name(const Box_field& f, int16_t index) {
    if (f.first_element < 0) return f.field;
    return std::string(f.field) + "(" + std::to_string(f.first_element + index - f.first) + ")";
}

int pattern_decimals(const std::string& pattern) {
    const auto point = pattern.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
}

}  // namespace

QString field_refusal(const Project& prj, const std::string& field, double value, const QString& typed) {
    const auto bytes = tqr::forms::to_cp932(typed);
    const auto refused = File_io::Value_refusal(prj.inp, field, value, bytes.value_or(std::string()));
    return refused ? tqr::forms::to_qstring(refused->text) : QString();
}

std::string box_field(const std::string& array, int16_t index) {
    for (const Box_field& f : Box_fields)
        if (array == f.array && index >= f.first && index <= f.last) return element_name(f, index);
    if (array == "txt_gm13" && index >= First_factor_box && index <= Last_factor_box) return factor_field(index);
    return {};
}

int held_decimals(const std::string& field, const std::string& pattern) {
    const int kept = File_io::Written_decimals(field);
    // What the box shows and what the document keeps: a value finer than
    // either is refused as typed, never rounded without a word (a
    // whole-number field takes no fraction even where the pattern would
    // round one away).
    const int shown = pattern.empty() ? -1 : pattern_decimals(pattern);
    if (kept < 0) return shown;
    return shown < 0 ? kept : std::min(kept, shown);
}

void keep_written_decimals(tqr::grid::Input_grid& grid, int col, const std::string& field) {
    const int kept = held_decimals(field, grid.ColFormat(col).toStdString());
    if (kept >= 0) grid.ColDigits(col, kept);
}

namespace {

void install_box_check(Screens& s, const std::string& array, int16_t index, const std::string& field) {
    if (!s.form.has(array, index)) return;
    tqr::forms::Text_box& box = s.form.txt(array, index);
    box.check_value = [&s, field](double value, const QString& typed) { return field_refusal(s.prj, field, value, typed); };
    const int kept = held_decimals(field, field_pattern(array, index));
    if (kept >= 0) box.setKeptDecimals(kept);
}

}  // namespace

void install_field_checks(Screens& s) {
    for (const Box_field& f : Box_fields)
        for (int16_t i = f.first; i <= f.last; ++i) install_box_check(s, f.array, i, element_name(f, i));
    for (int16_t i = First_factor_box; i <= Last_factor_box; ++i) install_box_check(s, "txt_gm13", i, factor_field(i));
}

}  // namespace screens
