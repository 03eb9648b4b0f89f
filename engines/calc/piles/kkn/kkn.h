// The sheet-pile wall on C-type ground (kei_sw 3) and S-type ground (kei_sw 4)
// by similarity with a standard pile: the standard pile's response (load 1 m
// above the ground, EI 10000 kN m2, ground coefficient 1000) is read from the
// installed tables "CGATA.MST" / "SGATA.MST" and scaled to the real pile by
// powers of the load-height, stiffness and ground-coefficient ratios.
//
// Units: m, kN, kN m; deflections in cm, slopes in radians; logarithms are
// decimal; round3 is rnd_keta(x, 3).
#pragma once

#include <cstdio>
#include <vector>

// Ground types of the tables and of kkn_kcs.
constexpr int KKN_C = 0;  // C-type ground, "CGATA.MST"
constexpr int KKN_S = 1;  // S-type ground, "SGATA.MST"

// Exponents of the similarity law X = X_s hr^n kr^2 / eir^m of one ground
// type: n of load, moment, slope and deflection (m is 1, 1, 2, 2); the depth
// of the maximum moment scales with hr alone.
struct kkn_expo {
    int n_p, n_m, n_i, n_y;
};
kkn_expo kkn_exponents(int type);

// The result record of one case and pile row. Fields [2] are pairs by state:
// 0 the head section before corrosion, 1 the weakest section after it.
struct k_nre {
    double hr = 0, log_hr = 0;
    double eir[2] = {}, log_eir[2] = {};
    double kr = 0, log_kr = 0;
    double log_sp[2] = {}, log_sm[2] = {}, log_sy[2] = {}, log_si[2] = {};
    double log_m0[2] = {}, log_l0[2] = {}, log_y0[2] = {}, log_i0[2] = {};
    double log_m[2] = {}, log_l[2] = {}, log_y[2] = {}, log_i[2] = {};
    double mmax[2] = {}, lm[2] = {}, y0[2] = {}, i0[2] = {};
    double cs_a = 0, cs_b = 0;
    double k = 0;
    double log_p0[2] = {};
    // The bracketing table rows, [state][A, B], of fields 0, 2, 3, 4 and 6.
    double tbl_p[2][2] = {}, tbl_m[2][2] = {}, tbl_l[2][2] = {}, tbl_y[2][2] = {},
           tbl_i[2][2] = {};
    // Required embedment round3(1.5 lm1): the wall must reach past the first
    // zero of the moment to develop the restraining moment below the
    // maximum.
    double neire[2] = {};
    double mmax_c[2] = {};
    double d[2] = {}, a[2] = {}, i[2] = {};
    double y1[2] = {}, y3[2] = {}, y2[2] = {}, y[2] = {};
    // The free length's equivalent second moment (m4) that y3 takes: each
    // part of the wall above the ground with its own E I (wall_free_ei).
    double i_free[2] = {};
    // The depth of the first zero of the moment below the ground, taken from
    // table field 7 as the depth of the maximum is from field 3: the table
    // rows [state][A, B], the standard pile's and the real pile's logarithm
    // and the depth (m).
    double tbl_l1[2][2] = {};
    double log_l10[2] = {}, log_l1[2] = {};
    double lm1[2] = {};
};

// What the method leaves for the checks and the result file: the record of
// every case and pile row, k_nre[case][row].
struct kkn_results {
    std::vector<std::vector<::k_nre>> k_nre;
};

// Ground coefficient from an N value: a straight line in log-log through
// (1, 520) and (100, 8400) for C-type ground, (0.5, 550) and (100, 13000) for
// S-type ground, rounded to 1 decimal; 0 for N below 0.0001.
double kkn_kcs(int type, double N);

// Log of a similarity factor: round3(a - b + 2c).
double kkn_scale(double a, double b, double c);

// round3(y_B + (x - x_B) dy / dx): linear interpolation in the log values.
// dx = 0 (both bracketing rows the same) stops the run.
double kkn_hokan(double y_B, double x, double x_B, double dy, double dx);

// Reads the table of the type and returns in p, m, l, y, i, l1 the two rows
// that bracket x in field 0 ([0] row A: field 0 >= x, [1] row B: the next
// row): fields 0, 2, 3, 4, 6 and 7.
// A missing or malformed table, or x above the first row or not above the
// last row, stops the run naming the cause. Returns 0.
int kkn_mst(int type, double x, double p[2], double m[2], double l[2], double y[2], double i[2],
            double l1[2]);

// Ratios of the load height and the ground coefficient: hr, log_hr, kr,
// log_kr of r from the height of the resultant h_p, the ground's coefficient
// k (kc in kN/m^2.5, ks in kN/m^3.5; kept in r.k) and the width B (m) of the
// pile it acts on. The loads and the stiffness are those of one pile, so the
// ground's part is one pile's as well: B k, against the standard pile's
// 1000 (kN/m^1.5 on C-type, kN/m^2.5 on S-type ground).
// A height or coefficient that gives no logarithm stops the run.
void kkn_ratio(k_nre& r, double h_p, double k, double B);

// The result of state s from its second moment r.i[s], the Young's modulus e
// and the total horizontal force p_tot per pile: the stiffness ratio, the
// scale factors, the table lookup and the real pile's moment, its depth,
// deflection and slope, the depth of the first zero of the moment and the
// required embedment 1.5 times that depth. kkn_ratio comes first.
void kkn_state(k_nre& r, int s, int type, double e, double p_tot);

// Wall-top displacement of state s: y1 the ground-level deflection, y3 the
// cantilever part above the ground from c_tawami (kN) over the height h_tot
// (m), y2 the ground-level slope times h_tot, y the magnitude of their sum
// (cm). ei in kN m2. y1 and y2 take the sign of the total horizontal force
// p_tot (the load at the ground), y3 that of c_tawami.
int kkn_henkei(k_nre& r, int s, double ei, double y0, double i0, double h_tot, double c_tawami,
               double p_tot);

// The sections of the two states from the element arrays (outer diameter d,
// wall thickness t, area a, second moment ii, length hh) of the pile before
// corrosion (B) and after it (A): state 0 the head section of B; state 1 the
// element of A with the smallest outer diameter within the length of B's
// leading elements of the head's wall thickness (a later one of equal
// diameter wins). Sets r.d, r.a, r.i.
struct kkn_elms {
    const double* d;
    const double* t;
    const double* a;
    const double* ii;
    const double* hh;
    int n;
};
void kkn_sections(k_nre& r, const kkn_elms& A, const kkn_elms& B);

// Writes the record of one case and pile row as the pile result file of the
// method holds it after the reactions: the ground coefficient, the ratios and
// ten lines per state (sections, ratios and scale factors, the standard load,
// the two table rows, the interpolated and the scaled logarithms, the
// results, the displacements, the moment and the required embedment).
void p_kuihan_knre(FILE* fp, const k_nre& r);

// Bending moment (kN m, per pile, signed as the loads) of the wall at the
// height y (m) above the ground from the statics of the cantilever above
// it: every load of the case's sheet-pile load table t that acts above y,
// the distributed pressures of its segments integrated exactly over the
// part above y, the other loads at their heights. The segments' levels are
// heights above the reference level; dosit_ten, the depth of the ground
// below it, turns them into heights above the ground. kui_kan is the width
// of one pile (the table's forces are per metre of wall).
struct trai_t2;
double kkn_wall_moment(const trai_t2& t, double y, double kui_kan, double dosit_ten);
