// Allowable-stress check of the steel pile sections and the soil-layer
// table along the pile that the bearing checks start from.
//
// Stresses in kN/m2, forces kN and kN.m, lengths m. The check driver fills
// the section forces and properties; set_strs and set_strs2 add the
// allowable stresses, the stresses and the ratio.
#pragma once

#include <span>

#include "gaibu.h"
#include "inp_rec.h"
#include "kui_elm.h"

// Lateral-torsional buckling of an H section bent about its strong axis:
// the compression flange of width b is unrestrained over the buckling
// length l (a pile in water has nothing that holds it). b 0 marks a
// section the rule does not reach (a pipe, or bending about the weak axis).
struct kui_ltb {
    double b = 0.0;      // compression flange width (m)
    double aw_ac = 0.0;  // web area over the area of one flange
    double l = 0.0;      // the flange's length between the points that hold it sideways (m)
};


// Check sections of one load case, one entry per pile row: the section above
// the joint at the largest moment there (the whole pile without a joint) in
// `p_kui_strs`, the section below the joint in `p_kui_strsr` (same layout):
// the joint with its reduction, or the largest moment below it where that
// uses more of the allowable stress.
struct p_kui_strs {
    int n = 0;                   // entries (pile rows)
    int kui[KUI_ROW_MAX]{};      // pile row of the entry: 0 front, 1 rear
    double N[KUI_ROW_MAX]{};     // axial force, curtain-plate weight included
    double M[KUI_ROW_MAX]{};     // bending moment (absolute value)
    double lk[KUI_ROW_MAX]{};    // buckling length
    double r[KUI_ROW_MAX]{};     // radius of gyration, 3 decimals
    double lr[KUI_ROW_MAX]{};    // slenderness l/r, 3 decimals
    double sta[KUI_ROW_MAX]{};   // allowable bending stress (of the compression flange)
    double sta_t[KUI_ROW_MAX]{}; // allowable tensile stress (no buckling)
    double sca[KUI_ROW_MAX]{};   // allowable axial compressive stress
    double A[KUI_ROW_MAX]{};     // section area (m2)
    double Z[KUI_ROW_MAX]{};     // section modulus 2 I / D (m3)
    double sc[KUI_ROW_MAX]{};    // axial stress N / A
    double sb[KUI_ROW_MAX]{};    // bending stress M / Z
    double hi[KUI_ROW_MAX]{};    // combined ratio sc / sca + sb / sta
    double st[KUI_ROW_MAX]{};    // |sc - sb|, tension side
    double ss[KUI_ROW_MAX]{};    // sc + sb, compression side
    kui_grade grade[KUI_ROW_MAX]{};  // constants of the allowable axial compressive stress
    double cw_w[KUI_ROW_MAX]{};  // curtain-plate weight included in N
    double x[KUI_ROW_MAX]{};     // position of the section, length from the pile head (m)
    int at_joint[KUI_ROW_MAX]{}; // 1 when the section is the joint, checked with its reduction
    // The corroded section checked (m): a pipe's diameter and wall; an H
    // pile's depth, flange width, web and flange thickness. 0 when unknown.
    double dim[KUI_ROW_MAX][4]{};
    kui_ltb ltb[KUI_ROW_MAX]{};  // compression flange of an H pile bent about its strong axis
    // The buckling lengths of the row and the radii of gyration (m, 3
    // decimals) about the axis of bending (in the plane of the load) and
    // about the other (along the row); lk, r and lr are those of the axis
    // that governs. 0 radii: the section has one radius, r.
    kui_blen bl[KUI_ROW_MAX]{};
    double r_plane[KUI_ROW_MAX]{}, r_row[KUI_ROW_MAX]{};
};

// The share of the allowable stress a check uses: the combined ratio of a
// compressed pile (N >= 0); of a pulled one the larger of its tension side
// over the allowable tensile stress and its compression side over the
// allowable bending stress (which differ where the flange of an H pile
// buckles laterally or a thin wall locally; for a stocky pipe the tension
// side governs). kui_strs_use ranks the check sections of a pile by it. (The
// l/b limit of lateral-torsional buckling and the width-thickness limits of
// local buckling are checks of their own and do not rank the sections.)
double kui_strs_use(const p_kui_strs& rec, int p);
double kui_pt_use(const kui_pt_rec& q);
struct kui_use_of {
    double N, hi, st, sta_t, ss, sta;
};
double kui_use(const kui_use_of& s);
// The ratio a result file keeps for a check section: the combined ratio of
// a compressed pile; of a pulled one (N < 0), whose combined formula is of
// no use (its axial term negative, the sum below 0 where the pile fails in
// tension), the ratio of the side that governs, its use `use`.
constexpr double kui_stored_ratio(double N, double hi, double use) { return N < 0.0 ? use : hi; }

// Per-element arrays of kui_jyosu::chk that the check driver fills: the
// buckling length l and the slenderness l/r of the axis that governs ...
constexpr int KUI_CHK_LK = 0;
constexpr int KUI_CHK_LR = 1;
// ... the lateral-torsional length of the compression flange and the
// radius of gyration of the axis that governs l/r (KUI_R_DECIMALS).
constexpr int KUI_CHK_LTB = 2;
constexpr int KUI_CHK_R = 3;

// Decimals (in m) of the radius of gyration that l/r is worked from: 0.01 cm,
// as the stress pages print r, so that the printed L / r gives the printed
// l/r. A radius to the millimetre moved l/r by up to 0.3 % (18.665 cm taken
// as 18.7 gave 77.701 for 77.846, and a larger allowable stress).
constexpr int KUI_R_DECIMALS = 4;

// Ratio of a stressed section whose allowable stress is 0 (a joint that
// keeps 0 % of it): fails every check, and stays a printable number.
constexpr double KUI_HI_NO_ALLOW = 9999.0;

// Fills the allowable stresses, stresses and ratio of every entry of rec.
// eq 1 raises the allowables by half (earthquake); joint 1 keeps only
// tugite_teigen percent of them. grades is the per-row grade array. A
// section without area or section modulus under a force stops the run with
// the pile row named.
void set_strs(const gaibu& g, int eq, p_kui_strs& rec, const int grades[], int joint);
// The same for entry i alone, with the grade of its section: the other
// entries keep what their own checks found.
void set_strs_entry(const gaibu& g, int eq, p_kui_strs& rec, int grade, int joint, int i);

// The same for point u of the point block of case c of a pile row; A, Z and
// l/r come from the row's element u.
void set_strs2(int eq, kui_jyosu& jy, int grade, int c, int u);

// Layer table of a bearing record: the soil layers of pile row `row` as
// lengths along the inclined pile from `start` (head to ground surface along
// the axis) down to the pile tip. Per layer: length, N of a sandy layer,
// strength of a cohesive layer and the layer kind; count the layers used.
// Nothing is written past the shortest of the four arrays; a pile whose tip
// lies below what they can hold stops the run with the row named.
void set_kuiso(const gaibu& g, int row, const hich& h, double start, const dosit& soil,
               std::span<double> len, std::span<double> sn, std::span<double> cn,
               std::span<int> kind, int& count);

// The embedment of pile row `row`'s tip along the pile into the bearing
// layers its soil ends with (the reader stands every pile on them), from the
// tip elevation and the top of the first of them, by the rule the check list
// and the report take it by (standards::open_pipe_tip_embedment); 0 when the
// soil ends with no bearing layer or the tip stands above it.
double kuiso_embed(const gaibu& g, int row, const hich& h, const dosit& soil);
