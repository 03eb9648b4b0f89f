// Shared pieces of the pressure routines: record allocation with the
// routine's fatal message, segment lists, user segments, integration and the
// guards against formulas that would divide by zero.
#pragma once

#include <string>

#include <memory>
#include <new>
#include <vector>

#include "Design_standards.h"
#include "cwdk.h"
#include "gaibu.h"
#include "kajyu.h"

// Depth of the still water level of case c.
inline double case_tide(const gaibu& g, int c) { return g.choi[g.case_choi[c]]; }

// A fresh zero record in the case's slot; an allocation failure stops the run
// with the routine's own message.
template <class T>
T& hats_new(std::unique_ptr<T>& slot, const char* msg) {
    slot.reset(new (std::nothrow) T{});
    if (!slot) err_stop(msg);
    return *slot;
}

// One trapezoid segment: levels (heights above the superstructure bottom) and
// the pressures at them.
struct hats_seg {
    double y1, y2, p1, p2;
};
using hats_segs = std::vector<hats_seg>;

// Segment arrays for `cap` segments (mlkajyu), then the segments.
void kj_fill(kajyu& k, int cap, const hats_segs& segs);
// Appends the segments of a user list: its levels are elevations, turned into
// heights above the superstructure bottom; pressures are taken unchanged.
void kj_add_user(const gaibu& g, kajyu& k, const kajyu& user);
// Integration with rounding: about the superstructure bottom, or with every
// arm raised by `offset`. A list without arrays keeps its zero totals.
void kj_sum(kajyu& k);
void kj_sum_o(kajyu& k, double offset);
// Clips the list to the face it loads, from the level `top` down to
// `bottom`: a segment reaching past either end is cut there with the
// pressure of its own straight line, and a segment lying wholly beyond the
// face is dropped. So is a segment whose upper level lies below its lower
// one: a break of the diagram beyond the face put it out of order, and its
// neighbour already carries the diagram over that part of the face. No
// segment of negative height remains. Returns the pressure at the lower end
// of the list (or `keep` when no segment remains).
double kj_clip(hats_segs& segs, double top, double bottom, double keep);
// The superstructure face of methods 0 and 1: from its top down to its bottom.
hats_segs kj_face(const gaibu& g, hats_segs segs);

// r3 of the straight line through (x1, y1) and (x2, y2) at x.
double hats_line(double x1, double y1, double x2, double y2, double x);

// Stops the run when v is not above 0: a wave height, depth or length that a
// formula divides by. The message names load case c (tide and kind), the
// quantity (`what`, in m) and the screen and fields to mend.
void hats_need(const gaibu& g, int c, const char* what, double v);
// "<tide name> 波の山" and so on: load case c in the user's words.
std::string hats_case_name(const gaibu& g, int c);

// Goda crest values shared by the three members.
struct goda_c {
    double s, Hmax, eta, p1, p2;
};
goda_c goda_aid(gaibu& g, int c, aid& a);
// Upper end of the loaded face (level and pressure in y1, p1): the crest when
// it stays below the superstructure top, else the top.
hats_seg goda_upper(const gaibu& g, const goda_c& v);
// The lower line (p1 at the still water, p2 at the lower end of the pressure
// range) at depth x, rounded.
double goda_lower(const gaibu& g, const goda_c& v, double x);
// Segments of the superstructure face (methods 0 and 1), setting hats_max.
hats_segs set_hats_face(gaibu& g, int c, const goda_c& v);

// Goda trough values.
struct goda_t {
    double s, eta, pn;
};
goda_t goda_taid(gaibu& g, int c, aid& a, const char* routine);
hats_segs set_thats_face(const gaibu& g, const goda_t& v);
// Still water above the superstructure top but not above its bottom.
[[noreturn]] void goda_wl_stop(const gaibu& g, double s);

// Standing-wave crest values (Sainflou) shared by the set_khats members.
struct sainflou {
    double s, H, d0, h, pu, p1, p2;
    double cl_top, cl_half, cl_bot;  // crest line at the top, at H/2, at the bottom
};
sainflou khats_rec(gaibu& g, int c, gyo_nami& r, const char* routine);
// The lower line (p1 at the still water, p2 at depth h) at depth x below the
// still water level, rounded.
double khats_lower(const sainflou& v, double x);
hats_segs set_khats_face(gaibu& g, int c, const sainflou& v);

// Breaking-wave crest: the uniform pressure and its top, shared by set_sihats.
struct breaking_c {
    double s, eta_c, p;
};
breaking_c sihats_rec(gaibu& g, int c, sih& r);
hats_segs set_sihats_face(const gaibu& g, const breaking_c& v);

// Trough of the standing or breaking wave, shared by sg_thats.
struct trough_sg {
    double s, gap, h, p1, p2, cw_d;  // gap: depth of the trough level below the still water
};
trough_sg sg_rec(gaibu& g, int c, gyo_nami& r, const char* routine);
// The line below the trough level at depth x below the still water, rounded.
double sg_lower(const trough_sg& v, double x);
hats_segs sg_thats_face(gaibu& g, int c, const trough_sg& v);

// Crest of the wave along the wall, shared by set_shats.
struct along_c {
    double t, H, p, zc, zk, zt;  // tide depth, height, pressure, crest, knee and top levels
};
along_c shats_rec(gaibu& g, int c, soi& r, const char* routine);
// Pressure of the diagram at level z between the crest and the knee.
double shats_p(const along_c& v, double z);
// The greatest pressure of the diagram on the curtain plate, from the
// superstructure bottom down to the plate bottom.
double shats_plate(const gaibu& g, const along_c& v);
// Segments of the superstructure face (methods 0 and 1); sets hats_max to
// the plate's greatest pressure.
hats_segs set_shats_face(gaibu& g, int c, const along_c& v);

// Common start of the set_dsiat members: a fresh record with kh, the water
// depth Hw of the formula, q and the pressure at the curtain-plate bottom
// (all 0 when kh is 0). Returns the tide depth.
double dsiat_rec(gaibu& g, int c, dsiat_p& rec, double lower, const char* routine);
// The resultant (7/6) kh w0 sqrt(y^3 Hw) of the Westergaard pressure over a
// water height y.
double dsiat_P(const gaibu& g, double y, double Hw);
// The resultant over the superstructure face (set_dsiat, set_dsiat_u).
void dsiat_face(gaibu& g, dsiat& d, double t);
// The case's empty load list head.
kajyu& dsiat_list(kajyu_p kaj[], int c);

// hats_max[c] := the largest magnitude among the pressures of a user list.
void uhats_max(gaibu& g, int c, const kajyu& low);
