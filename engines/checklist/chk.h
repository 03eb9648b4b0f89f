// State and routines of the input check-list engine tqrchk: the calculation
// input "DMV_WIN.CAL" and the run header in, the check-list pages
// "CHKLIST.TMP", their counts "CHKCNT.TMP", the page templates
// "CHKLST<n>.PFM" and the document "CW_00CHK.PDT" out.
//
// Every value bears the name of the project-record field that the front end
// writes to the same place of the calculation input. Per pile row: 0 the
// front pile (or the only row), 1 the rear pile. Per tide: 0 H.H.W.L.,
// 1 H.W.L., 2 L.W.L., 3 the arbitrary tide level.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "steel_catalogues.h"
#include "rep_kernel.h"

// Capacities of the tables the pages print: the table sizes of the project
// record, so that every document the screens can hold is listed whole. A
// larger count in the input stops the run with a message instead of being
// cut short silently.
constexpr int CHK_ROWS = 2;       // pile rows
constexpr int CHK_TIDES = 4;      // tide levels
constexpr int CHK_FSK = 9;        // corrosion zones of a pile row
constexpr int CHK_JBK = 51;       // superstructure outline points
constexpr int CHK_DOSO = 16;      // soil layers of a pile side
constexpr int CHK_HG = 21;        // fatigue waves
constexpr int CHK_GPOW = 10;      // direct-input load cases: 4 tides x crest and trough + 2 earthquake
constexpr int CHK_GPOW_ROWS = 11; // rows of a direct-input load case

// Capacities of the texts in bytes (a longer text keeps its first whole
// characters within them).
constexpr size_t CHK_TITLE_LEN = 63;
constexpr size_t CHK_TIDE_NAME_LEN = 15;
constexpr size_t CHK_GAI_NAME_LEN = 23;
constexpr size_t CHK_SERIES_LEN = 23;

template <typename T, int N>
using Tab = std::array<T, N>;
template <typename T, int R, int N>
using Tab2 = std::array<std::array<T, N>, R>;

// Limit-state factor: ultimate under wave pressure, ultimate in earthquake,
// serviceability, fatigue.
using Ls4 = Tab<double, 4>;
enum { LS_ULT_WAVE = 0, LS_ULT_QUAKE = 1, LS_SERVICE = 2, LS_FATIGUE = 3 };

struct Chk {
    // Run header and the grade-name switch.
    RunHeader head;  // chk_title (pdt_title_txt) and chk_ymd (pdt_ymd)
    int Hko_flag = 0;

    // Design conditions, levels and tides.
    int Ver_num = 0;  // read, not used
    std::string Project_title;
    int Struct_type = 0, Pile_kind = 0, Pile_rows = 0, Design_code = 0;
    int Wave_formula = 0, Wave_range = 0, Calc_method = 0;
    Tab<double, 5> Level{};
    Tab<double, CHK_TIDES> Tide_level{};
    std::string Tide_name;
    Tab<int, CHK_TIDES> Tide_case{};

    // Waves by tide.
    Tab<int, CHK_TIDES> Wave_break{};
    Tab<double, CHK_TIDES> Wave_h13{}, Wave_h{};
    Tab<int, CHK_TIDES> Wave_lsw{};
    Tab<double, CHK_TIDES> Wave_t{}, Wave_l{}, Wave_angle{};
    Tab<int, CHK_TIDES> Wave_back{}, Wave_uplift{};
    Tab<double, CHK_TIDES> Wave_hb_ground{};

    // Other external forces: 0 under wave pressure, 1 in earthquake.
    Tab<std::string, 2> Gai_name{};
    Tab<double, 2> Gai_v{}, Gai_x{}, Gai_h{}, Gai_y{};

    // Seismic coefficient, axial spring.
    int Kh_switch = 0;
    Tab<double, 3> Kh_factor{};
    double Kh_value = 0;
    int Spring_method = 0;

    // Corrosion.
    Tab<int, CHK_ROWS> Fsk_n{};
    Tab2<double, CHK_ROWS, CHK_FSK> Fsk_top{}, Fsk_rate{};
    Tab2<int, CHK_ROWS, CHK_FSK> Fsk_prot{};
    double Cp_rate = 0;
    int Cp_years = 0, Service_life = 0, CW_inside_corr = 0;

    // Superstructure (Jbk_y as the file holds it: the elevation).
    int Jbk_n = 0;
    Tab<double, CHK_JBK> Jbk_x{}, Jbk_y{};
    Tab<double, 2> Jbk_gamma{};

    // Curtain wall.
    int CW_type = 0, CW_overhang_sw = 0;
    double CW_overhang = 0;
    Tab<double, 7> CW_dim{};
    Tab<double, 2> CW_gamma{};
    Tab<double, 2> CW_pitch{}, CW_cover{};
    int CW_sides = 0;
    double CW_rebar_sa = 0, CW_pile_dist = 0;
    Tab<double, 2> Concrete_fck{};

    // Piles.
    double Pile_pitch = 0;
    int Pile_tip = 0;
    double Joint_reduce = 0;
    int Head_cut = 0, Buckling_method = 0, Stress_check = 0;
    Tab<double, 2> Head_disp{};
    Tab<int, CHK_ROWS> Kui_catalog{};
    int Embed_check = 0;
    Tab<double, 2> Embed_x{};
    Tab<int, CHK_ROWS> Kui_grade{}, Kui_joint_type{};
    Tab<double, CHK_ROWS> Kui_reduce1{}, Kui_reduce2{}, Kui_pos{}, Kui_joint_pitch{};
    Tab<double, CHK_ROWS> Kui_len{}, Kui_embed{}, Kui_dia{}, Kui_angle{};
    Tab<double, CHK_ROWS> Kui_push_h{}, Kui_pull_h{}, Kui_t1{}, Kui_t2{}, Kui_tchange{};
    Tab<double, CHK_ROWS> Kui_push_rebar{}, Kui_pull_rebar{};
    Tab<int, CHK_ROWS> Kui_grade2{};
    Tab<double, CHK_ROWS> Hsec_h{}, Hsec_b{}, Hsec_tw{}, Hsec_tf{};
    Tab<int, CHK_ROWS> Hsec_dir{};
    Tab<std::string, CHK_ROWS> Hsec_series_name{};

    // Installation.
    int Drive_method = 0, Friction_spec = 0, Drive_tech = 0;
    Tab<int, 2> Pile_weight{};
    Tab<double, CHK_ROWS> Drv_n1{}, Drv_n2{}, Drv_alpha{};
    int Tip_method = 0;
    Tab<double, CHK_ROWS> Drv_a{}, Drv_nmean{}, Drv_ntip2{}, Drv_ntip3{}, Drv_qu{};
    Tab<double, CHK_ROWS> Drv_eta{}, Drv_nres{};

    // Soil.
    Tab<double, 2> Kh_alpha{};
    int Cs_method = 0;
    double Cs_value1 = 0, Cs_value2 = 0, Cs_value3 = 0;
    Tab<int, CHK_ROWS> Doso_n{};
    Tab<double, CHK_ROWS> Doso_cref{};
    Tab2<double, CHK_ROWS, CHK_DOSO> Doso_elev{}, Doso_c0{}, Doso_k{};
    Tab2<int, CHK_ROWS, CHK_DOSO> Doso_fric{}, Doso_kmethod{}, Doso_nval{};
    Tab2<double, CHK_ROWS, CHK_DOSO> Doso_kh_e0{};  // Doso_kh or Doso_e0 by the layer's method

    // Calculation switches and limit-state factors.
    int Section_change = 0, CW_weight_in_pile = 0;
    double Goda_lambda1 = 0, Goda_lambda2 = 0;
    double Design_method = 0;  // read as an integer
    Tab<double, 3> Gm_concrete{}, Gm_rebar{};  // ultimate, serviceability, fatigue
    Ls4 Gf_self{}, Gf_wave{}, Gf_quake{}, Gf_gai_wave{}, Gf_gai_quake{};
    Ls4 Gb_bend{}, Gb_shear{}, Gi_struct{};
    Tab<int, 4> Head_chk{};
    Tab<double, 4> Head_gb{};
    double CW_rebar_fyk = 0, CW_rebar_fuk = 0;

    // Fatigue waves.
    double Hg_tide = 0, Hg_lambda1 = 0, Hg_lambda2 = 0;
    int Hg_n = 0;
    Tab<double, CHK_HG> Hg_h{}, Hg_h13{};
    Tab<int, CHK_HG> Hg_break{}, Hg_lsw{};
    Tab<double, CHK_HG> Hg_t{}, Hg_l{}, Hg_angle{}, Hg_hb_ground{}, Hg_count{};

    // Serviceability waves by tide.
    Tab<double, CHK_TIDES> Sg_h{}, Sg_h13{};
    Tab<int, CHK_TIDES> Sg_break{}, Sg_lsw{};
    Tab<double, CHK_TIDES> Sg_t{}, Sg_l{}, Sg_angle{}, Sg_hb_ground{};

    // Crack width and chloride ingress.
    double X_divisor = 0;
    int Crack_method = 0, Chloride_check = 0;
    double Gcl = 0, Cl_clim = 0, Cl_co = 0, Cl_dk = 0, Cl_do = 0;

    // Direct-input loads.
    int GPow_n = 0;
    Tab<int, CHK_GPOW> GPow_rows{};
    Tab2<double, CHK_GPOW, CHK_GPOW_ROWS> GPow_x1{}, GPow_q1{}, GPow_x2{}, GPow_q2{};

    // "H.H.W.L", "H.W.L", "L.W.L" and Tide_name, filled after the last line.
    Tab<std::string, CHK_TIDES> Tide_names{};

    hk_kui hk;                  // H-section catalogue: series names and dimensions
    std::vector<int> chk_kind;  // kind of each page of the page list, in page order
};

// Run step and input.
void chk_main();
void chk_main(Chk& ck);
void read_cal(Chk& ck);
void read_hko_name(Chk& ck);

// Page writers: each appends one page to the open page list.
void chk_kihon1(FILE* fp, const Chk& ck);
void chk_kihon2(FILE* fp, const Chk& ck);
void chk_kihon3(FILE* fp, const Chk& ck);
void chk_nami(FILE* fp, const Chk& ck);
void chk_chokusetsu(FILE* fp, const Chk& ck);
void chk_jobu(FILE* fp, const Chk& ck);
void chk_curtain(FILE* fp, const Chk& ck);
void chk_kui(FILE* fp, const Chk& ck);
void chk_dasetsu(FILE* fp, const Chk& ck);
void chk_dositsu(FILE* fp, const Chk& ck);
void chk_gairyoku(FILE* fp, const Chk& ck);

// Page list, page counts, templates and the document.
void write_chklst(const Chk& ck);
void count_chklst(Chk& ck);
void make_chkpdt(const Chk& ck);
// The lines of a file the engine wrote itself earlier in the run; a missing
// file stops the run naming it.
std::vector<std::string> chk_read_back(const char* name);

// ---- line writing shared by the page writers -----------------------------

// The page start: marker line, two empty lines, heading, one empty line.
void chk_page(FILE* fp, const char* marker, const char* heading);
// One line of text as given.
void chk_put(FILE* fp, const char* text);
// One line made with a printf format.
void chk_putf(FILE* fp, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// A value line: the label filled with blanks to `width` bytes, then the value.
void chk_lbl(FILE* fp, const char* label, int width, const char* fmt, ...) __attribute__((format(printf, 4, 5)));
// A text made with a printf format.
std::string chk_fmt(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// A row line: the label filled to `width`, then one cell per pile row made
// with cell_fmt (one real).
void chk_row(FILE* fp, const Chk& ck, const char* label, int width, const char* cell_fmt,
             const Tab<double, CHK_ROWS>& v);
// The number of pile rows the pages show (0 to 2).
int chk_rows(const Chk& ck);
// Design_method exactly 1: the limit-state parts of the pages.
bool chk_limit_state(const Chk& ck);
