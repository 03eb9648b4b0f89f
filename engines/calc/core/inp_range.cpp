/*
 * Maps a position in the calculation input, given as data number, part and value number, to the
 * field it fills, the tide it belongs to and the words that name it. The fixed rows of TABLE and
 * the generated rows of the factor lines are merged into one array on first use, and the label
 * texts are looked up at that moment. Both the search by position and the full listing hand out
 * pointers into that one array, which is not changed afterwards. A place found this way can then
 * be passed on to get the range rows that apply to its field.
 */
#include "inp_range.h"

#include "Field_labels.h"

#include <string>

namespace {

// One value's place and field; the words that name it are the field's label
// in the one table of fields (Field_labels.h), by `label` where the element
// is not in the field's name ("Gai_v(1)" for the value of the earthquake line).
struct place_row {
    int seq;
    int part;
    int fld;
    // Zero-based tide index, one less than fld on the lines that hold one value per tide (20 to
    // 28), and -1 on every other row, including the tide levels themselves.
    int tide;
    // May carry an element index, as in "Level(0)". The index matters beyond display, because
    // inp_rows_of splits it off and searches with both forms.
    const char* field;
    // Null means that field also serves as the label key. It is set where the label needs an index
    // that field leaves out, so the range search for "Gai_v" stays without an element.
    const char* label = nullptr;
};

// The values of the calculation input in the order of the data numbers.
const place_row TABLE[] = {
    // Levels (elevations) of the section and the tides.
    {9, 0, 1, -1, "Level(0)"},
    {10, 0, 1, -1, "Level(1)"},
    {11, 0, 1, -1, "Level(2)"},
    {12, 0, 1, -1, "Level(3)"},
    {13, 0, 1, -1, "Level(4)"},
    {14, 0, 1, -1, "Tide_level(0)"},
    {15, 0, 1, -1, "Tide_level(1)"},
    {16, 0, 1, -1, "Tide_level(2)"},
    {17, 0, 1, -1, "Tide_level(3)"},
    {20, 0, 1, 0, "Wave_h13"},
    {20, 0, 2, 1, "Wave_h13"},
    {20, 0, 3, 2, "Wave_h13"},
    {20, 0, 4, 3, "Wave_h13"},
    {21, 0, 1, 0, "Wave_h"},
    {21, 0, 2, 1, "Wave_h"},
    {21, 0, 3, 2, "Wave_h"},
    {21, 0, 4, 3, "Wave_h"},
    {23, 0, 1, 0, "Wave_t"},
    {23, 0, 2, 1, "Wave_t"},
    {23, 0, 3, 2, "Wave_t"},
    {23, 0, 4, 3, "Wave_t"},
    {24, 0, 1, 0, "Wave_l"},
    {24, 0, 2, 1, "Wave_l"},
    {24, 0, 3, 2, "Wave_l"},
    {24, 0, 4, 3, "Wave_l"},
    {25, 0, 1, 0, "Wave_angle"},
    {25, 0, 2, 1, "Wave_angle"},
    {25, 0, 3, 2, "Wave_angle"},
    {25, 0, 4, 3, "Wave_angle"},
    {28, 0, 1, 0, "Wave_hb_ground", "Wave_hb_ground(0)"},
    {28, 0, 2, 1, "Wave_hb_ground", "Wave_hb_ground(1)"},
    {28, 0, 3, 2, "Wave_hb_ground", "Wave_hb_ground(2)"},
    {28, 0, 4, 3, "Wave_hb_ground", "Wave_hb_ground(3)"},
    {31, 0, 1, -1, "Gai_v", "Gai_v(0)"},
    {31, 0, 2, -1, "Gai_x", "Gai_x(0)"},
    {31, 0, 3, -1, "Gai_h", "Gai_h(0)"},
    {31, 0, 4, -1, "Gai_y", "Gai_y(0)"},
    {32, 0, 1, -1, "Gai_v", "Gai_v(1)"},
    {32, 0, 2, -1, "Gai_x", "Gai_x(1)"},
    {32, 0, 3, -1, "Gai_h", "Gai_h(1)"},
    {32, 0, 4, -1, "Gai_y", "Gai_y(1)"},
    {33, 0, 2, -1, "Kh_factor(0)"},
    {33, 0, 3, -1, "Kh_factor(1)"},
    {33, 0, 4, -1, "Kh_factor(2)"},
    {33, 0, 5, -1, "Kh_value"},
    {35, PART_ZONE, 1, -1, "Fsk_top"},
    {35, PART_ZONE, 2, -1, "Fsk_rate"},
    {36, 0, 1, -1, "Cp_rate"},
    {37, 0, 1, -1, "Cp_years"},
    {38, 0, 1, -1, "Service_life"},
    {41, 0, 1, -1, "Jbk_x"},
    {41, 0, 2, -1, "Jbk_y"},
    {42, 0, 1, -1, "Jbk_gamma", "Jbk_gamma(0)"},
    {42, 0, 2, -1, "Jbk_gamma", "Jbk_gamma(1)"},
    {43, 0, 3, -1, "CW_overhang"},
    {44, 0, 1, -1, "CW_dim(0)"},
    {45, 0, 1, -1, "CW_dim(1)"},
    {46, 0, 1, -1, "CW_dim(2)"},
    {47, 0, 1, -1, "CW_dim(3)"},
    {48, 0, 1, -1, "CW_dim(4)"},
    {49, 0, 1, -1, "CW_dim(5)"},
    {50, 0, 1, -1, "CW_dim(6)"},
    {51, 0, 1, -1, "CW_gamma", "CW_gamma(0)"},
    {51, 0, 2, -1, "CW_gamma", "CW_gamma(1)"},
    {52, 0, 1, -1, "CW_pitch(0)"},
    {52, 0, 2, -1, "CW_cover(0)"},
    {52, 0, 3, -1, "CW_pitch(1)"},
    {52, 0, 4, -1, "CW_cover(1)"},
    {52, 0, 6, -1, "CW_rebar_sa"},
    {52, 0, 7, -1, "CW_pile_dist"},
    {53, 0, 1, -1, "Concrete_fck(0)"},
    {53, 0, 2, -1, "Concrete_fck(1)"},
    {54, 0, 1, -1, "Pile_pitch"},
    {56, 0, 1, -1, "Joint_reduce"},
    {59, 0, 2, -1, "Head_disp", "Head_disp(0)"},
    {59, 0, 3, -1, "Head_disp", "Head_disp(1)"},
    {60, 0, 5, -1, "Embed_x(0)"},
    {60, 0, 6, -1, "Embed_x", "Embed_x(1)"},
    {61, 0, 3, -1, "Kui_reduce1"},
    {61, 0, 4, -1, "Kui_reduce2"},
    {62, 0, 1, -1, "Kui_pos"},
    {62, 0, 2, -1, "Kui_joint_pitch"},
    {63, 0, 1, -1, "Kui_len"},
    {64, 0, 1, -1, "Kui_embed"},
    {65, 0, 1, -1, "Kui_dia"},
    {66, 0, 1, -1, "Kui_angle"},
    {67, 0, 1, -1, "Kui_push_h"},
    {68, 0, 1, -1, "Kui_pull_h"},
    {69, 0, 1, -1, "Kui_t1"},
    {70, 0, 1, -1, "Kui_t2"},
    {71, 0, 1, -1, "Kui_tchange"},
    {72, 0, 1, -1, "Kui_push_rebar"},
    {73, 0, 1, -1, "Kui_pull_rebar"},
    {75, 0, 1, -1, "Hsec_h"},
    {76, 0, 1, -1, "Hsec_b"},
    {77, 0, 1, -1, "Hsec_tw"},
    {78, 0, 1, -1, "Hsec_tf"},
    {86, 0, 1, -1, "Drv_n1"},
    {86, PART_SECOND, 1, -1, "Drv_n2"},
    {86, PART_SECOND, 2, -1, "Drv_alpha"},
    {87, PART_TIP_A, 1, -1, "Drv_a"},
    {87, PART_TIP_NMEAN, 1, -1, "Drv_nmean"},
    {87, PART_TIP_N2, 1, -1, "Drv_ntip2"},
    {87, PART_TIP_N3, 1, -1, "Drv_ntip3"},
    {87, PART_TIP_QU, 1, -1, "Drv_qu"},
    {88, 0, 1, -1, "Drv_eta"},
    {88, PART_SECOND, 1, -1, "Drv_nres"},
    {89, 0, 1, -1, "Kh_alpha", "Kh_alpha(0)"},
    {89, 0, 2, -1, "Kh_alpha", "Kh_alpha(1)"},
    {89, 0, 4, -1, "Cs_value1"},
    {89, 0, 5, -1, "Cs_value2"},
    {89, 0, 6, -1, "Cs_value3"},
    {90, PART_SECOND, 1, -1, "Doso_cref"},
    {91, 0, 1, -1, "Doso_elev"},
    {91, 0, 2, -1, "Doso_c0"},
    {91, 0, 3, -1, "Doso_k"},
    {91, 0, 6, -1, "Doso_nval"},
    {91, 0, 7, -1, "Doso_kh"},
    {91, PART_E0, 7, -1, "Doso_e0"},
    {94, 0, 1, -1, "Goda_lambda1"},
    {94, 0, 2, -1, "Goda_lambda2"},
    {96, 0, 1, -1, "Gm_concrete", "Gm_concrete(0)"},
    {96, 0, 2, -1, "Gm_concrete", "Gm_concrete(1)"},
    {96, 0, 3, -1, "Gm_concrete", "Gm_concrete(2)"},
    {97, 0, 1, -1, "Gm_rebar", "Gm_rebar(0)"},
    {97, 0, 2, -1, "Gm_rebar", "Gm_rebar(1)"},
    {97, 0, 3, -1, "Gm_rebar", "Gm_rebar(2)"},
    {110, 0, 1, -1, "CW_rebar_fyk"},
    {110, 0, 2, -1, "CW_rebar_fuk"},
    {111, 0, 1, -1, "Hg_tide"},
    {112, 0, 1, -1, "Hg_lambda1"},
    {112, 0, 2, -1, "Hg_lambda2"},
    {114, 0, 1, -1, "Hg_h"},
    {114, 0, 2, -1, "Hg_h13"},
    {114, 0, 5, -1, "Hg_t"},
    {114, 0, 6, -1, "Hg_l"},
    {114, 0, 7, -1, "Hg_angle"},
    {114, 0, 9, -1, "Hg_count"},
    {114, 0, 8, -1, "Hg_hb_ground"},
    {115, 0, 1, -1, "Sg_h"},
    {115, 0, 2, -1, "Sg_h13"},
    {115, 0, 5, -1, "Sg_t"},
    {115, 0, 6, -1, "Sg_l"},
    {115, 0, 7, -1, "Sg_angle"},
    {115, 0, 8, -1, "Sg_hb_ground"},
    {116, 0, 1, -1, "X_divisor"},
    {119, 0, 1, -1, "Gcl"},
    {120, 0, 1, -1, "Cl_clim"},
    {121, 0, 1, -1, "Cl_co"},
    {122, 0, 1, -1, "Cl_dk"},
    {123, 0, 1, -1, "Cl_do"},
    // The direct loads, each line one row of a case.
    {124, PART_LOAD_ROW, 1, -1, "GPow_x1"},
    {124, PART_LOAD_ROW, 2, -1, "GPow_q1"},
    {124, PART_LOAD_ROW, 3, -1, "GPow_x2"},
    {124, PART_LOAD_ROW, 4, -1, "GPow_q2"},
};

// The limit-state factor lines 98 to 105, four cells each (the states and
// situations of the screen), and the pile-head checks' member factors
// (second value of lines 106 to 109).
const char* const CELL_FIELDS[] = {"Gf_self", "Gf_wave",  "Gf_quake", "Gf_gai_wave",
                                   "Gf_gai_quake", "Gb_bend", "Gb_shear", "Gi_struct"};
const char* const CELL_INDEX[] = {"(0, 0)", "(0, 1)", "(1)", "(2)"};

constexpr int N_TABLE = sizeof TABLE / sizeof TABLE[0];
// Eight factor lines of four values. It must agree with CELL_FIELDS, CELL_INDEX and the loops in
// full_table, since it sizes the arrays they fill.
constexpr int N_CELLS = 8 * 4;
constexpr int N_HEAD_GB = 4;

// The merged table. Its rows hold pointers into its own words, so a copy or move of the object
// would leave them pointing at the strings of the source; it has to be built in place and stay
// there.
struct full_table {
    inp_place rows[N_TABLE + N_CELLS + N_HEAD_GB];
    std::string words[N_TABLE + N_CELLS + N_HEAD_GB];
    int n = 0;
    // Appends one row. There is no bounds check: the constructor's calls have to add up to exactly
    // the array size. The text is stored in words first, because the row keeps only its c_str(),
    // which stays valid as long as that string is neither changed nor destroyed.
    void add(int seq, int part, int fld, int tide, const char* field, const std::string& label) {
        words[n] = Input_ranges::Field_label(label);
        rows[n] = {seq, part, fld, tide, field, words[n].c_str()};
        ++n;
    }
    full_table() {
        for (const place_row& r : TABLE) add(r.seq, r.part, r.fld, r.tide, r.field, r.label ? r.label : r.field);
        for (int line = 0; line < 8; ++line) {
            // The field goes in without its index and only the label gets one, so all four values
            // of a line share the range search of the plain field name.
            for (int f = 1; f <= 4; ++f) add(98 + line, 0, f, -1, CELL_FIELDS[line], std::string(CELL_FIELDS[line]) + CELL_INDEX[f - 1]);
        }
        for (int k = 0; k < N_HEAD_GB; ++k) add(106 + k, 0, 2, -1, "Head_gb", "Head_gb");
    }
};

// Built on the first call rather than at program start, so Field_label does not run during the
// static initialisation of other sources. The static object lives until the program ends, which
// keeps the row and label pointers given to callers valid.
const full_table& table() {
    static const full_table t;
    return t;
}

}  // namespace

// Linear search on all three keys; the tide is a result, not a key. For example (20, 0, 2) gives
// Wave_h13 with tide 1. The row belongs to the table and must not be freed.
const inp_place* inp_place_of(int seq, int part, int fld) {
    const full_table& t = table();
    for (int i = 0; i < t.n; ++i) {
        const inp_place& r = t.rows[i];
        if (r.seq == seq && r.part == part && r.fld == fld) return &r;
    }
    return nullptr;
}

// Gives the whole array for walking through, with its length in count, which is written
// unconditionally and so must not be null.
const inp_place* inp_places(int* count) {
    *count = table().n;
    return table().rows;
}

// Searches with the bare field name and with the element as written: "Level(0)" gives "Level" and
// "Level(0)". Without a parenthesis find returns npos, substr then keeps the whole text, and both
// arguments are equal. The field must not be null, since a std::string is made from it; every row
// of the table meets this.
std::vector<const Input_ranges::Field_range*> inp_rows_of(const inp_place& p) {
    const std::string element = p.field;
    return Input_ranges::Rows_of(element.substr(0, element.find('(')), element);
}
