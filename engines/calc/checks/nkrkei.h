// Pieces of the member and foundation check driver that the check drivers
// of the sheet-pile methods share: the depth 1/beta, the buckling length,
// the earthquake flag of a case, the curtain-plate weight carried by the
// front pile and the choice of the governing curtain-wall cases.
#pragma once

#include <cstdio>
#include <memory>
#include <new>

#include "cwall_state.h"
#include "eng_shell.h"
#include "gaibu.h"
#include "ka_case.h"
#include "kui_elm.h"
#include "kui_strs.h"

// Depth below the ground of the point where the sum of beta x L, from the
// pile head, first exceeds 1. found is false when the sum over the whole
// pile stays at or below 1; the depth is then the embedded length.
double nkr_beta_depth(const kui_elm& e, bool& found);

// The same with the walk that finds it: the layer where the sum passes 1
// (its top below the ground, the sum above it and its beta; 0 where the sum
// never passes 1).
kui_blen nkr_beta_walk(const kui_elm& e, bool& found);

// Effective-length factor of the rows in the plane of the load: 2 where the
// heads are free to turn (one row of the curtain type, every free-standing
// wall: a cantilever), else 1 (standards::buckling_length_factor).
double nkr_buckling_factor(const gaibu& g);

// Buckling lengths of a row in case c: the protrusion, or with zakutu_sw
// the protrusion plus 1/beta, times the factor of each axis and of the
// lateral-torsional length (common/standards). When 1/beta is not defined
// the embedded length stands in for it and a line saying so goes to trace
// (may be null).
kui_blen nkr_buckling_lengths(const gaibu& g, const kui_elm& e, int c, int row, std::FILE* trace);

// The length in the plane of the load alone (a wall's one radius).
double nkr_buckling_length(const gaibu& g, const kui_elm& e, int c, int row, std::FILE* trace);

// The part below the joint of each of the rows with a joint is checked where
// it uses more of its allowable stress: at the joint with the joint's
// reduction (s1) or at its largest moment below the joint without (below,
// an entry without area where there is none); s1 takes the one that governs.
struct p_kui_strs;
void nkr_pick_below(const gaibu& g, int rows, p_kui_strs& s1, const p_kui_strs& below);

// 1 when case c is checked with the earthquake allowables: an earthquake
// case, or a wave trough (case_kind 2 or 4) at a tide that considers uplift.
int nkr_jisin(const gaibu& g, const p_ki_case& pk, int c);

// Dry length a and submerged length b of the curtain plate above the
// section at length x from the head of the front pile in case c.
void nkr_cw_ab(const gaibu& g, double kakudo, int c, double x, double& a, double& b);

// Weight of that curtain plate (cw_wt_air a + cw_wt_wat b).
double nkr_cw_w(const gaibu& g, double kakudo, int c, double x);

// Governing curtain-wall case of one side: the case and the value (|w / f|
// in allowable-stress design, |w| in limit-state design). The first case
// wins ties; a side that no case loads keeps the starting case and 0.
struct nkr_cw_pick {
    int c = 0;
    double w = 0.0;
};

// Divisor of the plate load of case c in allowable-stress design: 1.5 for
// the cases with the earthquake allowables, else 1.
double nkr_cw_f(const gaibu& g, int c);

// Allowable-stress design. sign 0: over all cases; 1: cases with w > 0;
// -1: cases with w <= 0. none is the starting case (0 one-sided,
// CW_NO_LOAD for a face of the two-sided check).
nkr_cw_pick nkr_cw_asd(const gaibu& g, int cases, int sign, int none);

// Limit-state design: the largest |w| among the wave cases (with its case,
// 0 when none: the plate check looks up its tide) and among the other
// cases; sign as above.
void nkr_cw_lsd(const gaibu& g, int cases, int sign, nkr_cw_pick& wave, double& other);

// A cleared record of type T, or the run stops with msg.
template <class T>
std::shared_ptr<T> nkr_alloc(const char* msg) {
    try {
        T* p = new (std::nothrow) T{};
        if (p != nullptr) return std::shared_ptr<T>(p);
    } catch (const std::bad_alloc&) {
    }
    err_stop(msg);
}

// The per-case arrays of every check record, n cases (the stress records,
// negative friction, the bearing records of the pile type and, in
// allowable-stress design, the pile-head records of two rows).
void nkr_alloc_arrays(cwall_state& st, int n);

// The two cleared stress-check records of case c.
void nkr_alloc_strs(cwall_state& st, int c);

// The one cleared curtain-wall record of a wall without curtain plate.
void nkr_no_curtain_wall(cwall_state& st);

// The steps of the driver, in their order. cases: nkr_cases. The stress
// pass makes the per-case arrays of every check record, fills the stress
// records and the profile points, sets the allowable head displacement of
// each case and cuts each row's profile at its joint; trace may be null.
int nkr_cases(const cwall_state& st);
void nkr_stress_pass(cwall_state& st, int cases, std::FILE* trace);
void nkr_bearing_pass(cwall_state& st, int cases);
// Also turns the edge distances kui_heri from m into cm, once.
void nkr_pile_head(cwall_state& st, int cases);
void nkr_curtain_wall(cwall_state& st, int cases);
