// Common helpers of the calculation engine: rounding, powers, interpolation,
// the dense and banded solvers, the member stiffness matrix, plane geometry,
// the allocation helpers and the section and soil helpers.
//
// Every routine is a free function on doubles and plain arrays and keeps no
// state between calls. Scalar results are returned through references.
#pragma once

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "eng_shell.h"

// ---------------------------------------------------------------------------
// Rounding and powers

// The integer part of x, truncated toward zero.
int to_int(double x);

// x rounded to n decimals (negative n rounds to tens, hundreds, ...). A value
// within 0.0001 of a half, in units of the last kept digit, is a tie and goes
// away from zero (2.5 -> 3, -2.5 -> -3), as printed numbers round; a guard
// of one unit in the fifteenth significant digit lets a value stored just
// below a decimal half (2.675) count as that half.
double rnd_keta(double x, int n);
// The two roundings most results take: to 1 and to 3 decimals.
inline double r1(double x) { return rnd_keta(x, 1); }
inline double r3(double x) { return rnd_keta(x, 3); }
// A soil layer's thickness and its beta as the spring-constant and
// embedment tables print them (to the millimetre, beta to six decimals):
// the sums of beta l that decide 1/beta and the embedment are worked from
// these, so that each printed sum is the arithmetic of its printed rows.
inline double layer_as_printed(double l) { return rnd_keta(l, 3); }
inline double beta_as_printed(double beta) { return rnd_keta(beta, 6); }

// x to the integer power n (n may be negative or zero; x^0 is 1).
double pow_i(double x, int n);

// y on the straight line through (x1, y1) and (x2, y2) at abscissa x (also
// outside the interval). Coinciding abscissae stop the run. Returns 0.
int hokan1(double x1, double y1, double x2, double y2, double x, double& y);

// ---------------------------------------------------------------------------
// Solvers and the member stiffness matrix

// Inverts the n x n matrix a (row by row, element (i, j) at i*n + j) in place
// by Gauss-Jordan elimination with row scaling and complete pivoting; w (n
// doubles), ir and ic (n ints each) are work vectors. Returns 0, or 1 when a
// pivot falls below 10^-k or a row is all zero (a is then partly transformed).
int dlinv(int n, double* a, double* w, int* ir, int* ic, int k);

// Solves the band system of order n (lower bandwidth ml, upper mu; row i holds
// ml + mu + 1 slots, element (i, j) at i*(ml + mu + 1) + (j - i + ml)) for m
// right-hand sides stored one after another in b, by Gaussian elimination
// after row scaling, without pivoting. a is destroyed; b receives the
// solutions. Returns 0, or -1 when a pivot falls below 10^-k or a row is all
// zero.
int dlneq5(int n, int m, double* a, double* b, int ml, int mu, int k);

// 0 and the storage position of element (i, j) when it lies inside the band;
// 1 (idx untouched) when outside. n is not used.
int bnd_idx(int n, int ml, int mu, int i, int j, int& idx);

// Zeroes the n*(ml + mu + 1) band slots of a and the n*m values of b.
void bnd_clr(int n, int m, int ml, int mu, double* a, double* b);

// Local stiffness of a plane frame member (36 doubles row by row, degrees of
// freedom: axial, transverse, rotation at the first end, then at the second).
// A negative or zero length stops the run.
void bstfnmat(double E, double A, double I, double l, double* k);

// Zeroes n bytes from p (nothing for n <= 0); n above 65000 stops the run.
void clr_mem(void* p, int n);

// ---------------------------------------------------------------------------
// Plane geometry (angles in radians)

// Length and direction angle (0 <= ang < 2 pi) of the segment from point 1 to
// point 2; both 0 for a segment with |dx| + |dy| < 0.00004.
void get_len_ang(double x1, double y1, double x2, double y2, double& len, double& ang);

// Crossing point of the line through (x1, y1) at angle t1 and the line through
// (x2, y2) at angle t2. Parallel lines stop the run. Returns 0.
int crs_line(double x1, double y1, double t1, double x2, double y2, double t2, double& x,
             double& y);

// The point (x, y) turned by t about the origin, then moved by (x0, y0).
void rot_pt(double x0, double y0, double x, double y, double t, double& X, double& Y);

// Coordinates of the point (x, y) in a frame with origin (x0, y0) turned by t.
void inv_rot_pt(double x0, double y0, double t, double x, double y, double& X, double& Y);

// ---------------------------------------------------------------------------
// Allocation helpers
//
// Variable-length arrays of the engine's records are std::vectors sized from
// the input counts. Each record's owner writes its typed allocator (mal_poi,
// mal_zhy, mlkajyu, mal_tskj, mlkacase, mlkuielm, mlkuielm2, mltstbel) with
// mal_array and the allocator's own failure text below, for example
//   void mal_poi(poi& r, int count) { mal_array(r.p_int, count, mal_text::mal_poi); r.n = 0; }
// A failed allocation stops the run with the text; there is no partial result.

// Sizes v to count value-initialised (zero) elements. A negative count, a
// count beyond what a vector can hold, or a failed allocation stops the run
// with fail_text.
template <class T>
void mal_array(std::vector<T>& v, long long count, const char* fail_text) {
    if (count < 0) err_stop(fail_text);
    try {
        v.assign(static_cast<std::size_t>(count), T{});
    } catch (const std::bad_alloc&) {
        err_stop(fail_text);
    } catch (const std::length_error&) {
        err_stop(fail_text);
    }
}

// The fatal texts of the allocators, byte for byte.
namespace mal_text {
inline constexpr char mal_poi[] = "p_int のエリアを確保できません";
inline constexpr char mal_zhy[] = "p_dbl のエリアを確保できません";
inline constexpr char mlkajyu[] = "p_dbl のエリアを確保できません";
inline constexpr char mal_tskj_sw[] = "突出部の荷重用のエリア(sw)を確保できません";
inline constexpr char mal_tskj_x[] = "突出部の荷重用のエリア(x)を確保できません";
inline constexpr char mal_tskj_q[] = "突出部の荷重用のエリア(q)を確保できません";
inline constexpr char mlkacase_dbl[] = "p_dbl のエリアを確保できません";
inline constexpr char mlkacase_int[] = "p_int のエリアを確保できません";
inline constexpr char mlkacase_vhm[] = "vhm のエリアを確保できません";
inline constexpr char mlkttwm_poi[] = "kt_twmのエリア(poi)を確保できません";
inline constexpr char mlkttwm_x[] = "kt_twmのエリア(x)を確保できません";
inline constexpr char mlkttwm_hen[] = "kt_twmのエリア(hen)を確保できません";
inline constexpr char mlkuielm[] = "p_dblのエリアを確保できません";
inline constexpr char mltstbel[] = "tstb_elmのエリアを確保できません";
}  // namespace mal_text

// Entries of each array of a protruding-part load list for n loads: n + 5,
// or 0 when n <= 0 (mal_tskj then attaches nothing).
int mal_tskj_size(int n);

// m = a + (whole part of x) + 1 for a sub-element table of a elements over a
// protrusion of length x; each of its four arrays holds m + 1 entries and
// mltstbel returns m. A length that gives no whole part in int range stops the
// run with the allocator's text.
int mltstbel_size(int a, double x);

// Point table of the protruding part of a pile (one per case and pile row).
struct kt_twm {
    int n = 0;                // number of sub-elements
    int n_poi = 0;            // number of profile points
    std::vector<int> poi;     // per point, its node
    std::vector<double> x;    // per point, height above the ground along the axis, m
    std::vector<double> hen;  // the three solutions, one block after the other
};

// Attaches poi (n ints), x (n + 2 doubles) and hen (3 (n + 2) doubles) to the
// table; the counts of the head stay as they were.
void mlkttwm(kt_twm& r, int n);

// Releases the arrays of a two-array record: the second, then the first.
template <class A, class B>
void free_kaj2(std::vector<A>& first, std::vector<B>& second) {
    std::vector<B>().swap(second);
    std::vector<A>().swap(first);
}

// ---------------------------------------------------------------------------
// Section properties and soil helpers
//
// The settings these read from gaibu are passed by the caller, e.g.
// lim_n(i, N, g.kijun_sw, g.dasetu_sw); depths are metres below ref_el.

// Full-precision pi of the engine (gaibu.pai as set by the driver).
inline constexpr double PAI = 3.141592653589793;

// Area and second moment of a steel pipe of outer diameter d and wall t.
void set_I(double d, double t, double& A, double& I);

// Area and second moment of an H-section (height H, flange width B, web tw,
// flange tf) about the strong axis (axis 0) or the weak axis (axis non-zero).
void set_I_h(double H, double B, double tw, double tf, int axis, double& A, double& I);

// Nominal area (cm2) of the deformed bar D<size>: 0 and the area, or -1 for a
// size not in the table (area untouched).
int get_tekkin(int size, double& area);

// A soil value a + b (z + el0_dep) from a law linear in depth z.
double get_nz(double a, double b, double z, double el0_dep);

// The N value from the cohesion c: qu_x 0.001 x 2c. qu_x below 0.001 stops.
double c_to_n(double c, double qu_x);

// Limits N[i] in place for the bearing capacity: 0.5 .. 4 for inner
// excavation by the fishing-port rules (kijun_sw not 1, dasetu_sw 3), else at
// most 100.
void lim_n(int i, double* N, int kijun_sw, int dasetu_sw);

// The tide depth of load case c: depth := choi[case_choi[c]]; 2 when the tide
// lies below the superstructure bottom (depth > 0.0001), else 1.
int get_choi(int c, double& depth, const double* choi, const int* case_choi);

// Depth below ref_el of the elevation x (two names of one conversion).
double cnv_depth(double x, double ref_el);
double cnv_depth2(double x, double ref_el);

// ---------------------------------------------------------------------------
// Steel catalogues (a library of their own, which the input check list links
// without the calculation)
#include "steel_catalogues.h"

// Slot sizes of the ground-table line reader.
constexpr int MST_FIELD_LEN = 11;  // 10 characters and the NUL
constexpr int MST_TEXT_LEN = 65;   // 64 bytes and the NUL

// Reads one line of a ground table and splits it at commas outside double
// quotes into n_fields field slots; quoted texts go to n_texts text slots and
// are no field. Characters beyond a slot, or beyond the slots given, are
// dropped. Returns -1 at the end of the file (a last line without a line feed
// counts as the end), 1 for a "#" comment line (both leave the slots as they
// were), else 0; a field the line does not have keeps its old contents.
int get_mst_line(FILE* fp, char (*fields)[MST_FIELD_LEN], int n_fields,
                 char (*texts)[MST_TEXT_LEN], int n_texts);

// Young's modulus of concrete (kN/m2) from its design strength (N/mm2): the
// one table of the engine, linear between its rows and held beyond the ends.
double get_ec(double fck);
