// Wave force on the piles: the piles stand in the orbital flow of the
// incident wave from the plate bottom (the still water level where nothing
// hangs that low, without a plate) down to the sea bed. Morison's equation
// with the kinematics of linear (small-amplitude) wave theory, taken at the
// moment of the wave that loads the plate. Linear theory gives the flow up
// to the still water level only; the crest above it is not counted.
#pragma once

#include <vector>

#include "Design_standards.h"
#include "gaibu.h"
#include "inp_rec.h"
#include "Kui_nami_record.h"

// Coefficients of Morison's equation as the port standards give them: a
// circular cylinder, and a square prism with a face against the flow for
// the H-section (the rectangle of its facing width round the flanges).
constexpr double MORISON_CD_PIPE = 1.0;
constexpr double MORISON_CM_PIPE = 2.0;
constexpr double MORISON_CD_RECT = 2.0;
constexpr double MORISON_CM_RECT = 2.19;
// Longest piece of the distributed drag as a linear member load: the drag
// grows with cosh^2 over the depth, a chord of 0.5 m stays within 0.05 %
// above it.
constexpr double MORISON_PIECE = 0.5;

// The phases, the sources of the piles' load and the tops of the loaded
// part (NAMI_CREST, NAMI_SRC_*, NAMI_TOP_*) are the codes of the result
// record, kept with it.

// The pile wave force of one pile row in one wave case.
struct kui_nami {
    int on = 0;        // 1 when the drag acts on the row
    int src = NAMI_SRC_FORMULA;  // what the piles take (NAMI_SRC_*)
    int top_kind = NAMI_TOP_PLATE;  // where the loaded part begins (NAMI_TOP_*)
    int kase = 0;      // wave case
    int row = 0;       // pile row
    int phase = 0;     // NAMI_CREST or NAMI_TROUGH
    int h_sec = 0;     // 1 H-section (rectangular coefficients)
    double H = 0;      // design wave height (Hmax, or HD)
    double T = 0;      // period (s)
    double L = 0;      // wave length (m)
    double h = 0;      // water depth at the site (m)
    double ht = 0;     // depth of the still water level below the pile head
    double k = 0;      // wave number 2 pi / L (1/m)
    double omega = 0;  // angular frequency 2 pi / T (1/s)
    double rho = 0;    // density of sea water w0 / g (t/m3)
    double cd = 0, cm = 0;
    double b = 0;      // facing width of the pile (m)
    double z1 = 0;     // top of the loaded part (depth)
    double z2 = 0;     // bottom: the row's ground surface (depth)
    double u1 = 0, u2 = 0;  // orbital velocity at z1 and z2 (m/s)
    double f1 = 0, f2 = 0;  // drag per metre of depth at z1 and z2 (kN/m)
    double F = 0;      // drag per pile (kN), the side of the plate's load
    double zf = 0;     // depth of the resultant
};

// Phase of wave case w as the plate's load takes it; side >= 0 is the side
// of a pile load case of limit-state design (Goda: 0 crest, else trough).
int nami_phase(const gaibu& g, int w, int side = -1);

// Whether wave case w takes its pressure from the user's list.
bool nami_user(const inp_rec& r, int w);
// Whether the user's list of case w loads anything below the plate bottom
// (the superstructure bottom without a plate): those rows load the piles.
bool nami_user_below(const gaibu& g, const inp_rec& r, int w);

// Whether record n is printed: the drag acts, or the case says why not.
bool nami_shown(const kui_nami& n);

// Horizontal orbital velocity (m/s) at s metres above the sea bed, of
// amplitude under the crest or trough.
double nami_u(const kui_nami& n, double s);
// Drag per metre of depth (kN/m) at depth z, in size.
double nami_drag(const kui_nami& n, double z);

// The pile wave force of every wave case and pile row, nami_cnt x rows
// records (entry c * KUI_ROW_MAX + row). Only the curtain type under the
// displacement and frame methods takes it, with or without a plate; a case
// given by the user's list keeps the user's loads where they reach below the
// plate bottom, else takes the drag of its tide's wave.
void kei_kui_nami(const gaibu& g, const inp_rec& r, std::vector<kui_nami>& out);
