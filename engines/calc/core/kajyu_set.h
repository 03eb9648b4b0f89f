// Loads of the superstructure cases and their summary per case: the records
// the load setting makes (pressure records, weights, buoyancy, uplift), the
// equilibrium tables, the loads on the pile foundation and the sheet-pile
// load tables of the free-standing wall.
#pragma once

#include <memory>
#include <vector>

#include "cwdk.h"
#include "gaibu.h"
#include "inp_rec.h"
#include "jijyu.h"
#include "kajyu.h"

// Entries of every per-case pointer table of a run (superstructure and pile
// cases together).
constexpr int CASE_TBL = 100;

constexpr int TRAI_ROW_MAX = 20;   // rows of an equilibrium table
constexpr int TRAI_NM_LEN = 20;    // bytes of a row name, NUL included
constexpr int TRAI_SEG_MAX = 20;   // pressure segments of a sheet-pile load table
constexpr int TRAI_LOAD_MAX = 40;  // concentrated loads of a sheet-pile load table
constexpr int TRAI_EXT = 3;        // further columns, never written by the builders

// Row kinds of the equilibrium tables.
constexpr int ROW_WEIGHT = 1;
constexpr int ROW_BUOYANCY = 2;
constexpr int ROW_UPLIFT = 3;
constexpr int ROW_OTHER = 4;
constexpr int ROW_PRESSURE = 5;
constexpr int ROW_HYDRO = 6;
constexpr int ROW_INERTIA = 7;

// Segment kinds of a sheet-pile load table.
constexpr int SEG_LIST = 2;   // a segment copied from a load list
constexpr int SEG_HYDRO = 5;  // the hydrodynamic parameters

// A load_code at or above this marks a table whose first segment holds the
// hydrodynamic parameters.
constexpr int LOAD_CODE_HYDRO = 100;

using jijyu_p = std::unique_ptr<jijyu>;
using bnkt_p = std::unique_ptr<bnkt>;

// Loads of the superstructure cases, made by kajyu_set; every record lives
// until the run ends. Per-case tables are indexed by the load case.
struct kajyu_rec {
    aid_p aid[CASE_TBL];
    gyo_nami_p gyo_nami[CASE_TBL];
    sih_p sih[CASE_TBL];
    soi_p soi[CASE_TBL];
    dsiat_p dsiat[2];              // earthquake cases: 0 sea side, 1 harbour side
    ::an_jy an_jy{};               // stability groups
    jijyu c_jijyu;                 // self weight of the superstructure
    bnkt j_bnkt;                   // its division lines
    ::brk_name fbrk_name{};        // blocks of the submerged part (last tide built)
    std::vector<poi> fpxy;         // their rings
    yat_p yat[TIDE_CNT];           // uplift per tide; null where none
    kajyu_p kajyu[CASE_TBL];       // load list per case
    jijyu_p frk[TIDE_CNT];         // submerged part per tide; null where none
    bnkt_p f_bnkt[TIDE_CNT];       // its division lines
};

// Equilibrium table of one case.
struct trai_t {
    int n = 0;     // rows
    int kind = 0;  // kind of the last row added (set_trai_t only)
    char name[TRAI_ROW_MAX][TRAI_NM_LEN]{};
    double V[TRAI_ROW_MAX]{};   // vertical force, positive downward
    double H[TRAI_ROW_MAX]{};   // horizontal force, positive towards the harbour
    double MV[TRAI_ROW_MAX]{};  // moment of the vertical force
    double MH[TRAI_ROW_MAX]{};  // moment of the horizontal force
    double sV = 0, sH = 0, sMV = 0, sMH = 0;
    double ext[TRAI_EXT][TRAI_ROW_MAX]{};
    double s_ext[TRAI_EXT]{};
};

// Loads on the pile foundation of one case: each sum per metre ([0]) and
// multiplied by the pile spacing ([1]).
struct kui_f {
    double kui_kan = 0;
    double V[2]{}, H[2]{}, MV[2]{}, MH[2]{};
    double ext[TRAI_EXT][2]{};
};

// Load table of one case of the free-standing wall for the sheet-pile
// analyses: the rows, the pressure segments and the concentrated loads.
struct trai_t2 {
    int n = 0;  // rows
    double kui_kan = 0;
    double sum_V[2]{}, sum_H[2]{}, sum_MV[2]{}, sum_MH[2]{};  // per metre, x kui_kan
    double sum_ext[TRAI_EXT][2]{};
    int kind[TRAI_ROW_MAX]{};
    double V[TRAI_ROW_MAX]{}, H[TRAI_ROW_MAX]{}, MV[TRAI_ROW_MAX]{}, MH[TRAI_ROW_MAX]{};
    double sV = 0, sH = 0, sMV = 0, sMH = 0;
    double ext[TRAI_EXT][TRAI_ROW_MAX]{};
    double s_ext[TRAI_EXT]{};
    int load_code = 0;  // 0 no load; LOAD_CODE_HYDRO or more: hydrodynamic first

    // Pressure segments.
    int nseg = 0;
    int segkind[TRAI_SEG_MAX + 1]{};
    kj_pair lev[TRAI_SEG_MAX]{};  // (upper, lower) level above the first soil layer's top
    kj_pair prs[TRAI_SEG_MAX]{};  // pressures x kui_kan
    kj_pair frc[TRAI_SEG_MAX]{};  // triangle forces per metre
    kj_pair arm[TRAI_SEG_MAX]{};  // triangle lever arms
    kj_pair mom[TRAI_SEG_MAX]{};  // triangle moments x kui_kan

    // Hydrodynamic data of the case.
    double hyd_k[2]{};     // 2 x coefficient x kui_kan, negative on the harbour side
    double hyd_choi = 0;   // tide depth
    double hyd_cw_kabu = 0;
    double hyd_p_cw = 0;   // pressure at the curtain-plate bottom

    // Filled by dsiat_kui.
    int hydro_flag = 0;
    int gai_n = 0;  // other-force loads
    double gai_P[TRAI_ROW_MAX]{};  // force x kui_kan
    double gai_y[TRAI_ROW_MAX]{};  // height
    double wall_h = 0;             // L: superstructure top above the first soil layer's top
    int ld_n = 0;                  // concentrated loads
    int ld_kind[TRAI_LOAD_MAX]{};
    double ld_P[TRAI_LOAD_MAX]{};
    double ld_y[TRAI_LOAD_MAX]{};
    double ld_r[TRAI_LOAD_MAX]{};
    double ld_c[TRAI_LOAD_MAX]{};
    double ld_m[TRAI_LOAD_MAX]{};
    double res_y = 0;  // height of the resultant
    double res_P = 0;  // kui_kan x sum of the forces
    double res_m = 0;  // kui_kan x sum of the coefficient products

    // Inertia of the superstructure.
    int in_n = 0;
    double in_P = 0;  // force x kui_kan, negative on the harbour side
    double in_y = 0;  // its height
};

using trai_t_p = std::unique_ptr<trai_t>;
using kui_f_p = std::unique_ptr<kui_f>;
using trai_t2_p = std::unique_ptr<trai_t2>;

// Builds the loads of every superstructure case: one pressure routine per
// case, the earthquake pair, the stability groups, the self weight, the
// buoyancy and uplift per tide, the case count and the curtain-plate weight.
// hk is the H-section catalogue (for the curtain plate of H-section piles).
void kajyu_set(gaibu& g, inp_rec& r, hk_kui& hk, kajyu_rec& k);

// Equilibrium tables and pile-foundation loads of cases 0 .. case_cnt - 1
// (the tables must be allocated). dsiat is the sea-side hydrodynamic record.
void set_trai_t(const gaibu& g, const zhy& xy, const jijyu& c_jijyu, const jijyu_p frk[],
                const yat_p yat[], const gairyk& gairyk, kajyu_p kajyu[], const dsiat* dsiat,
                trai_t_p trai[], kui_f_p kf[]);

// The same for the free-standing wall analysed by methods 2 to 4, with the
// pair of hydrodynamic records (sea side, harbour side); also allocates and
// fills the sheet-pile load tables t2 and completes each with dsiat_kui.
void set_trai_t2(const gaibu& g, const zhy& xy, const jijyu& c_jijyu, const jijyu_p frk[],
                 const yat_p yat[], const gairyk& gairyk, kajyu_p kajyu[], const dsiat_p dsiat[2],
                 trai_t_p trai[], kui_f_p kf[], trai_t2_p t2[]);

// Concentrated horizontal loads of one sheet-pile load table with their
// cantilever coefficients. Returns 1 (table untouched) when load_code is 0.
int dsiat_kui(const gaibu& g, trai_t2& t);

// Simpson grid of the hydrodynamic pressure over the water height y (m):
// returns the even interval count N (about one per millimetre), with the
// step h = y / N and the decimals d to which the abscissae are rounded.
int dsiat_grid(double y, double& h, int& d);

// Cantilever coefficient of a unit load at relative height r: the top
// deflection of a cantilever of length L fixed at its foot, in L^3 / EI.
inline double kui_coef(double r) { return (3.0 - r) * r * r / 6.0; }
