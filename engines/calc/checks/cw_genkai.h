// Limit-state checks of the pile-footing joint and of the curtain plate:
// the joint record `gkui_t`, the curtain-plate record `cw_kg`, the fatigue
// result block `cw_hirou2`, the curtain-plate wave routines, the checks and
// the writers of their result-file blocks.
//
// The routines keep no state of their own: the settings, the pile
// arrangement and the three check blocks are passed by reference. The check
// driver owns the records and calls these routines.
#pragma once

#include "cw_as_min.h"

#include <cstddef>
#include <cstdio>
#include <string>

#include "Design_standards.h"
#include "gaibu.h"
#include "inp_rec.h"

// ---------------------------------------------------------------------------
// The footing edge of the horizontal punching (gkui_t::yoko).
constexpr int GKUI_NO_EDGE = 0, GKUI_FRONT_EDGE = 1, GKUI_REAR_EDGE = 2;

// Pile-footing joint by limit state. Lengths m, forces kN and kN.m, strengths
// kN/m2 unless marked; index [0] push-in, [1] pull-out.
struct gkui_t {
    int gsw[4]{};       // punching, axial force, pile-head moment, horizontal punching
    int gsw_hiki{};     // punching under the pull-out force
    double ggb[4]{};    // member factors of the four checks
    double ggb_hiki{};  // member factor of the pull-out punching
    double ggi[4]{};    // structure factor of the situation
    double ggi_hiki{};
    double ggc{};       // material factor of concrete
    int yoko{};         // the footing edge of the horizontal punching (GKUI_*_EDGE)
    double fck{};       // N/mm2
    double fcd{};       // N/mm2
    double fpcd{};      // punching shear strength
    double u{};         // perimeter of the loaded area
    double u2{};        // bond perimeter of an H-section
    double dk{};        // outer diameter
    double bk{};        // flange width (H-section)
    double hk{};        // depth (H-section)
    double bd[2]{};
    double bp[2]{};
    double br[2]{};
    double up[2]{};     // perimeter of the critical section
    double dd[2]{};     // effective depth
    double vpcd[2]{};   // punching shear capacity
    double pw[2]{};     // reinforcement ratio
    double fbo1{};
    double fbo2{};
    int lsw{};          // H-section: 1 when the second length governs
    double ln{};        // embedment needed for the axial force
    double fcd2{};
    double lm{};        // embedment needed for the pile-head moment
    double tauh{};      // horizontal punching shear stress
    double ah{};        // distance to that edge; 0 when none
    double leh{};       // embedment of the pile in the footing
    double hip[2]{};    // punching ratios
    double nd{};        // design axial force
    double sd{};        // design shear
    double md{};        // design moment
    double vd[2]{};     // design punching forces
    double taua{};      // horizontal punching shear strength
};

// One situation (0 wave action, 1 earthquake) and pile row of the joint
// check, with the design pile-head forces N1, N2 (axial), S and M; S is the
// footing's force on the pile, positive seaward. The horizontal punching is
// checked with |S| at the row's footing edge: the front row at the front
// edge (g.kui_heri[0]), the rear row at the rear edge (g.kui_heri[1]), the
// one row of a one-row structure at the nearer of the two. The edge
// distances are in cm, as the check driver has turned them.
void kei_gkui_t(const gaibu& g, int situation, int row, double N1, double N2, double S, double M,
                const hich& h, gkui_t& rec);

// ---------------------------------------------------------------------------
// Curtain plate by limit state. Columns [w, e, s]: ultimate under waves,
// ultimate in earthquake, serviceability; [u, s]: ultimate, serviceability.
constexpr int CW_KG_NM_LEN = 24;

// Increase of the crack width by the shrinkage and creep of the concrete,
// the strain the Standard Specifications for Concrete Structures (JSCE,
// serviceability: crack width) take in general: 150 x 10^-6. It adds to the
// steel strain sigma_se / Es in the crack width and in the chloride check.
constexpr double CW_EPS_CSD = standards::EPS_CSD;

struct cw_kg {
    char tide_nm[CW_KG_NM_LEN]{};
    double tide_el{};
    int tide_idx{};
    int kind{};         // case_kind - 1
    int eq_sw{};        // 1 when the earthquake load is at least 0.0001
    double w_load{};    // plate load of the wave cases (kN/m2)
    double e_load{};    // plate load of the earthquake cases
    double inertia{};   // plate inertia force
    double s_load{};    // serviceability load
    double h{};         // plate thickness (cm)
    double l{};         // overhang (m)
    double w_air{};     // plate unit weight
    double kh{};        // seismic coefficient
    double gf[3]{};     // load factors: wave, seismic, serviceability
    double pd[3]{};     // design loads
    double md[3]{};     // design moments
    double sd[3]{};     // design shears
    double b{};         // strip width (cm)
    double c{};         // cover (cm)
    double d1{};        // rebar centroid depth d' (cm)
    double d{};         // effective depth (cm)
    int bar{};          // bar size
    double dia{};       // bar diameter (mm)
    int n_bar{};        // bars per metre
    double pitch{};     // mm
    double as{};        // steel area (cm2)
    double p{};         // steel ratio
    double gb_m[3]{};   // member factors, flexure
    double gb_v[3]{};   // member factors, shear
    double fck{}, fyk{};
    double fcd[2]{};
    double fyd[2]{};
    double gc[2]{};
    double gs[2]{};
    double mud[2]{};
    double gi[3]{};
    double m_ratio[2]{};
    double beta_d{}, beta_p{}, beta_n{};
    double fvcd[2]{};
    double vcd[2]{};
    double vcd_s{};
    double v_ratio[2]{};
    double k1{}, k2{}, k3{};
    double k{}, j{};
    double sig_se{};
    double eps_csd{};   // shrinkage and creep term of the crack width, CW_EPS_CSD
    double w{};         // crack width (cm)
    double w_coef{};    // 0.0035
    double wa{};        // allowable crack width (cm)
    double es{};        // kN/mm2
    double ec{};        // kN/mm2
    double n{};
    double vcd7{};      // 0.7 Vcd of the serviceability column
    double v7_ratio{};
    double wl{};        // w/l of the chloride check
    double dd{};        // design diffusion coefficient
    double cd{};        // chloride concentration at the rebar
    int ng{};           // 1 when no bar of the list passes every check
    cw_as_min as_min{}; // minimum reinforcement (mm, mm2/m; as_min 0: no face in tension)
};

// The fatigue life the record holds for a wave that no count of waves can
// break: a zero stress range (the plate carries no varying load) or a range
// so small that its life exceeds any double. Such a wave adds no damage.
// The report prints it as an unlimited life.
constexpr double NF_UNLIMITED = 1.7976931348623157e308;  // the largest double

// Fatigue result block, second image of "CW_HIROU.SIK" (5760 bytes). Index
// [i][j]: wave i, phase j (0 crest, 1 trough) unless marked.
struct cw_hirou2_rec {
    double m[HIROU_MAX][2]{};       // design moment
    double s[HIROU_MAX][2]{};       // design shear
    double l{};
    double as{};
    double as2{};                   // As' (= As)
    double d{};
    double d1{};                    // d'
    double b{};
    double p{};
    double p2{};                    // p'
    double n{};
    double k{};
    double sig_c[HIROU_MAX][2]{};
    double sig_cf[HIROU_MAX][2]{};  // 0.75 sigma_c
    double sig_s1[HIROU_MAX][2]{};  // crest-tension bars (negative in tension)
    double sig_s2[HIROU_MAX][2]{};  // trough-tension bars
    double sc_max[2]{};             // per phase
    double ss_max[2]{};             // per bar layer
    int sc_idx[2]{};
    int ss_idx[2]{};
    double sc_chk[HIROU_MAX][2]{};
    double ss_rng[HIROU_MAX][2]{};  // [i][layer]
    double gc_f{};
    double fck{};
    double fcd_f{};
    double k1{};                    // 0.85
    double kk{};                    // K = 10
    double sig_cp{};                // permanent concrete stress, 0
    double nc[HIROU_MAX][2]{};
    int nc_sw[HIROU_MAX][2]{};
    double eqc[HIROU_MAX][2]{};
    double eqc_sum[2]{};
    double frd[2]{};
    double c_ratio[2]{};
    double gs_f{};
    double fuk{};
    double fud{};
    double dia{};
    double alpha{};
    double k0{};                    // 1.0
    double ks{};                    // 0.12
    double sig_sp{};                // permanent steel stress, 0
    double ns[HIROU_MAX][2]{};
    int ns_sw[HIROU_MAX][2]{};
    double eqs[HIROU_MAX][2]{};
    double eqs_sum[2]{};
    double fsrd[2]{};
    double s_ratio[2]{};
    double gi_f{};
    double gb_f{};
    double fvcd_f{};
    double beta_d{};
    double beta_p{};
    double beta_n{};
    double vcd_f{};
    double gbs_f{};
    double s_abs[HIROU_MAX][2]{};
    double s_max[2]{};
    int s_idx[2]{};
    double v_p{};                   // permanent shear, 0
    double nv[HIROU_MAX][2]{};
    int nv_sw[HIROU_MAX][2]{};
    double eqv[HIROU_MAX][2]{};
    double eqv_sum[2]{};
    double vrd[2]{};
    double v_ratio[2]{};
};
static_assert(sizeof(cw_hirou2_rec) == 5760, "second image of CW_HIROU.SIK");
static_assert(offsetof(cw_hirou2_rec, sig_c) == 720);
static_assert(offsetof(cw_hirou2_rec, sc_max) == 2000);
static_assert(offsetof(cw_hirou2_rec, sc_idx) == 2032);
static_assert(offsetof(cw_hirou2_rec, gc_f) == 2688);
static_assert(offsetof(cw_hirou2_rec, nc_sw) == 3056);
static_assert(offsetof(cw_hirou2_rec, gs_f) == 3584);
static_assert(offsetof(cw_hirou2_rec, ns_sw) == 3968);
static_assert(offsetof(cw_hirou2_rec, gi_f) == 4496);
static_assert(offsetof(cw_hirou2_rec, s_idx) == 4896);
static_assert(offsetof(cw_hirou2_rec, nv_sw) == 5232);
static_assert(offsetof(cw_hirou2_rec, v_ratio) == 5744);

// The three blocks of the curtain-plate checks, engine-wide for one run: the
// reader fills the input parts of the first two, the wave routines and the
// checks the rest. The fatigue result block is not cleared between faces.
struct cw_blocks {
    cw_siyou_rec& siyou;
    cw_hirou_rec& hirou;
    cw_hirou2_rec& hirou2;
};

// Checks one face (0, or 1 when both faces are checked) with the wave and
// the earthquake plate loads chosen by the driver and the case whose tide and
// kind are recorded; writes "CW_SIYOU.SIK", "CW_HIROU.SIK", "CW_HIROU.CSV"
// (with the face index when cw_ryomen_sw is 1).
void cw_genkai(const gaibu& g, cw_blocks& blk, cw_kg& rec, double w_load, double e_load, int c,
               int face);

// Empty tide name, every other field 0.
void ini_cw_kg(cw_kg& rec);

// One check each on the bar set in the record: 1 fails (NG), 0 passes.
int cw_mu(cw_kg& rec);
int cw_vc(cw_kg& rec);

// The concrete standard's limits on the shear capacity of a member without
// shear reinforcement: the size and steel-ratio coefficients beta_d and
// beta_p at most 1.5, the design shear strength f_vcd at most 0.72 N/mm2.
// Without them a thin plate would be credited with more shear capacity than
// the standard allows.
constexpr double CW_BETA_MAX = 1.5;
constexpr double CW_FVCD_MAX = 0.72;
// f_vcd = 0.2 f'cd^(1/3), rounded to 3 decimals, then limited (N/mm2).
double cw_fvcd(double fcd);
int cw_hibi(const gaibu& g, cw_kg& rec);
int cw_vc7(cw_kg& rec);
int cw_enka(const gaibu& g, cw_kg& rec);

// Young's modulus of concrete (kN/mm2) from f'ck (N/mm2).
double cw_ec(double fck);

// erf(x) by Simpson's rule.
double erf_n(double x);

// The fatigue checks of steps after the bar search, with the bar kept.
void cw_hirou_kei(const gaibu& g, cw_blocks& blk, const cw_kg& rec);
void cw_hirou_chk(const gaibu& g, const cw_hirou_rec& f, cw_hirou2_rec& f2, const cw_kg& rec);

// The fixed-layout images: every field at its offset, little-endian, the
// text and the padding zero-filled.
std::string cw_siyou_image(const cw_siyou_rec& s);
std::string cw_hirou_image(const cw_hirou_rec& f, const cw_hirou2_rec& f2);

// ---------------------------------------------------------------------------
// Curtain-plate wave forces

constexpr int CW_SEG_MAX = 5;  // segments of one pressure distribution

// Pressure distribution: segment k from el[k][0] (top) to el[k][1] (bottom)
// with pressures pr[k][0] and pr[k][1].
struct cw_dist {
    int n = 0;
    double el[CW_SEG_MAX][2]{};
    double pr[CW_SEG_MAX][2]{};
};

// Splits the distribution at elevation e (see the routine). Returns 0.
int cw_hats_bun(double (*el)[2], double (*pr)[2], int& n, double e);

// Largest pressure of the distribution on the curtain plate, between el_cw
// (plate bottom) and el_jbu (superstructure bottom).
double cw_plate_max(cw_dist dist, double el_jbu, double el_cw);

void cw_nami_hirou(const gaibu& g, cw_hirou_rec& f);
void cw_nami_siyou(const gaibu& g, cw_siyou_rec& s);
void cw_hats_goda(const gaibu& g, cw_hirou_rec& f, int i);
void cw_hats_hiroi(const gaibu& g, cw_hirou_rec& f, int i);
void cw_hats_goda_s(const gaibu& g, cw_siyou_rec& s, int t);
void cw_hats_hiroi_s(const gaibu& g, cw_siyou_rec& s, int t);

// ---------------------------------------------------------------------------
// Blocks of "cwall2.sik"

// "$gkui_t.h ..." and twelve lines per situation and pile row; recs holds
// entry 2 x situation + row.
void p_gkui_t(std::FILE* fp, const gkui_t* const recs[4], int kui_hon);

// "$cwdk_g.h ..." and the block of face 0, then of face 1 when cw_ryomen_sw
// is not 0. Line 20 only when enka_sw is 2.
void p_cwdk_g(std::FILE* fp, const gaibu& g, const cw_kg* const recs[2]);
