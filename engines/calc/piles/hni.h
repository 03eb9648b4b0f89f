// Displacement method of the pile foundation: the superstructure as a rigid
// body on one or two pile rows, each pile a beam on elastic foundation fixed
// into it. Records of the analysis, its results per load case and the
// routines of the two passes over the load cases.
#pragma once

#include <array>
#include <cstdio>
#include <functional>
#include <vector>

#include "cwdk.h"
#include "gaibu.h"
#include "get_s0m0.h"
#include "inp_rec.h"
#include "kui_elm.h"
#include "tskj.h"

// Extra profile entries after the regular points: the maximum-moment point,
// the first zero of the deflection below the ground, the deepest zero of the
// slope and the joint.
constexpr int KUI_MS_EXTRA = 4;

// Profile of one pile, head condition and load case. Entries 0 .. n - 1 are
// the regular points; n .. n + 3 the extra entries.
struct kui_ms {
    int n = 0;      // regular points
    int n_top = 0;  // whole-metre points above the ground
    std::vector<double> x, dlt, pit, mom, sen, wrk;  // wrk: not used by this method
};

// Sizes the profile arrays from the pile length (a point per whole metre,
// the ground, the tip and the extra entries).
void mlkuims(kui_ms& ms, double zentyo);

// Pile results of one load case, per pile row.
struct vhm {
    double n_tou[3]{}, s_tou[3]{}, m_tou[3]{};  // head forces N, S, M
    double hdx[3]{}, hdy[3]{}, hrot[3]{};       // frame method only
    double dan_x[3]{};                          // section-change position
    double mmax_t[3]{}, mmax_t_x[3]{};          // maximum moment, fixed head
    double mmax[3]{}, mmax_x[3]{};              // the extreme below the ground
    double mmax_half[3]{};                      // the moment of the section change
    double m_tugi[3]{};                         // moment at the joint
    kui_ms ms[3], ms_pin[3];                    // fixed-head and pinned-head profiles
};

// Member loads per pile row, the curtain-plate list and the point tables of
// the protruding parts, one of each per load case.
struct ckuikj {
    tskj kj[KUI_ROW_MAX];
};
struct ckuikjz {
    tskj kj;
};
struct ckuitwm {
    kt_twm twm[KUI_ROW_MAX];
};

// Fills the member-load list of pile row 0 and the curtain-plate list of a
// load case (the load setting, or a test's own loads).
using hni_loads = std::function<void(int f, tskj& pile, tskj& plate)>;
// Appends to the list of pile row r in case f the loads below the curtain
// plate (every row, after the plate's loads).
using hni_row_loads = std::function<void(int f, int r, tskj& pile)>;

// What the displacement method reads and what it leaves behind.
struct hni_state {
    gaibu& g;
    kt_kui& kt;
    hk_kui& hk;
    const ::hich& hich;
    const ::dosit* dosit;  // one record per pile row
    hni_loads loads;
    hni_row_loads row_loads;
    hni_state(gaibu& g_, kt_kui& kt_, hk_kui& hk_, const ::hich& h_, const ::dosit* s_)
        : g(g_), kt(kt_), hk(hk_), hich(h_), dosit(s_) {}
    // Case tables of the driver, case_cnt entries each.
    std::vector<int> ki_kind, ki_side;  // p_ki_case: 0 wave / 1 earthquake; 1 crest or seaward
    std::vector<int> case_no;           // ka_case: the case whose flexibility serves the case
    std::vector<double> V, H, M;        // ka_case: resultants, M about the group centre
    // Results.
    std::vector<::ckuikj> ckuikj;
    std::vector<::ckuikjz> ckuikjz;
    std::vector<::ckuitwm> ckuitwm;
    std::vector<::kui_kiso> kui_kiso;
    ::kui_jyosu kui_jyosu[KUI_ROW_MAX];
    std::vector<double> dx, dy, alpha;  // superstructure displacement per case
    std::vector<::vhm> vhm;
    std::vector<std::array<double, KUI_ROW_MAX>> touka_v, touka_h, touka_m;
    // Per case: the six ground values of the protruding part, row by row
    // (second pass, from the scratch file).
    std::vector<std::array<std::array<double, 6>, KUI_ROW_MAX>> gnd_r;
};

// The whole analysis: both passes, the embedment records, "kuinkr.dat",
// "katamo.dat" and "VHM_CHK.CSV". Every failure is fatal.
void cwall_hni_run(hni_state& st);


// Earthquake flag of load case f for K.
int hni_jisin_sw(const gaibu& g, int ki_kind, int f);

// Stiffness of the pile group of a case, its inverse into gun_inv; on case 0
// also "kuinkr.dat" (superstructure depth H, concrete modulus Ec).
void set_mat(const gaibu& g, int f, kui_kiso& k, double H, double Ec);

// First pass of one case: the protruding parts and a scratch record per row.
void kikuihan2(std::FILE* fp, hni_state& st, int f);
// Second pass of one case: displacement, head forces and profiles.
void kikuihan(std::FILE* fp, hni_state& st, int f);

// One record of "katamo.dat".
void p_katamo(std::FILE* fp, const double R[6], double N, double S, double M, const kt_twm& twm);
void r_katamo(std::FILE* fp, double R[6], double& N, double& S, double& M, kt_twm& twm);

// Deflection and slope of the protruding points from the ground values and
// the head forces; a point beyond 4 m is traced in "ERROR.DMV".
void chk_kuiy(const kt_twm& twm, double y_g, double t_g, double S, double M, kui_ms& ms);

// State at x along the axis: out = (y, theta, M, S, N) in the sign of the
// state vectors. t holds the state at the ground and at the element ends of
// the ground-part record G.
void tmat_sekibun(const tskj& kj, const tmat& t, double N, double S, double M, double x,
                  const kui_elm& G, double out[5]);

// Outputs of a profile.
struct kuiyms_out {
    double mmax = 0, mmax_x = 0;  // maximum moment and its position
    double m2 = 0, m2_x = 0;      // the extreme below the ground
    double m_tugi = 0;            // moment at the joint
};

// Fixed-head profile (mode 0), also filling the row's point records and
// case cells; pinned-head profile (mode 1).
void get_kuiyms_fix(const gaibu& g, int mode, const tskj& kj, const kui_elm& G, const tmat& t,
                    double N, double S, double M, kui_ms& ms, double tugite, kuiyms_out& o,
                    kui_jyosu& jy, int f);
void get_kuiyms_pin(const gaibu& g, int mode, const tskj& kj, const kui_elm& G, const tmat& t,
                    double N, double S, double M, kui_ms& ms, double tugite, kuiyms_out& o);

// The profile of either head condition; fix selects the rules of the fixed
// head and jy (fixed head only) receives the point records and cells.
void kuiyms(const gaibu& g, int mode, bool fix, const tskj& kj, const kui_elm& G, const tmat& t,
            double N, double S, double M, kui_ms& ms, double tugite, kuiyms_out& o,
            kui_jyosu* jy, int f);

// Position below which the moment stays under the target Mt.
double kikuihan_tm(const kui_elm& G, const tmat& t, const kui_ms& ms, double Mt);

// Embedment record (rule 0: X = neire_x) or joint record (rule 1: X =
// tugite_x) of one case and pile row.
void kjn_neire(std::FILE* fp, kui_env& env, int f, int kind, int row, int side, const kui_elm& A,
               const dosit& soil, const hich& h, int rule);

// Second moment, area and diameter of the element in which x lies.
void get_iad(double x, const kui_elm& r, double& I, double& A, double& D);

// "VHM_CHK.CSV": the loads and pile-head forces of every case.
void p_vhm_chk(const hni_state& st);

// Trace dumps of the analysis: "m_var_3.qqq" and "m_var_3y.qqq" after the
// first pass, "m_var_3z.qqq" after the second; a file that cannot be
// written stops the run.
void p_mvar3(const hni_state& st);
void p_mvar3y(const hni_state& st);
void p_mvar3z(const hni_state& st);
