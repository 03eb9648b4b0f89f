// Pressure records of one load case: the load list (trapezoid segments with
// their forces, lever arms and moments) and the formula records that keep the
// intermediate values of each wave formula, the hydrodynamic pressure and the
// uplift. The result writers print them field by field in the order below.
#pragma once

#include <array>
#include <memory>
#include <vector>

// One (upper, lower) or (first, second) pair of a segment.
using kj_pair = std::array<double, 2>;

// Load list of one case. Levels are heights above the superstructure bottom,
// positive upward; pressures kN/m2, forces kN/m, moments kN.m/m.
// The five arrays share one capacity (set by mlkajyu); the pair at index n of
// `frc` and `mom` holds the totals in its first value.
struct kajyu {
    int sw = 0;               // always 0 for the pressure lists
    int n = 0;                // number of segments
    std::vector<kj_pair> lev; // (upper level, lower level)
    std::vector<kj_pair> prs; // (pressure at the upper level, at the lower level)
    std::vector<kj_pair> frc; // (force of the upper triangle, of the lower triangle)
    std::vector<kj_pair> arm; // (centroid height of the upper triangle, of the lower)
    std::vector<kj_pair> mom; // (force x arm for each triangle)
    double sum[6] = {};       // total force, 0, total moment, 0, 0, 0 (load summary)
};

// Goda record of a crest (kind 1) or trough (kind 2) case.
struct aid {
    int kind = 0;
    double L = 0;      // wave length (crest only)
    double H = 0;      // wave height as input (trough: rounded)
    double Hmax = 0;   // design maximum wave height
    double eta = 0;    // crest: eta*, top of the pressure above the still water; trough: trough depth
    double p1 = 0;     // pressure at the still water level (crest)
    double p2 = 0;     // pressure at depth h (crest)
    double p3 = 0;     // crest: pressure at depth h'; trough: the suction pn
    double h = 0;      // water depth to the lower end of the pressure range
    double hb = 0;     // water depth at the breaking-depth point
    double hd = 0;     // h': water depth over the mound crest
    double d = 0;      // the same value as hd
    double beta = 0;   // incident angle (degrees)
    double a1 = 0;     // alpha1
    double a2 = 0;     // alpha2, the smaller candidate
    double a2a = 0;    // first candidate of alpha2
    double a2b = 0;    // second candidate of alpha2
    double a3 = 0;     // alpha3
};

// Standing-wave record: crest (kind 1), standing trough (2), breaking trough (4).
struct gyo_nami {
    int kind = 0;
    double H = 0;
    double L = 0;
    double pu = 0;     // crest: uniform band pressure; trough: 0
    double p1 = 0;     // crest: pressure at the still water; trough: p1' at the trough level
    double p2 = 0;     // crest: pressure at depth h; trough: p2' at depth h
    double d0 = 0;     // crest: rise of the mean level; trough: e (trough level H - e below)
    double cw_d = 0;   // depth of the curtain-plate bottom below the still water level
    double h = 0;      // water depth to the lower end of the pressure range
};

// Breaking-wave crest record.
struct sih {
    double eta_c = 0;  // 1.25 H, top of the pressure above the still water
    double p = 0;      // uniform breaking-wave pressure
    double h = 0;
    double H = 0;
    double beta = 0;   // degrees
};

// Record of the wave along the wall.
struct soi {
    double H = 0;
    double H75 = 0;    // 0.75 H: crest above the still water
    double H25 = 0;    // 0.25 H: knee below the still water
    double h = 0;
    double p = 0;      // w0 H
};

// Hydrodynamic record of an earthquake case (fields 1 to 15 in this order).
struct dsiat {
    int kind = 0;      // 2 when a resultant is carried, else 0
    double kh = 0;
    double choi = 0;   // tide depth (rounded)
    double P = 0;      // resultant
    double y = 0;      // water height on which the resultant acts
    double y_p = 0;    // water height used in the formula of P
    double Hw = 0;     // water depth of the formula
    double f8 = 0;     // not written
    double ya = 0;     // height of the line of action
    double M = 0;      // P x ya
    double e = 0;      // offset added to the height
    double q = 0;      // pressure coefficient: q sqrt(s) on one face
    double wl = 0;     // height of the water surface above the superstructure bottom
    double cw_d = 0;   // depth of the curtain-plate bottom below the water surface
    double p_cw = 0;   // pressure at the curtain-plate bottom, both faces
};

// Uplift record of a tide.
struct yat {
    double H = 0;
    double pu = 0;
    double B = 0;
    double U = 0;
    double a = 0;
    double M = 0;
};

// Per-case records: the driver owns one pointer per case; a routine allocates
// the record of its case and stores it here. Records live until the run ends.
using kajyu_p = std::unique_ptr<kajyu>;
using aid_p = std::unique_ptr<aid>;
using gyo_nami_p = std::unique_ptr<gyo_nami>;
using sih_p = std::unique_ptr<sih>;
using soi_p = std::unique_ptr<soi>;
using dsiat_p = std::unique_ptr<dsiat>;
using yat_p = std::unique_ptr<yat>;

// Attaches the five arrays of `capacity` zero pairs (room for the segments
// and the totals) and clears the head.
void mlkajyu(kajyu& k, int capacity);

// Integration of a segment list into triangle forces, arms and moments.
// flag 1 rounds every force, arm and moment to 3 decimals. Returns n.
int sum_hats(int flag, int n, const kj_pair* lev, const kj_pair* prs, kj_pair* frc,
             kj_pair* arm, kj_pair* mom, double* tot_m, double* tot_f);
// The same with every lever arm raised by `offset` (sum_hats is this with
// no offset).
int sum_hats_o(int flag, int n, const kj_pair* lev, const kj_pair* prs, kj_pair* frc,
               kj_pair* arm, kj_pair* mom, double offset, double* tot_m, double* tot_f);

// ---------------------------------------------------------------------------
// Pressure routines of one load case c. Each allocates the case's formula
// record and load list into the per-case arrays and sets hats_max[c] where its
// formula says so. Members: base for calculation methods 0 and 1 (moments
// about the superstructure bottom), _f for methods 2 to 4 (the wall down to
// the curtain-plate bottom, arms from the top of the first soil layer), _fu
// for methods 2 to 4 with the case's lower user list appended. `tohen` holds
// the user lists per case: [c][0] upper, [c][1] lower (levels as elevations).
struct gaibu;
using kj_user = const kajyu (*)[2];

// Goda crest and trough.
void set_hats(gaibu& g, int c, aid_p aids[], kajyu_p kaj[]);
void set_hats_f(gaibu& g, int c, aid_p aids[], kajyu_p kaj[]);
void set_hats_fu(gaibu& g, int c, aid_p aids[], kajyu_p kaj[], kj_user tohen);
void set_thats(gaibu& g, int c, aid_p aids[], kajyu_p kaj[]);
void set_thats_f(gaibu& g, int c, aid_p aids[], kajyu_p kaj[]);
void set_thats_fu(gaibu& g, int c, aid_p aids[], kajyu_p kaj[], kj_user tohen);

// Standing-wave crest (Sainflou) and breaking-wave crest.
void set_khats(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[]);
void set_khats_f(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[]);
void set_khats_fu(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[], kj_user tohen);
void set_sihats(gaibu& g, int c, sih_p recs[], kajyu_p kaj[]);
void set_sihats_f(gaibu& g, int c, sih_p recs[], kajyu_p kaj[]);
void set_sihats_fu(gaibu& g, int c, sih_p recs[], kajyu_p kaj[], kj_user tohen);

// Trough of the standing or breaking wave (also for the wave along the wall).
void sg_thats(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[]);
void sg_thats_f(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[]);
void sg_thats_fu(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[], kj_user tohen);

// Crest of the wave along the wall.
void set_shats(gaibu& g, int c, soi_p recs[], kajyu_p kaj[]);
void set_shats_f(gaibu& g, int c, soi_p recs[], kajyu_p kaj[]);
void set_shats_fu(gaibu& g, int c, soi_p recs[], kajyu_p kaj[], kj_user tohen);

// Hydrodynamic pressure of an earthquake case; `side` (0 sea, 1 harbour) is
// not read: both cases get the same values.
void set_dsiat(gaibu& g, int c, dsiat_p& rec, kajyu_p kaj[]);
void set_dsiat_u(gaibu& g, int c, dsiat_p& rec, kajyu_p kaj[], kj_user tohen);
void set_dsiat_f(gaibu& g, int c, dsiat_p& rec, kajyu_p kaj[], int side);
void set_dsiat_fu(gaibu& g, int c, dsiat_p& rec, kajyu_p kaj[], kj_user tohen, int side);

// Cases whose pressure the user gives wholly.
void set_uhats(gaibu& g, int c, kajyu_p kaj[], kj_user tohen);
void set_uhats_f(gaibu& g, int c, kajyu_p kaj[], kj_user tohen);
