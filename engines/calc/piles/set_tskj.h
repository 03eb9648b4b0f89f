// Member loads of the front pile and the curtain plate for one load case:
// the pressure profile of the case's formula record as plate segments
// (depths, pressures) and as line loads along the inclined pile axis, with
// the curtain-plate weight and the earthquake loads.
#pragma once

#include "gaibu.h"
#include "inp_rec.h"
#include "kajyu.h"
#include "tskj.h"

#include <vector>

struct kui_nami;

// What every builder needs besides its record: the settings, the pile's
// inclination and the two lists of the case being filled.
struct tskj_ctx {
    gaibu& g;
    double theta;  // inclination of the front pile (degrees)
    tskj& pile;    // line loads per pile along the axis
    tskj& plate;   // plate segments in depth
};

// Adds a plate segment of a formula's profile (counted) and hands it to the
// pile: transverse, and axial when the pile is inclined. cnt counts the pile
// loads. A segment that the pile takes is first cut to the plate (depth 0 to
// cw_kabu); what lies off the plate, or has its ends out of order, is left out.
void tskj_seg(tskj_ctx& x, double z1, double z2, double p1, double p2, int& cnt, bool to_pile = true);
// The same for a segment taken as it is given (the user's own loads).
void tskj_given(tskj_ctx& x, double z1, double z2, double p1, double p2, int& cnt, bool to_pile = true);
// The plate list's uncounted entry after the curtain-plate bottom.
void tskj_after(tskj_ctx& x, double z1, double z2, double p1, double p2);
// Allocates both lists for segs plate segments and clears the plate count.
void tskj_begin(tskj_ctx& x, int segs);
// Appends one load to a list, making room when the list is full.
void tskj_put(tskj& t, int i, int sw, double x1, double x2, double q1, double q2);

void set_tskj_goda(tskj_ctx& x, const aid& a, int c, int& cnt);
void set_tskj_goda_t(tskj_ctx& x, const aid& a, int c, int& cnt);
void set_tskj_kuroda(tskj_ctx& x, const gyo_nami& r, int c, int& cnt);
void set_tskj_saiha(tskj_ctx& x, const sih& r, int c, int& cnt);
void set_tskj_tani(tskj_ctx& x, const gyo_nami& r, int c, int& cnt);
void set_tskj_soi(tskj_ctx& x, const soi& r, int c, int& cnt);
void set_tskj_user(tskj_ctx& x, const kajyu& u, int c, int& cnt);
// Earthquake loads: the hydrodynamic pressure by the square-root law and the
// plate's inertia force; seaward signs unless harbour is set.
void set_tskj_jisin(tskj_ctx& x, const dsiat& d, bool harbour, int& cnt);

// Appends to the list of pile row `row` in case c the loads below the
// curtain plate: the pile wave force of the wave case, or the part of the
// user's loads below the plate bottom (over the row's facing width).
void set_tskj_nami(const gaibu& g, const inp_rec& r, const std::vector<kui_nami>& nami, int c, int row,
                   tskj& pile);

// Appends the curtain-plate weight at the tide of case c.
void set_jcw(const gaibu& g, double theta, tskj& pile, int c, int& cnt);

// Raises hats_max[c] to the largest magnitude of the plate list from the
// superstructure bottom down to the plate bottom, when the list holds more:
// a value already there keeps its sign, a new one takes the side the diagram
// acts on (a crest positive, a trough negative). Returns 1 when hats_max[c]
// already held a value, 0 when it was still 0.
int max_tskj(gaibu& g, int c, const tskj& plate);

// The per-case records the builders read.
struct tskj_recs {
    const aid_p* aids = nullptr;
    const gyo_nami_p* gyo = nullptr;
    const sih_p* sihs = nullptr;
    const soi_p* sois = nullptr;
    const dsiat* ds = nullptr;
    kj_user tohen = nullptr;
};

// Fills the pile list of the front pile and the plate list of load case c.
void set_tskj(gaibu& g, const hich& h, const tskj_recs& recs, int c, tskj& pile, tskj& plate);
