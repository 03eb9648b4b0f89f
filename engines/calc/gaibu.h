// Settings of the calculation engine (`gaibu`, the "external variables"),
// filled once per run by the reader of the calculation input and read by
// every later step. One object per run, passed by reference, so that each
// test starts from a clean state.
//
// Conventions of the fields:
//  - depths are metres below `ref_el` (the elevation of the superstructure
//    bottom), positive downward; fields marked "elevation" are not turned;
//  - tide index t: 0 H.H.W.L., 1 H.W.L., 2 L.W.L., 3 the arbitrary tide;
//  - pile-row index r: 0 front pile, 1 rear pile;
//  - limit-state column j of the factor arrays: 0 ultimate under wave,
//    1 ultimate in earthquake, 2 serviceability, 4 fatigue; 3 stays 0.
#pragma once

#include "load_cases.h"

// Capacities of the engine's fixed tables. Input counts above them stop the
// run with a message; nothing is written past a table.
constexpr int TIDE_CNT = 4;       // tides: H.H.W.L., H.W.L., L.W.L. and the arbitrary tide
constexpr int LWL_TIDE = 2;       // the L.W.L.'s index
constexpr int KUI_ROW_MAX = 2;    // pile rows
constexpr int CASE_MAX = LOAD_CASE_MAX;  // superstructure load cases
constexpr int KUI_CASE_MAX = 40;  // pile load cases of limit-state design
constexpr int FSK_MAX = 8;        // corrosion zones per pile row
constexpr int HIROU_MAX = 20;     // fatigue waves
constexpr int JBU_PT_MAX = 50;    // superstructure outline points
constexpr int DOSO_MAX = 20;      // soil layers per pile row
constexpr int GAI_MAX = 6;        // slots of the other external forces
constexpr int BRK_MAX = 20;       // superstructure blocks
constexpr int TOHEN_MAX = 10;     // case entries of the user load lists as read
constexpr int LS_COL = 5;         // columns of the limit-state factor arrays

constexpr int CHOI_NM_LEN = 16;   // bytes of a tide name, NUL included
constexpr int GAI_NM_LEN = 32;    // bytes of a force name, NUL included
constexpr int BRK_NM_LEN = 10;    // bytes of a block name, NUL included
constexpr int SIYOU_NM_LEN = 20;  // bytes of a tide name in `cw_siyou`

// Corrosion zones of one pile row; the limits are elevations as read.
struct fsk_tbl {
    int n{};                 // zone count
    double top[FSK_MAX]{};   // upper limit
    double btm[FSK_MAX]{};   // lower limit: the next zone's upper, -999.0 last
    double rate[FSK_MAX]{};  // corrosion rate (mm/year)
    double prot[FSK_MAX]{};  // 0 none, 1 cathodic protection
};

// One pile load case of limit-state design.
struct kui_case_rec {
    int kind{};   // 0 .. 6
    int choi{};   // tide index
    int side{};   // 0 seaward or wave crest, 1 harbour side or wave trough
    int jisin{};  // earthquake flag
    int link{};   // linked superstructure case
};

struct gaibu {
    // Constants set before reading.
    double pai{};      // 3.141592653589793 (driver)
    double w0{};       // unit weight of sea water, 10.1 kN/m3 (driver)
    double deg_rad{};  // degrees to radians, 0.01745329252 (reader)
    double young{};    // Young's modulus of steel, 2.0e8 kN/m2 (reader)
    int hen_kjn_sw{};  // always 1
    int dbg_sw{};      // trace switch; nothing sets it

    // Structure and method.
    int kozo_sw{};    // 0 curtain type, 1 free-standing steel pipe sheet piles
    int hkui_sw{};    // 0 steel pipe, 1 H-section (0 unless curtain type)
    int kui_hon{};    // pile rows, 1 or 2
    int kijun_sw{};   // 1 port standard, 2 fishing-port standard
    int hats_sw{};    // 1 Goda, 2 Kuroda/Hiroi, 3 wave along the wall
    int hats_hni{};   // 1 to the virtual sea bottom, 2 and 3 to the mound crest
    int kei_sw{};     // 0 displacement, 1 frame, 2 Chang, 3 C-type, 4 S-type
    int sekkei_sw{};  // 0 allowable stress, 1 limit state

    // Levels (depths unless marked).
    double ref_el{};       // elevation of the superstructure bottom
    double jbu_kmen_el{};  // the same, as read (elevation)
    double jbu_kmen{};     // superstructure bottom (0)
    double jbu_ten{};      // superstructure top (negative)
    double cw_kabu{};      // lower end of the curtain plate
    double mound{};        // mound crest
    double jiban{};        // ground level (sea bottom)
    double hats_kabu{};    // lower end of the wave-pressure range
    double dosit_ten{};    // top of the first soil layer of pile row 0
    double el0_dep{};      // cohesion reference elevation of the last row - ref_el

    // Tides and waves.
    double choi[TIDE_CNT]{};                // tide level
    char choi_nm[TIDE_CNT][CHOI_NM_LEN]{};  // tide names
    int kento_sw0[TIDE_CNT]{};              // check switch as read
    int kento_sw[TIDE_CNT]{};               // 0 not examined, 1 wave, 2 wave + quake
    int saiha_sw[TIDE_CNT]{};               // Goda: 1 affected by breaking
    double h13[TIDE_CNT]{};                 // significant wave height
    double nami_h[TIDE_CNT]{};              // wave height
    int hacho_sw[TIDE_CNT]{};               // 1 length from the period, 2 given
    double shuki[TIDE_CNT]{};               // period T (s)
    double hacho[TIDE_CNT]{};               // wave length L (m)
    double nyusha[TIDE_CNT]{};              // incident angle (degrees)
    int hikinami_sw[TIDE_CNT]{};            // trough case: 1 examined, 0 not
    int yoatu_sw[TIDE_CNT]{};               // uplift: 1 considered, 2 not
    double hb_jiban[TIDE_CNT]{};            // Goda: ground level at hb

    // Load cases.
    int nami_cnt{};             // wave cases
    int case_cnt{};             // all cases
    int case_kind[CASE_MAX]{};  // wave 1..4; earthquake 1 seaward, 2 harbour
    int case_choi[CASE_MAX]{};  // tide index of each superstructure case
    int case_up[CASE_MAX]{};    // 1: a crest case that carries its tide's uplift
    // Per tide with uplift: the crest above the still water level at the wall
    // (eta*, m) and whether it reaches the superstructure bottom (crest_up).
    double crest_eta[TIDE_CNT]{};
    int crest_up[TIDE_CNT]{};   // CREST_UP_NONE .. CREST_UP_USER
    int jbu_case_cnt{};         // superstructure cases (driver)
    int kui_case_cnt{};         // pile cases (driver)
    kui_case_rec kui_case[KUI_CASE_MAX]{};
    double hats_max[CASE_MAX]{};  // greatest pressure per case

    // Seismic.
    int kh_sw{};         // 0 coefficient given, else product of the factors
    double kh_chiiki{};  // regional coefficient
    double kh_jiban{};   // ground-type factor
    double kh_juyo{};    // importance factor
    double kh{};         // design seismic coefficient

    // Corrosion.
    fsk_tbl fsk[KUI_ROW_MAX]{};
    double boshoku_rt{};  // cathodic-protection rate
    double boshoku_y{};   // effective years of the protection
    double taiyo_y{};     // service life (years)
    int cw_fsk_sw{};      // corrosion inside the curtain wall: 1 yes, else 0

    // Superstructure and curtain plate.
    int jbu_n{};          // outline points
    double jbu_taka{};    // width of the superstructure bottom
    int cw_type{};        // 1 ratio, 2 all dimensions, 3 height and width only
    int cw_hari_sw{};     // 0 half the pile spacing, else `cw_hari` given
    double cw_hari{};     // overhang of the curtain plate (m)
    double cw_sun[8]{};   // c, a, b, d, e, cw_kui_d, n, haunch
    double cw_w_air{};    // unit weight in air (kN/m3)
    double cw_w_wat{};    // unit weight in water (kN/m3)
    double cw_pitch{};    // rebar pitch, land side or common (mm)
    double cw_cover{};    // rebar cover, land side or common (mm)
    double cw_pitch2{};   // rebar pitch, sea side (mm)
    double cw_cover2{};   // rebar cover, sea side (mm)
    int cw_ryomen_sw{};   // 0 sides alike, 1 examined separately
    double cw_sa{};       // allowable stress of the rebar (N/mm2)
    double cw_kyori{};    // curtain-plate front face to pile centre (m)
    double fck_jbu{};     // concrete strength of the superstructure (N/mm2)
    double fck_cw{};      // concrete strength of the curtain plate (N/mm2)
    int cw_jyu_sw{};      // curtain-plate weight in the pile checks
    double fyk{}, fuk{};  // characteristic strengths of the plate rebar
    double cw_area{};     // curtain-plate section (m2)
    double cw_wt_air{};   // curtain-plate weight in air (kN/m)
    double cw_wt_wat{};   // curtain-plate weight in water (kN/m)
    double cw_khw{};      // curtain-plate seismic inertia force (kN/m)

    // Piles.
    int kv_sw{};                        // axial spring: 0 road-bridge standard of 1996, 1 of 2002
    double kui_kan{};                   // pile spacing (m)
    int sentan_sw{};                    // pile tip: 1 free, 2 hinged, 3 fixed
    double tugite_teigen{};             // reduction at the joint (%)
    int cut_sw{};                       // horizontal cut of the pile head
    int zakutu_sw{};                    // buckling length rule
    int ouryoku_sw{};                   // stress check by section or by Mmax
    double hen_a0{}, hen_a1{};          // allowable head displacement (cm)
    int cat_sw[KUI_ROW_MAX]{};          // catalogue values used
    int neire_sw{};                     // embedment rule
    int neire_sw2{};                    // stored and printed only
    double neire_x{};                   // X of the embedment rule
    double tugite_x{};                  // X of the joint-position rule
    int kui_type[KUI_ROW_MAX]{};        // grade: 1 SKK400, 2 SKK490
    double kui_teigen1[KUI_ROW_MAX]{};  // section reduction (fraction)
    double kui_teigen2[KUI_ROW_MAX]{};  // section reduction below the joint
    int tugite_umu[KUI_ROW_MAX]{};      // 1 when the row has a joint
    int kui_type2[KUI_ROW_MAX]{};       // grade below the joint
    double kui_heri[KUI_ROW_MAX]{};     // edge distance of the pile head (m): [0] front edge of
                                        // the front row, [1] rear edge of the rear (or only) row
    int dan_sw{};                       // section-change position rule

    // Installation, bearing and soil header.
    int dasetu_sw{};                     // 1 driven, 2 inner exc. road, 3 fishing
    int syumen_sw{};                     // skin friction: 0 road-bridge standard of 1996, 1 of 2002
    int uckm_sw{};                       // construction method of driven piles
    double shiji_kobai{};                // slope of the bearing layer (degrees)
    int jiju_oshi_sw{}, jiju_hiki_sw{};  // self weight before or after corrosion
    double sen_n[KUI_ROW_MAX]{};         // driven: N at the tip
    double hei_n[KUI_ROW_MAX]{};         // driven: mean N over 4 D above the tip
    double uckm_alpha[KUI_ROW_MAX]{};    // driven: its alpha
    int nkbr_sri{};                      // inner excavation: tip treatment
    double nkbr_v1[KUI_ROW_MAX]{};       // inner excavation: first value
    double nkbr_v2[KUI_ROW_MAX]{};       // inner excavation: second value
    double shiji_dep[KUI_ROW_MAX]{};     // depth of the bearing-layer top
    int neg_f_umu[KUI_ROW_MAX]{};        // 1 when negative skin friction acts
    double alpha_n{}, alpha_e{};         // alpha of K from N and from E0
    int cs_sw{};                         // C-/S-type coefficient rule
    double cs_k{}, cs_a{}, cs_b{};       // its three values
    double qu_x{};                       // X of qu = N / X

    // Other switches.
    double lambda1{}, lambda2{};  // Goda correction factors
    int hibi_sw{};                // crack-width formula: 1 1996, 2 2002
    int enka_sw{};                // chloride check: 1 no, 2 yes
    double gcl{};                 // safety factor of the chloride concentration
    double enka_lim{};            // limit chloride concentration
    double enka_c0{};             // chloride concentration at the surface
    double enka_dk{};             // characteristic diffusion coefficient
    double enka_w{};              // crack-width influence constant

    // Limit-state factors.
    double gm_c[3]{}, gm_s[3]{};  // material factors: ultimate, service, fatigue
    double gf_jiju[LS_COL]{};     // dead weight
    double gf_hats[LS_COL]{};     // wave pressure
    double gf_jisin[LS_COL]{};    // earthquake force
    double gf_gai_n[LS_COL]{};    // other forces at wave time
    double gf_gai_e[LS_COL]{};    // other forces in earthquake
    double gb_mn[LS_COL]{};       // member factor, flexure and axial
    double gb_s[LS_COL]{};        // member factor, shear
    double gi[LS_COL]{};          // structure factor
    int gkui_sw[4]{};             // pile-head joint checks on or off
    double gkui_gb[4]{};          // their member factors
    int gf_jiju_cnt{}, gf_hats_cnt{}, gf_jisin_cnt{}, gf_gai_n_cnt{}, gf_gai_e_cnt{};
    // Design pile-head values of limit-state design per situation (0 wave
    // action, 1 earthquake) and pile row: Nmax, S, M, Nmin (p_kj_max).
    double kj_sekkei[2][KUI_ROW_MAX][4]{};
};

// Records of the calculation input (other external forces, blocks, pile
// arrangement, soil constants, curtain-plate checks) are in inp_rec.h.
