// The pile element model of one pile row and load case, the pile-constants
// record of a row, the transfer-matrix record of a pile and the routines that
// build them: elements from the corrosion zones, soil layers and joint, the
// subgrade reaction K by the layer's K method with the batter factor, the
// field matrices of a beam on elastic foundation, the pile-head springs, the
// axial spring, and the load terms of partial distributed loads.
//
// Units: m, kN, K in kN/m3, Young's modulus in kN/m2, angles in degrees.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cwdk.h"
#include "gaibu.h"
#include "inp_rec.h"
#include "kui_grade.h"

// What the pile routines read besides their arguments: the settings, the two
// steel catalogues and the earthquake flag of the current load case (1 when
// the case counts as an earthquake case for K; the method driver sets it).
struct kui_env {
    const gaibu& g;
    kt_kui& kt;
    hk_kui& hk;
    int jisin_sw = 0;
};

// Chain of straight elements along the pile axis, from the pile head down.
// Every array holds n entries (the element count of the row and case).
struct kui_elm {
    int n = 0;            // number of elements
    int sentan = 0;       // tip condition: 1 free, 2 hinged, 3 fixed
    int jiban_no = 0;     // first element below the ground (record A only)
    int tugite_kei = 0;   // joint type of the row
    double tosyutu = 0;   // head to the ground surface along the axis
    double zentyo = 0;    // length below the superstructure bottom
    double kui_a = 0;     // smallest element area; the mean embedded area after set_kv
    double min_d = 0;     // smallest embedded diameter (set_kv)
    double haba = 0;      // effective width: 1.0, or the sheet-pile width
    std::vector<double> e;   // Young's modulus
    std::vector<double> d;   // outer diameter less 2c (H pile: the bending dimension)
    std::vector<double> t;   // wall thickness less c (H pile: the other dimension less 2c,
                             // the width that faces the soil)
    std::vector<double> a;   // area times the section factor
    std::vector<double> ii;  // second moment times the section factor
    std::vector<double> hh;  // length along the axis
    std::vector<double> kk;  // K with the batter factor; 0 above the ground
    std::vector<double> bt;  // beta; 0 above the ground
    // H piles only: depth, flange width, web and flange thickness, each less 2c.
    std::vector<double> h_h, h_b, h_tw, h_tf;
};

// The element that holds the section at length x from the pile head: the
// first whose running length along the axis reaches x; -1 beyond the last.
int kui_elm_at(const kui_elm& e, double x);

// Element arrays of a steel-pipe record (8 arrays) or an H-pile record (12)
// for cap elements, all zero; the head counts and lengths are set to 0.
void mlkuielm(kui_elm& r, int cap);
void mlkuielm2(kui_elm& r, int cap);

// Capacity of the per-case tables of a pile-constants record.
constexpr int KUI_PT_CASE_MAX = 50;

// One point of a pile's profile for the stress checks: the top of element u,
// and the tip after the last element.
// The buckling lengths of a pile row in a case (m) and what they are made
// of: the protrusion h and the depth 1/beta below the ground down to the
// virtual fixed point (0 where the protrusion alone is taken), found where
// the sum of beta l of the layers passes 1: the top of that layer below the
// ground, the sum above it and its beta (0 where the layers never reach 1).
// The column's length in the plane of the load, along the row and the
// lateral-torsional length of the flange each take their own factor.
// The layers the sum is made of (below the ground, beta > 0), each as it
// was summed: thickness to the mm, beta to six decimals; n is 0 when there
// are more than the table holds (the sum stands then without them).
constexpr int KUI_BLEN_LAYERS = 10;
struct kui_blen {
    double h = 0.0, depth = 0.0;
    double top = 0.0, sum = 0.0, beta = 0.0;
    double plane = 0.0, row = 0.0, ltb = 0.0;
    int n = 0;
    double l[KUI_BLEN_LAYERS] = {}, b[KUI_BLEN_LAYERS] = {};
};

struct kui_pt_rec {
    double x = 0;  // position along the axis from the head
    double N = 0;  // axial force
    double M = 0;  // moment
    double sta = 0, sca = 0, sc = 0, sb = 0, hi = 0, st = 0, ss = 0;
    double sta_t = 0;  // allowable tensile stress (sta of the compression flange)
    int m_next = 0;  // 1 when M was taken from the next point
    kui_grade grade;
    double cw_w = 0;
    // Buckling length and slenderness of the point's check in its case (the
    // pile constants keep those of the case checked last).
    double lk = 0, lr = 0;
    // ... the flange's lateral-torsional length, the protrusion and the
    // depth 1/beta of the case.
    double l_ltb = 0, bl_h = 0, bl_depth = 0;
    // The largest moment inside the element below the point, where its shear
    // passes zero (from the element's own solution), and its position; x_in
    // is negative when the shear keeps its sign along the element.
    double m_in = 0, x_in = -1;
};

// Moment and shear of a solved pile at length x from its head.
using pile_ms_at = std::function<void(double x, double& m, double& s)>;

// The largest |M| where the shear passes zero strictly between the element
// ends a < b, searched on sub-intervals short enough that no extreme of a
// beam on elastic foundation is passed over; false when there is none.
bool elm_extreme(double a, double b, const pile_ms_at& at, double& x, double& m);

// m_in and x_in of point u of a profile for the element [a, b] below it.
void elm_extreme_into(kui_pt_rec& p, double a, double b, const pile_ms_at& at);

// Point records of one load case: k = n + 1 of them.
struct kui_pt_blk {
    int k = 0;
    std::vector<kui_pt_rec> pt;
};

// Pile constants of one pile row, built on load case 0.
struct kui_jyosu {
    int n = 0;        // element count of record A
    int case_n = 0;   // superstructure load cases (set by the driver)
    int row = 0;      // pile row (set by the check driver)
    std::vector<double> dz;     // vertical element length
    std::vector<double> a;      // area of record A
    std::vector<double> z;      // section modulus of record A
    std::vector<double> r;      // radius of gyration of record A for buckling along the row (the check's axis once checked)
    std::vector<double> r_bend; // radius of gyration of record A about the axis of bending
    std::vector<double> z0;     // section modulus of record B (no corrosion)
    std::vector<double> r0;     // radius of gyration of record B for buckling along the row
    std::array<std::vector<double>, 4> chk;  // per element, filled by the stress checks
    std::vector<double> chk5;   // per element, allocated for the stress checks
    double d = 0, t1 = 0, t2 = 0, tugite = 0;  // row diameter, thicknesses, joint position
    int h_strong = 0;           // 1 for an H pile bent about its strong axis
    kui_blen bl;                // the buckling lengths of the case being checked
    kui_elm elm;                // record A of load case 0
    std::vector<kui_pt_blk> kui_pt;          // one block per load case
    std::vector<double> mmax_t, mmax_t_x;    // per case: maximum moment and its position
    std::vector<double> mmax, mmax_x;        // per case: second extreme and its position
};

// Pile foundation of one load case: the element records of every pile row
// and what the displacement method derives from them.
struct kui_kiso {
    const ::hich* hich = nullptr;
    kui_elm elm[KUI_ROW_MAX];     // record A: with corrosion
    kui_elm elm0[KUI_ROW_MAX];    // record B: no corrosion
    kui_elm elm_g[KUI_ROW_MAX];   // embedded elements only (protruding-part analysis)
    double kk[KUI_ROW_MAX][4]{};  // pile-head springs in the order K3, K4, K1, K2
    double kv[KUI_ROW_MAX]{};     // axial spring
    double kv_e[KUI_ROW_MAX]{};   // axial spring of the embedded part
    double gun_inv[9]{};          // flexibility of the pile group, row-major
};

// ---------------------------------------------------------------------------
// Element model

// Builds record A (with corrosion) and record B (without) of pile row `row`
// for load case f; side 1 reverses the inclination for the batter factor.
// On case 0 also fills the pile constants jy. Appends a block to
// "kui_elm2.csv".
void set_kui_elm(kui_env& env, int f, int row, int side, const hich& h, kui_elm& A, kui_elm& B,
                 const dosit& soil, kui_jyosu& jy);

// One element of a steel-pipe / H-pile record from its part thickness (pipe),
// corrosion c and axis ends; returns the smaller of amin and its area.
double otsk_rout(const gaibu& g, int row, int i, kui_elm& r, const hich& h, double amin,
                 double thick, double c, double top, double btm, double factor);
double htsk_rout(const gaibu& g, int row, int i, kui_elm& r, const hich& h, double amin,
                 double thick, double c, double top, double btm, double factor);

// Width of element i that faces the soil as the pile bends: the pipe's
// diameter; for an H pile the flange width when it bends about its strong
// axis, the depth when about its weak axis.
double soil_width(const gaibu& g, const kui_elm& r, int i);

// K and beta of embedded element i in soil layer j, both with the width
// that faces the soil; returns s plus the element length.
double set_k_bet(kui_env& env, int i, int j, double theta, double s, kui_elm& r,
                 const dosit& soil);

// K and beta of an element above the ground.
void kui_elm_dmy(int i, kui_elm& r);

// K of element i in layer j by the layer's K method.
double cnvnek2(kui_env& env, int i, int j, const kui_elm& r, const dosit& soil);

// K of a layer without depth averaging (width B, N, given K or E0, I, E).
double cnvnek(kui_env& env, int k_sw, double B, double N, double given, double I, double E);

// K of the N-to-K chart of Yokoyama; the stop for a K method outside the table.
double k_yokoyama(double N);
[[noreturn]] void k_sw_err(int k_sw);

// K times the batter factor of the signed inclination theta (degrees).
double set_kh(double theta, double K);

// ---------------------------------------------------------------------------
// Transfer matrices and pile-head springs

// State at a point: deflection y, slope theta, moment M, shear S.
using kui_state = std::array<double, 4>;
// Field matrix of a segment, row-major: rows and columns y, theta, M, S.
using kui_mat4 = std::array<double, 16>;

// Transfer record of one pile.
struct tmat {
    int n = 0;
    int sentan = 0;
    double tosyutu = 0;
    double zentyo = 0;
    std::vector<kui_mat4> trnsf;   // one field matrix per segment from the head
    std::vector<kui_state> vmat;   // the head state and the end of every segment
};

// Field matrix of a segment of length l with beta and EI; beta exactly 0 gives
// the free beam.
void set_tmat(double beta, double l, double EI, kui_mat4& m);

// Copies the head fields of the record and builds one field matrix per element.
void make_trnsf(const kui_elm& r, tmat& t);

// out = field matrix (beta, l, EI) x in.
void tmat_x_v3(double beta, double l, double EI, const kui_state& in, kui_state& out);

// Product of the field matrices with the tip condition. Mode 0: out holds the
// springs (-c0, c1, c2, -c3). Mode 1: out holds (c0, c1, c2, c3) and vmat the
// state at the head (moment m, shear h) and at the end of every segment.
void set_vmat(int mode, double m, double h, tmat& t, double out[4]);

// Pile-head springs of every pile row of the case (stored K3, K4, K1, K2).
void set_k124(kui_kiso& k);

// Axial spring of every pile row of the case.
void set_kv(const gaibu& g, kui_kiso& k);

// ---------------------------------------------------------------------------
// Load terms of a partial distributed load on an element of length a + b + c
// (kinds 1 to 5); the end forces that hold the loaded element.
void zitnrbun(int sw, double a, double b, double c, double p1, double p2, double& r1,
              double& r2, double& m1, double& m2);
