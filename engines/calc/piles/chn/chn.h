// Chang's method for the free-standing sheet-pile wall (kei_sw 2): a long
// pile with a free head in ground of a uniform lateral subgrade reaction
// coefficient, the coefficient being the mean over the depth 1/beta below the
// ground. Closed forms of Chang (1937).
//
// Units: m, kN, kN m, K in kN/m3, Young's modulus in kN/m2; the wall-top
// displacements in cm. round3 is rnd_keta(x, 3).
#pragma once

#include <array>
#include <cstdio>
#include <vector>

#include "gaibu.h"
#include "hni.h"
#include "kajyu_set.h"

// Per case and pile row; every field is a pair by corrosion state (0 before
// corrosion, 1 after it).
struct c_cne {
    double kh[2] = {};         // mean K over the depth 1/beta, kN/m3
    double beta[2] = {};       // 1/m
    double beta_inv[2] = {};   // m
    double mmax[2] = {};       // largest moment in the ground, kN m
    double lm[2] = {};         // its depth below the ground, m
    double h[2] = {};          // lever arm |M| / |H| of the case resultant, m
    double d[2] = {}, a[2] = {}, i[2] = {};  // section at the depth of mmax
    double mmax_half[2] = {};
    double dan_x[2] = {};      // depth below the top where the moment falls to mmax_half
    double y1[2] = {}, y3[2] = {}, y2[2] = {}, y[2] = {};  // cm
    double p_jiban[2] = {};    // subgrade reaction at the ground, kN/m2
    double beta_e[2] = {}, beta_i[2] = {};  // E (kN/m2) and I (m4) of the element 1/beta lies in
    double beta_b[2] = {};     // width B beta was formed with, m
    // The ground terms of the displacement (y1, y2) come from one embedded
    // section within 1/beta, beta and E I alike: its beta and I; and the
    // free length's equivalent I_e of its parts, each with its own E I (y3).
    double y_beta[2] = {}, y_i[2] = {}, y_ie[2] = {};
};

// Section forces: deflection, slope, bending moment, shear, axial force. In
// Chang's method the deflection and the slope stay 0.
struct chn_sec {
    double dlt = 0, pit = 0, mom = 0, sen = 0, jik = 0;
};

// The embedded elements of one pile, from the head down, as the pile element
// model holds them: length, K (0 above the ground), Young's modulus, second
// moment and beta (0 above the ground) per element, and the wall width.
struct chn_elm_view {
    const std::vector<double>& hh;
    const std::vector<double>& kk;
    const std::vector<double>& e;
    const std::vector<double>& ii;
    const std::vector<double>& bt;
    double haba;
};

// The mean K over the depth 1/beta and beta of one section (E e, I i) for
// the whole depth: kh rounded to 1 decimal, beta and 1/beta to 3. Returns 0
// when found, 1 when the embedded part is shorter than 1/beta.
int chn_beta_of(const chn_elm_view& m, double e, double i, double& kh, double& beta, double& beta_inv);

// One embedded section within 1/beta below the ground and the beta it gives.
struct chn_ground_sec {
    double e = 0, i = 0;
    double kh = 0, beta = 0, beta_inv = 0;
};

// The sections of the embedded part that begin within 1/beta below the
// ground (1/beta of any of them; the section at the ground first), each
// with beta formed with its own E I: where a joint or a corrosion-zone
// boundary lies there, the wall is computed with each. Returns 1 (and out
// is not whole) when the embedded part is shorter than 1/beta of one.
int chn_ground_sections(const chn_elm_view& m, std::vector<chn_ground_sec>& out);

// Beta of the section at the ground, as chn_ground_sections gives it first;
// e_used and i_used, when given, receive its E and I. 0 found, 1 not.
int chn_beta(const chn_elm_view& m, double& kh, double& beta, double& beta_inv, double* e_used = nullptr,
             double* i_used = nullptr);

// Largest moment in the ground of a free-head pile loaded by the horizontal
// force hs at the lever arm h above the ground: (hs / 2 beta) sqrt(u^2 + 1)
// exp(-atan(1/u)), u = 1 + 2 beta h, rounded to 3 decimals. This is the form
// -Mc sqrt(u^2 + 1) exp(-atan(1/u)) / (2 beta h) with Mc = -hs h, kept finite
// at h = 0.
double chn_mmax(double beta, double h, double hs);

// Its depth below the ground: atan(1 / (1 + 2 beta h)) / beta, rounded to 3.
double chn_lm(double beta, double h);

// The signed force of chn_mmax for a case of horizontal force H and moment M:
// round3(H) in size, signed so that the maximum moment takes the sign of M
// (of H when M is 0).
double chn_force(double H, double M);

// Wall-top displacement of state s: y1 at the ground and y2 the ground
// slope times h_tot, both of the pile of characteristic value r.beta[s] and
// stiffness ei_ground (kN m2) of the same embedded section; y3 of the part
// above the ground as a cantilever (c_tawami, kN, over h_tot, m) of
// stiffness ei_free (the free length's equivalent, wall_free_ei); y their
// sum, p_jiban = kh y1 / 100. p_tot (kN) acts at h_p (m) above the ground.
// Returns 1 and computes nothing when the case has no load rows (n_kaj 0),
// else 0.
int chn_henkei(c_cne& r, int s, int n_kaj, double ei_ground, double ei_free, double p_tot, double h_p,
               double h_tot, double c_tawami);

// Section forces at the depth x below the ground of a pile of characteristic
// value beta under p_tot at h_p above the ground, axial force n0.
chn_sec chn_f(double beta, double p_tot, double h_p, double n0, double x);

// The loads on the protruding part of the wall, as the wall's per-case load
// record holds them once its row depths are converted: distributed rows of
// kind sw (1 and 4 axial, 2 and 5 horizontal, 3 moment; 1 to 3 linear, 4 and
// 5 by the square-root law p = c sqrt(z - top)), their top and bottom y and
// two values p, and two sets of point loads (force per pile, height above the
// ground).
struct chn_loads {
    std::vector<int> sw;
    std::vector<double> y_top, y_bot, p_top, p_bot;
    std::vector<double> shu1_p, shu1_h, shu2_p, shu2_h;
};

// Section forces at the depth x below the top in the protruding part, under
// the head forces n0, h0, m0, with the ground lg below the top and the top
// jbu_ten below the reference level.
chn_sec chn_gauss(const chn_loads& q, double n0, double h0, double m0, double x, double lg,
                  double jbu_ten);

// Depth below the top where the moment of a finished profile (n points of
// depth x, moment mom and shear sen; the ground lg below the top) first falls
// through |t| from the ground on, refined by bisection on Chang's moment in the
// ground; 0 when the profile never crosses |t|.
double chn_step(const std::vector<double>& x, const std::vector<double>& mom,
                const std::vector<double>& sen, int n, double lg, double t, double beta,
                double p_tot, double h_p);

// The closed-form results of state s (r.beta[s] set) for a case of horizontal
// force H and moment M: the lever arm h = round3(|M| / |H|), the maximum
// moment with the sign of M and its depth. H = 0 is no lateral load: h, mmax
// and lm are 0.
void chn_moment(c_cne& r, int s, double H, double M);

// ---------------------------------------------------------------------------
// Driver, profile and the records the checks and the result file read

// The loads of a case on one pile from its sheet-pile load table: the
// pressure segments as linear rows of kind 2 (depths below the top), the
// hydrodynamic pressure as a square-root row of kind 5 from the still water
// down over its water height (depths below the reference level), the other
// external forces as the first set of point loads and the superstructure's
// inertia as the second.
chn_loads chn_loads_of(const gaibu& g, const trai_t2& t);

// What Chang's method leaves besides the shared pile records: the record of
// every case and pile row and the loads of every case.
struct chn_results {
    std::vector<std::array<::c_cne, KUI_ROW_MAX>> cne;  // [case][row]
    std::vector<chn_loads> loads;                       // per case
};

// Mean K, beta and 1/beta of an element model (kui_elm), as chn_beta.
int chk_dan_chn(const kui_elm& m, double& kh, double& beta, double& beta_inv, double* e_used = nullptr,
                double* i_used = nullptr);

// What the profile of one case and pile row reads.
struct chn_prof_in {
    const chn_loads& q;
    const kui_elm& A;       // element model after corrosion
    double n0;              // axial force at the head
    double jbu_ten;         // superstructure top below the reference level
    double beta;            // after corrosion
    double p_tot, h_p;      // total horizontal force and its height above the ground
    double mmax, lm;        // Chang's maximum moment after corrosion and its depth
    double tugite;          // joint along the pile from the head; 0 without a joint
};
struct chn_prof_out {
    double mmax_t = 0, mmax_t_x = 0;  // the larger of the head and ground moments, its depth
    double mmax = 0, lm = 0;
    double m_tugi = 0;                // moment at the joint
};

// The section-force profile every metre from the superstructure top to the
// ground (chn_gauss) and on into the ground (chn_f), with a point and a mark
// at the first point load of each set; after the n points the maximum-moment
// entry and the joint entry. Also the case cells c of jy and the element
// moments of its point block c.
int chn_sekibun(const chn_prof_in& in, kui_ms& ms, kui_jyosu& jy, int c, chn_prof_out& o);
