// Records of the report generator filled from the calculation engine's
// result files "CWALL.SIK", "CWALL2.SIK" and "p_gairyk.sik". The readers
// fill them once; every writer only reads them. The capacities are those of
// the result-file layouts: a count beyond one stops the reader.
#pragma once

#include <string>
#include <vector>

#include "Kui_nami_record.h"
#include "load_cases.h"

// Capacities of the layouts.
constexpr int SIK_ROWS = 2;        // pile rows
constexpr int SIK_TIDES = 4;       // tides
constexpr int SIK_JBU_MAX = 50;    // outline points
constexpr int SIK_LAYER_MAX = 20;  // soil layers per pile row (the engine's table)
constexpr int SIK_CASE_MAX = LOAD_CASE_MAX;  // load cases
constexpr int SIK_SEG_MAX = 64;    // pressure segments of a case
constexpr int SIK_LOAD_MAX = 256;  // lines of a load list
constexpr int SIK_BLK_MAX = 100;   // elements and division lines of a division
constexpr int SIK_FORCE_MAX = 10;  // forces of a case of the force summary
constexpr int SIK_ZONE_MAX = 10;   // corrosion zones per pile row
constexpr int SIK_GAI_MAX = 3;     // other external forces

constexpr int SIK_NM_LEN = 23;     // bytes of a case or tide name
constexpr int SIK_LBL_LEN = 15;    // bytes of a pile-row label
constexpr int SIK_ZNM_LEN = 39;    // bytes of a case name of the force summary
constexpr int SIK_FNM_LEN = 35;    // bytes of a force name
constexpr int SIK_GNM_LEN = 31;    // bytes of an other-force name

// The curtain-plate dimensions under their names, as the calculation engine
// writes them: the settings block gives the shape, the curtain-wall section
// repeats it with the pile value deducted from its weight. Heights are
// vertical, widths normal to the plate face (see the curtain types of the
// calculation engine).
struct SikCwSun {
    double c = 0, a = 0, b = 0, d = 0, e = 0;
    double kui_d = 0;   // pile value deducted from the weight section
    double n = 0;       // ratio n (type 1), haunch f (types 4 and 5)
    double haunch = 0;  // haunch g (type 5)
};

// Engine settings under the engine's names, from the settings block and the
// closing lines of the main result file (the flags the driver chooses by are
// in Report itself).
struct SikGaibu {
    int kijun_sw = 0;  // 1 port standard, 2 fishing-port standard
    double kh_chiiki = 0, kh_jiban = 0, kh_juyo = 0;
    double kh = 0;  // design seismic coefficient
    int kh_sw = 0;
    int neire_sw = 0;
    double neire_x = 0, tugite_x = 0;
    double choi_el[SIK_TIDES] = {};  // tide elevations
    int kento_sw0[SIK_TIDES] = {};   // check switch per tide
    std::string nini_nm;             // name of the arbitrary tide
    double jbu_ten = 0, jbu_kmen = 0;  // elevations of the superstructure top and bottom
    double cw_kabu = 0, mound = 0, jiban = 0, dosit_ten = 0;  // elevations
    double taiyo_y = 0, boshoku_rt = 0, boshoku_y = 0;
    int cs_sw = 0;
    int hats_sw = 0;  // wave formula: 1 Goda, 2 Kuroda/Hiroi, 3 along the wall
    int cw_type = 0;
    SikCwSun cw_sun;
    double cw_kyori = 0;
    int cw_ryomen_sw = 0;  // 1: sea and land side checked separately
    double fck_jbu = 0, fck_cw = 0;
    double tugite_teigen = 0, hen_a0 = 0, hen_a1 = 0;
    int dasetu_sw = 0, sentan_sw = 0;
    double kui_kan = 0;
    int zakutu_sw = 1;  // buckling length: 1 h + 1/beta, 0 the protrusion alone
    int kui_type[SIK_ROWS] = {}, kui_type2[SIK_ROWS] = {}, tugite_umu[SIK_ROWS] = {};
    int cut_sw = 0;
    int neg_f_umu[SIK_ROWS] = {};
    int dan_sw = 0, cw_jyu_sw = 0;
    double lambda1 = 0, lambda2 = 0;
    int sym_opt1 = 0, sym_opt2 = 0;
    int syumen_sw = 0, hibi_sw = 0, enka_sw = 0;
    double gcl = 0;
    // Chloride data of the second result file (the last side read).
    double enka_lim = 0, enka_c0 = 0, enka_dk = 0, enka_w = 0, enka_gi = 0;
};

// Superstructure outline, pile dimensions and the labels of the pile rows.
struct SikKozo {
    std::string kui_nm[SIK_ROWS], kui_nm2[SIK_ROWS], kui_kind_nm;
    int cw_umu = 0;  // 1 without a curtain plate
    int jbu_n = 0;
    double jbu_x[SIK_JBU_MAX] = {}, jbu_y[SIK_JBU_MAX] = {};
    double kui_x[SIK_ROWS] = {}, kui_umekomi[SIK_ROWS] = {}, kui_len[SIK_ROWS] = {};
    double kui_d[SIK_ROWS] = {};  // m
    double kui_t1[SIK_ROWS] = {}, kui_t2[SIK_ROWS] = {};  // mm
    double kui_tugite[SIK_ROWS] = {}, kui_kaku[SIK_ROWS] = {};
    double kui_h1[SIK_ROWS] = {}, kui_h2[SIK_ROWS] = {};  // mm
    int kui_hmuki[SIK_ROWS] = {};
    double kui_tw[SIK_ROWS] = {}, kui_tf[SIK_ROWS] = {};  // web and flange thickness of an H pile, mm
    double zgai_haba = 0;  // width the force summary refers to
    int n_ha = 0, n_frk = 0, n_dmv = 0, n_zgai = 0;
};

struct Dst {
    int n = 0;
    double el[SIK_LAYER_MAX] = {}, c0[SIK_LAYER_MAX] = {}, k[SIK_LAYER_MAX] = {};
    int layer_sw[SIK_LAYER_MAX] = {}, k_sw[SIK_LAYER_MAX] = {};
    double nval[SIK_LAYER_MAX] = {}, kh[SIK_LAYER_MAX] = {};
};

struct Ha {
    std::string nm;
    double lv = 0;
    int hats_kind = 0;  // 1 Goda, 2 standing, 3 breaking, 4 along the wall
    int kind = 0;       // 1 crest, 2 trough
    int n_tohen1 = 0, n_tohen2 = 0;
};

// Pressure segments: segment s from (y[2s], p[2s]) to (y[2s+1], p[2s+1]).
struct Hp {
    int n = 0;
    int flat[SIK_SEG_MAX] = {};
    double y[2 * SIK_SEG_MAX] = {}, p[2 * SIK_SEG_MAX] = {};
};

struct Hg {
    int kind = 0;      // 0 without a formula record
    double r[24] = {}; // slots 1 .. 23
};

struct Hgm {
    int n = 0;
    std::vector<int> sw;
    std::vector<double> v[6];  // [1] .. [5]
    double tot[3] = {};        // [1], [2]
};

struct Yat {
    std::string nm;
    double lv = 0;
    double u[6] = {};
    int crest = CREST_UP_NONE;  // how the crest stands against the bottom
    double eta = 0;     // crest above the still water level at the wall (m)
    double bottom = 0;  // elevation of the superstructure bottom
};

struct Dsa {
    std::string nm;
    double lv = 0;
    int side = 0;
    double r[15] = {};
};

struct Dp {
    Hp list[2];
};

struct Blk {
    int n = 0;
    int sign[SIK_BLK_MAX] = {}, tri[SIK_BLK_MAX] = {};
    double kh = 0;
    double base[SIK_BLK_MAX] = {}, height[SIK_BLK_MAX] = {}, gamma[SIK_BLK_MAX] = {}, w[SIK_BLK_MAX] = {};
    double x[SIK_BLK_MAX] = {}, wx[SIK_BLK_MAX] = {}, wh[SIK_BLK_MAX] = {}, y[SIK_BLK_MAX] = {};
    double zg[SIK_BLK_MAX] = {}, why[SIK_BLK_MAX] = {};
    double sum_w = 0, sum_wh = 0, sum_wx = 0, sum_why = 0;
    double nl = 0;  // division lines
    double sx[SIK_BLK_MAX] = {}, sy[SIK_BLK_MAX] = {}, ex[SIK_BLK_MAX] = {}, ey[SIK_BLK_MAX] = {};
};

struct Frk {
    std::string nm;
    double lv = 0;
    Blk blk;
};

struct Dmv {
    std::string nm;
    double lv = 0;
    double val[17] = {};
};

// The wave force on one pile row in one wave case ("kui_nami.sik"): the
// record as the calculation writes it.
using KuiNami = Kui_nami_record;

struct Zgai {
    int kind = 0;  // 0 wave pressure, 1 earthquake
    int side = 0;  // 1 or 2
    std::string nm;
    double lv = 0;
    int n = 0;
    std::string name[SIK_FORCE_MAX];
    double fv[SIK_FORCE_MAX] = {}, fx[SIK_FORCE_MAX] = {}, fh[SIK_FORCE_MAX] = {}, fy[SIK_FORCE_MAX] = {};
    double tot[4][2] = {};
};

struct Fsk {
    int n[SIK_ROWS] = {};
    double lv1[SIK_ROWS][SIK_ZONE_MAX] = {}, lv2[SIK_ROWS][SIK_ZONE_MAX] = {}, rate[SIK_ROWS][SIK_ZONE_MAX] = {};
    int zsw[SIK_ROWS][SIK_ZONE_MAX] = {};
};

// ---- second result file ----

struct KfkJk {
    double v[7][SIK_ROWS] = {};  // value i of the row's line in v[i][row]
};

struct Kfk {
    std::string nm;
    double lv = 0;
    int jisin = 0, kind = 0, kbn = 0;
    int i1[SIK_ROWS] = {}, i2[SIK_ROWS] = {};
    double r[SIK_ROWS][22] = {};
};

struct Gkt {
    int i[2][SIK_ROWS][81] = {};
    double s[2][SIK_ROWS][55] = {};
};

// The curtain plate's minimum reinforcement of a face (mm, N/mm2, kN.m/m,
// mm2/m): the larger of 0.2 % of b d and the area whose yield moment
// carries the cracking moment; `given` false for a file without it.
struct CwAsMin {
    bool given = false;
    double as_min = 0, as_p = 0, as_cr = 0, mcr = 0, fbck = 0, ftk = 0, k0b = 0, k1b = 0, lch = 0, gf = 0, ec = 0,
           zg = 0, fyk = 0, z = 0, b = 0, h = 0, d = 0;
};

struct Cwd {
    std::string nm;
    double lv = 0;
    int jisin = 0, kind = 0;
    double w = 0, l = 0, m = 0, s = 0, h = 0, d = 0;
    int dia = 0;
    double a1 = 0, pitch = 0, as = 0, p = 0, k = 0, j = 0, sc = 0, ss = 0, tau = 0, sca = 0, ssa = 0, taua = 0;
    CwAsMin as_min;
};

struct CwKg {
    std::string nm;
    double lv = 0;
    int no = 0, phase = 0, jisin = 0;
    double pw_u = 0, p2_e = 0, p1_e = 0, pw_s = 0;
    double h_cm = 0, l_cw = 0, gam = 0, kh = 0;
    double gf_u = 0, gf_e = 0, gf_s = 0;
    double p_u = 0, p_e = 0, p_s = 0;
    double md[3] = {}, vd[3] = {};
    double b_cm = 0, c_cm = 0, d1_cm = 0, d_cm = 0;
    int dia = 0;
    double phi = 0;
    int dia2 = 0;
    double pitch = 0, as = 0, pw = 0;
    double gb_m[3] = {}, gb_v[3] = {};
    // Materials (N/mm2) and their factors, [ultimate, serviceability]: the
    // bending capacity Mud is worked from the ultimate fyd and f'cd.
    double fck = 0, fcd[2] = {}, gc[2] = {};
    double fyk = 0, fyd[2] = {}, gs[2] = {};
    double mud[2] = {}, gi[3] = {}, rat_m[2] = {};
    double beta_d = 0, beta_p = 0, beta_n = 0, fvcd_u = 0, fvcd_s = 0;
    double vcd[3] = {}, rat_v[2] = {};
    double k1 = 0, k2 = 0, k3 = 0, k = 0, j = 0, sse = 0, eps = 0, w = 0, wk = 0, wlim = 0, es = 0, ec = 0, n = 0;
    double vcd7 = 0, rat_v7 = 0;
    double wl = 0, dd = 0, cd = 0;
    int ng = 0;  // 1: no bar passed every check; the record holds the last one checked
    CwAsMin as_min;
};

// Other external forces given by the user.
struct Tagai {
    int n = 0;                    // number of other external forces
    double x0 = 0, y0 = 0, gl = 0;  // reference point and ground elevation
    std::string name[SIK_GAI_MAX][2];
    double x[SIK_GAI_MAX][2] = {}, v[SIK_GAI_MAX][2] = {}, h[SIK_GAI_MAX][2] = {}, y[SIK_GAI_MAX][2] = {};
};
