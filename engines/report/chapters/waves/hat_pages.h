// Page writers of the wave pressure chapter. Each takes the open document
// and the wave case c and writes its headings, page lines and value lines.
#pragma once

#include <cstdio>

#include "report.h"

// Slots of the Goda record that the main result file's reader fills in the
// file's order, not in the order of the formula pages: the engine writes the
// coefficient line as alpha1, the second candidate of alpha2, alpha2, the
// first candidate, alpha3, and the depth line as h', d, beta.
namespace goda_slot {
constexpr int h_dash = 9;         // depth at the wall bottom h'
constexpr int d = 8;              // depth over the armour or the mound crest
constexpr int alpha2 = 18;        // the smaller of the two candidates
constexpr int alpha2_first = 15;  // (hb - d) / (3 hb) x (HD / d)^2
constexpr int alpha2_second = 17; // 2 d / HD
}  // namespace goda_slot

// Kinds of the design-wave-height block.
// along_wall is the fishing-port form with the wave height of slot 1.
enum class HhdKind { goda_18, goda_given, port_given, fishing_given, along_wall };

// Depth over the mound: tide elevation minus the mound crest.
double hat_depth_d(const Report& rp, int c);

void put_hll(const Report& rp, FILE* fp, int c);
void put_hhd(const Report& rp, FILE* fp, int c, HhdKind kind);
void put_hhgm(const Report& rp, FILE* fp, int c);

void put_hgy(const Report& rp, FILE* fp, int c);
// Trough of the port standard; trough_slot is the slot of the formula
// record that holds the uniform trough pressure.
// Slots of the uniform trough pressure of the port standard: Goda's and the
// breaking wave's are 0.5 x 1.03 x 9.81 HD, the standing wave's 0.5 w0 HD.
constexpr int TROUGH_SLOT_GODA = 13, TROUGH_SLOT_STANDING_W0 = 11, TROUGH_SLOT_BREAKING = 13;
void put_hgt(const Report& rp, FILE* fp, int c, int trough_slot);
// Standing-wave crest of the port standard (port) or the fishing-port one.
void put_standing_crest(const Report& rp, FILE* fp, int c, bool port);
void put_hctg(const Report& rp, FILE* fp, int c);
void put_hsyk(const Report& rp, FILE* fp, int c);
void put_hsyg(const Report& rp, FILE* fp, int c);
void put_hstg(const Report& rp, FILE* fp, int c);
void put_soi(const Report& rp, FILE* fp, int c);

// The formula page of case c and its tables, by formula, crest or trough
// and standard.
void put_hat_case(const Report& rp, FILE* fp, int c);
// Side of the pressure figure: 1 when the first segment with a pressure has
// both end pressures at or below 0.
int hat_direction(const Report& rp, int c);
