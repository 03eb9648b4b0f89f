// The project input record: every value of the design input of the one
// project the front end holds, with the document and screen state that the
// file commands, the screens and the calculation run share.
//
// Texts are held as CP932 bytes, exactly as they stand in the files.
// Switches and codes are 16-bit integers; a Boolean flag is an int16 with
// true = -1. Levels are elevations in m, units SI; pile diameters,
// thicknesses, rebar pitch and cover in mm.
//
// Index conventions:
//   tide        0 H.H.W.L., 1 H.W.L., 2 L.W.L., 3 the arbitrary tide level (4 unused)
//   pile row    0 front pile, 1 rear pile (2 unused); rows 0 .. Pile_rows - 1 count
//   limit-state cell (i, j): i 0 ultimate, 1 serviceability, 2 fatigue (3 unused);
//               j 0 under wave pressure, 1 in earthquake (2 unused); only the
//               cells (0,0), (0,1), (1,0) and (2,0) are used
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Capacities of the tables: hard limits of the data model that every writer
// of a count keeps before the arrays are indexed with it.
constexpr int Max_pile_rows = 2;
constexpr int Max_jbk_points = 51;
constexpr int Max_soil_layers = 16;
constexpr int Max_corr_zones = 9;
constexpr int Max_fatigue_waves = 21;
constexpr int Max_load_rows = 11;
constexpr int16_t Flag_true = -1;

template <typename T, int N>
using Arr = std::array<T, N>;
// [0..3, 0..2] limit-state cells.
using Ls_cells = std::array<std::array<double, 3>, 4>;

// Soil layers of one pile row.
struct Doso_rec {
    int16_t Doso_n = 0;                     // number of layers, at most 16
    Arr<double, 16> Doso_elev{};            // m, top elevation of each layer
    Arr<double, 16> Doso_c0{};              // kN/m2, cohesion C0 at the layer top
    Arr<double, 16> Doso_k{};               // kN/m3, increase of the cohesion with depth K
    Arr<int16_t, 16> Doso_fric{};           // skin-friction switch 1..5
    Arr<int16_t, 16> Doso_kmethod{};        // method of the subgrade-reaction coefficient 1..6
    Arr<double, 16> Doso_nval{};            // N value
    Arr<double, 16> Doso_kh{};              // kN/m3, coefficient given directly (method 1)
    Arr<double, 16> Doso_e0{};              // kN/m2, modulus E0 (method 5)
    double Doso_cref = 0;                   // m, reference elevation of the cohesion
};

// Corrosion zones of one pile row.
struct Fsk_rec {
    int16_t Fsk_n = 0;                      // number of zones, at most 9
    Arr<double, 9> Fsk_top{};               // m, upper limit of each zone
    Arr<double, 9> Fsk_rate{};              // mm/year, corrosion rate
    Arr<int16_t, 9> Fsk_prot{};             // 0 none, 1 cathodic protection
};

// Direct-input loads of one load case.
struct GPow_rec {
    std::string GPow_name;                  // label of the load case
    int16_t GPow_rows = 0;                  // number of load rows, at most 11
    Arr<double, 11> GPow_x1{};              // m, upper position (elevation)
    Arr<double, 11> GPow_x2{};              // m, lower position (elevation)
    Arr<double, 11> GPow_q1{};              // kN/m2, load at the upper position
    Arr<double, 11> GPow_q2{};              // kN/m2, load at the lower position
};

// Fatigue-limit wave conditions.
struct CWhg_rec {
    int16_t Hg_n = 0;                       // number of fatigue waves, at most 21
    double Hg_tide = 0;                     // m, tide level of the fatigue study
    Arr<int32_t, 21> Hg_count{};            // occurrences ni of each wave
    Arr<double, 21> Hg_h13{};               // m, significant wave height H1/3
    Arr<double, 21> Hg_h{};                 // m, wave height of the pressure formula
    Arr<double, 21> Hg_l{};                 // m, wave length L
    Arr<double, 21> Hg_t{};                 // s, wave period T
    Arr<double, 21> Hg_angle{};             // degree, incident angle
    Arr<int16_t, 21> Hg_lsw{};              // 1 length from T, 2 given
    Arr<int16_t, 21> Hg_break{};            // 1 not affected by breaking, 2 affected
    double Hg_lambda1 = 0;                  // Goda correction factor lambda1
    double Hg_lambda2 = 0;                  // Goda correction factor lambda2
    Arr<double, 21> Hg_hb_ground{};         // m, ground level at hb
};

// Serviceability-limit wave conditions per tide, crack and chloride data.
struct CWsg_rec {
    Arr<double, 5> Sg_h{};                  // m, wave height of the pressure formula
    Arr<double, 5> Sg_h13{};                // m, significant wave height
    Arr<double, 5> Sg_l{};                  // m, wave length
    Arr<double, 5> Sg_t{};                  // s, wave period
    Arr<double, 5> Sg_angle{};              // degree, incident angle
    Arr<double, 5> Sg_hb_ground{};          // m, ground level at hb
    Arr<int16_t, 5> Sg_lsw{};               // 1 length from T, 2 given
    Arr<int16_t, 5> Sg_aux{};               // compared by the screen only; not in the document
    Arr<int16_t, 5> Sg_break{};             // 1 not affected, 2 affected
    int16_t Crack_method = 0;               // crack-width formula: 1 concrete standard of 1996, 2 of 2002
    int16_t Chloride_check = 0;             // 1 not made, 2 made
    double Cl_clim = 0;                     // kg/m3, limit concentration Clim
    double Cl_co = 0;                       // kg/m3, surface concentration Co
    double Cl_dk = 0;                       // cm2/year, diffusion coefficient Dk
    double Cl_do = 0;                       // cm2/year, crack coefficient Do
};

struct Project_input {
    int16_t Struct_type = 0;                // 0 curtain-wall breakwater, 1 free-standing steel pipes
    int16_t Pile_rows = 0;                  // piles in the cross-section: 1 or 2
    std::string Project_title;              // project name
    int16_t Design_code = 0;                // 1 port facilities, 2 fishing-port facilities
    int16_t Design_method = 0;              // 0 allowable stress, 1 limit state
    Arr<double, 5> Tide_level{};            // m, by tide index
    std::string Tide_name;                  // name of the arbitrary tide level
    Arr<int16_t, 5> Tide_case{};            // 1 wave, 2 wave and earthquake, 3 not studied, 4 drawn only
    int16_t Pile_kind = 0;                  // 0 steel pipe, 1 H-section
    int16_t Spring_method = 0;              // axial spring: 0 road bridge 1996, 1 of 2002, 2 not applied
    int16_t Calc_method = 0;                // 0 displacement, 1 frame, 2 Chang, 3 C-type, 4 S-type ground
    int16_t Embed_check = 0;                // 0 sum beta_i L_i >= X, 1 L >= X / beta
    Arr<double, 2> Embed_x{};               // X of the embedment check (0) and of the joint position (1)
    int16_t Embed_aux = 0;                  // fourth integer of line 60, kept unchanged
    Arr<double, 2> Head_disp{};             // cm, allowable head displacement: 0 wave, 1 earthquake
    int16_t Cs_method = 0;                  // C/S-type coefficient: 0 given, 1 mean N, 2 N increase
    double Cs_value1 = 0;
    double Cs_value2 = 0;
    double Cs_value3 = 0;
    Arr<double, 6> Level{};                 // m: 0 superstructure top, 1 bottom, 2 curtain-wall bottom,
                                            //    3 mound top, 4 seabed (5 unused)
    Arr<double, 5> Wave_hb_ground{};        // m, ground 5 x H1/3 offshore (Goda)
    double Cp_rate = 0;                     // cathodic-protection rate
    int16_t Cp_years = 0;                   // year, effective years of the protection
    int16_t Service_life = 0;               // year
    int16_t CW_inside_corr = 0;             // corrosion inside the curtain wall: 1 yes, 2 no
    Arr<double, 4> Kh_factor{};             // 0 regional, 1 ground type, 2 importance (3 unused)
    double Kh_value = 0;                    // design seismic coefficient given directly
    int16_t Kh_switch = 0;                  // 0 given directly, 1 product of the factors
    Arr<double, 3> Concrete_fck{};          // N/mm2: 0 superstructure, 1 curtain wall
    int16_t Wave_formula = 0;               // 1 Goda, 2 Kuroda / Hiroi, 3 wave along the structure
    int16_t Wave_range = 0;                 // 1 virtual seabed, 2 mound top with d, 3 mound top with h
    Arr<double, 5> Wave_h13{};              // m, H1/3 per tide (formulas 2 and 3)
    Arr<double, 5> Wave_h{};                // m, wave height of the pressure formula per tide
    Arr<double, 5> Wave_l{};                // m, wave length per tide
    Arr<double, 5> Wave_t{};                // s, period per tide
    Arr<double, 5> Wave_angle{};            // degree, corrected incident angle per tide
    Arr<int16_t, 5> Wave_lsw{};             // 1 length from T, 2 given
    Arr<int16_t, 5> Wave_back{};            // trough case: 1 studied, 2 not studied
    Arr<int16_t, 5> Wave_uplift{};          // uplift: 1 considered, 2 not considered
    Arr<int16_t, 5> Wave_break{};           // Goda: 1 not affected by breaking, 2 affected
    double Goda_lambda1 = 0;
    double Goda_lambda2 = 0;
    int16_t Jbk_n = 0;                      // outline points of the superstructure, at most 51
    Arr<double, 51> Jbk_x{};                // m, from the first point (0, 0), clockwise
    Arr<double, 51> Jbk_y{};                // m, above the superstructure underside (the file holds
                                            //    the elevation Jbk_y + Level(1))
    Arr<double, 3> Jbk_gamma{};             // kN/m3: 0 in air, 1 in water
    int16_t CW_type = 0;                    // curtain-wall shape type 1..5
    Arr<double, 7> CW_dim{};                // a, b, c, d, e, n, haunch
    Arr<double, 3> CW_gamma{};              // kN/m3: 0 in air, 1 in water
    Arr<double, 2> CW_pitch{};              // mm: 0 land side (or both), 1 sea side
    double CW_rebar_sa = 0;                 // N/mm2, allowable rebar stress
    Arr<double, 2> CW_cover{};              // mm: 0 land side (or both), 1 sea side
    double CW_rebar_fyk = 0;                // N/mm2
    double CW_rebar_fuk = 0;                // N/mm2
    double CW_pile_dist = 0;                // m, curtain-wall front face to pile centre
    int16_t CW_sides = 0;                   // 0 both sides alike, 1 studied separately
    int16_t CW_overhang_sw = 0;             // 0 pile spacing x 0.5, 1 given directly
    double CW_overhang = 0;                 // m
    Arr<int16_t, 3> Kui_grade{};            // steel grade 1 or 2 per pile row
    Arr<double, 3> Kui_pos{};               // m: front pile from the left end of the superstructure,
                                            //    rear pile from the front pile
    Arr<double, 3> Kui_len{};               // m, including the embedment
    Arr<double, 3> Kui_embed{};             // m, embedment into the superstructure
    Arr<double, 3> Kui_angle{};             // degree from the vertical, anticlockwise negative
    Arr<double, 3> Kui_push_h{};            // m
    Arr<double, 3> Kui_pull_h{};            // m
    Arr<double, 3> Kui_dia{};               // mm, outer diameter
    Arr<double, 3> Kui_t1{};                // mm, wall thickness from the head
    Arr<double, 3> Kui_t2{};                // mm, below the change position
    Arr<double, 3> Kui_tchange{};           // m, thickness-change position
    double Pile_pitch = 0;                  // m, spacing along the breakwater axis
    int16_t Pile_tip = 0;                   // 1 free tip, 2 hinged tip
    Arr<double, 3> Kui_push_rebar{};        // rebar ratio of the punching check
    Arr<double, 3> Kui_pull_rebar{};        // rebar ratio of the pull-out check
    Arr<int16_t, 3> Kui_grade2{};           // grade below the joint
    double Joint_reduce = 0;                // %, reduction of the allowable stress at the joint
    int16_t Head_cut = 0;                   // 0 no cut, 1 cut
    Arr<int16_t, 3> Kui_coating{};          // not in the document
    double Neg_friction = 0;                // kN/m2, not in the document
    int16_t Buckling_method = 0;            // 0 protruding length, 1 plus 1/beta
    int16_t Stress_check = 0;               // 0 maximum moment, 1 each section
    Arr<int16_t, 3> Kui_joint_type{};       // joint type of the free-standing wall
    Arr<double, 3> Kui_joint_pitch{};       // m
    Arr<int16_t, 2> Kui_catalog{};          // 0 sections given, 1 from the catalogue (line 60 carries
                                            //    both elements whatever Pile_rows is)
    Arr<double, 3> Hsec_h{};                // mm
    Arr<double, 3> Hsec_b{};                // mm
    Arr<double, 3> Hsec_tw{};               // mm, web t1
    Arr<double, 3> Hsec_tf{};               // mm, flange t2
    Arr<int16_t, 3> Hsec_dir{};             // 0 along the axis, 1 perpendicular
    Arr<int16_t, 3> Hsec_series{};          // catalogue series
    Arr<int16_t, 3> Hsec_aux1{};            // kept unchanged
    Arr<int16_t, 3> Hsec_aux2{};            // kept unchanged
    Arr<double, 3> Kui_reduce1{};           // %, the reader turns 0 into 100
    Arr<double, 3> Kui_reduce2{};           // %, likewise
    int16_t Drive_method = 0;               // 1 driven, 2 inner excavation (road bridge), 3 embedded (fishing port)
    Arr<double, 3> Drv_n1{};
    Arr<double, 3> Drv_n2{};
    Arr<double, 3> Drv_alpha{};
    int16_t Drive_tech = 0;                 // 0 impact driving, 1 vibro hammer
    int16_t Tip_method = 0;                 // tip treatment of inner excavation 1..6
    Arr<double, 3> Drv_a{};
    Arr<double, 3> Drv_nmean{};
    Arr<double, 3> Drv_ntip2{};
    Arr<double, 3> Drv_ntip3{};
    Arr<double, 3> Drv_qu{};                // kN/m2
    Arr<double, 3> Drv_eta{};
    Arr<double, 3> Drv_nres{};
    Arr<int16_t, 3> Pile_weight{};          // 0 push-in, 1 pull-out: 0 before, 1 after corrosion
    int16_t Friction_spec = 0;              // 0 road bridge 1996, 1 of 2002
    Arr<Doso_rec, 3> Doso_data{};           // soil layers per pile row
    Arr<std::string, 3> Gai_name{};         // other external force: 0 wave, 1 earthquake
    Arr<double, 3> Gai_v{};                 // kN/m
    Arr<double, 3> Gai_h{};                 // kN/m
    Arr<double, 3> Gai_x{};                 // m, position of V
    Arr<double, 3> Gai_y{};                 // m, position of H
    Arr<double, 4> Gm_concrete{};           // 0 ultimate, 1 serviceability, 2 fatigue
    Arr<double, 4> Gm_rebar{};
    Ls_cells Gf_self{};
    Ls_cells Gf_wave{};
    Ls_cells Gf_quake{};
    Ls_cells Gf_gai_wave{};
    Ls_cells Gf_gai_quake{};
    Ls_cells Gb_bend{};
    Ls_cells Gb_shear{};
    Ls_cells Gi_struct{};
    Arr<int16_t, 5> Head_chk{};             // 1 made, 0 not: punching, axial, moment, horizontal punching
    Arr<double, 5> Head_gb{};
    double Gcl = 0;
    CWhg_rec CWhg_data{};
    CWsg_rec CWsg_data{};
    int16_t Section_change = 0;             // 0 head fixed Mmax/2, 1 head fixed and pinned Mmax/2
    int16_t CW_weight_in_pile = 0;          // 0 without, 1 with the curtain-wall weight
    double X_divisor = 0;                   // qu (N/mm2) = N / X
    Arr<double, 2> Kh_alpha{};              // 0 from the N value, 1 from E0
    Arr<Fsk_rec, 3> Fsk_data{};             // corrosion zones per pile row
    int16_t GPow_n = 0;                     // number of direct-input load cases
    std::vector<GPow_rec> GPow_load;        // elements 0 .. GPow_n (the last unused)
};

// The front end's module state: the one record and the state several
// procedures share. One object lives for the whole run of the front end;
// tests make their own.
struct Pile_catalogues;

struct Project {
    Project_input inp;
    // The steel catalogues as the window read them at start-up; without a
    // window (none here), the check that needs a catalogue reads it.
    const Pile_catalogues* catalogues = nullptr;

    std::string Prog_path;                  // program folder, no trailing slash
    std::string Doc_name;                   // file name of the current document, no folder
    std::string Doc_folder;                 // folder of the current document, trailing slash
    std::string Docs_home;                  // the user's documents folder, trailing slash: where
                                            //    a new document is proposed; empty: not known
    int16_t Doc_version = 0;                // version of the document being read
    int16_t Cur_screen = -1;                // screen shown 1 .. 9, -1 before the first
    int16_t Font_pt = 0;                    // character size of the input figures
    int16_t Font_twip = 0;
    int16_t Font_pix = 0;
    int16_t Changed_calc = 0;               // flag: changed since the last calculation
    int16_t Changed_save = 0;               // flag: changed since last read or saved
    std::string Sys_ver;                    // version text of the program
    float Ver_num = 0;                      // version number, first line of every document
    int16_t Hko_flag = 0;                   // H-section grade names: non-zero SS400/SS490
    std::string Settings_file;              // per-user settings of the recent-file list;
                                            //    empty: no list is kept (tests, command line)

    // Working variables declared with the record, never written to a document.
    Arr<double, 6> Old_corr_rate{};         // mm/year, older documents only
    double Old_corr_depth = 0;              // m, older documents only
    std::vector<std::string> Cat_save1, Cat_save2, Cat_save3, Cat_save4;
    int16_t Corr_ok = Flag_true;
    std::string Corr_msg1, Corr_msg2;
    std::vector<int16_t> GPow_tide;         // tide index of each direct-input case
    std::vector<int16_t> GPow_kind;         // 0 crest, 1 trough, 10/11 earthquake sea/harbour side
    int16_t GPow_cur = -1;
    int16_t GPow_aux1 = 0;
    int16_t GPow_aux2 = 0;
};
