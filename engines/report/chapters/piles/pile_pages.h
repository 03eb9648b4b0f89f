// Inside the pile chapter: what the per-case page writers share.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "report.h"

// Pile rows of the case pages: kui_hon within the record tables.
int pile_rows(const Report& rp);
// The records of a case, or a fatal stop naming the record when the result
// files gave fewer cases than the chapter asks for.
const Kuh& case_kuh(const Report& rp, int kcase);
// The moments of a case, nullptr when none were read: its pages are left out.
const Kms* case_kms(const Report& rp, int kcase);
// Value i of a list, 0 past its end (lists are sized by the records' counts).
double list_at(const std::vector<double>& v, int i);
// Points of row r that the lists really hold.
int kms_points(const Kms& k, int r);

// The mark of a fixed-head extreme m at depth x of row r: "*Mmax" unless a
// moment of the table at or below the ground or the extreme in the ground
// exceeds it; then "*突出部" above the ground (the first extreme from the
// head of the section-change rule 1), "*極値" in it.
const char* extreme_mark(const Report& rp, const Kms& k, int r, double x, double m);
// Whether the fixed head's extreme below the ground is another point than
// its maximum (the first extreme from the head under the section-change
// rule 1): then it is printed in a row and a label of its own.
bool ground_extreme_apart(const Report& rp, const Kms& k, int r);

// Where a maximum of depth x stands among the points 0 .. n-1: -1 before the
// first point, else the point it follows.
int mmax_slot(const Kms& k, int r, int n, double x);

// The horizontal head displacement of row r as the pages print it, and the
// check of the head displacements against the case's allowable one.
double head_displacement(const Report& rp, const Khs& k, int r);
void put_khan_check(const Report& rp, FILE* fp, int kcase);

// The eccentricity figure "ZM_KGRnn.PZK" with its placing line, and its
// contents after the outline.
void make_zm_kgr(Report& rp, FILE* fp, int kcase);
void draw_kgr(const Report& rp, FILE* fp, int kcase);

// The correction text of the horizontal subgrade reaction of a batter pile
// of inclination kaku (degrees) in a case of the given kind.
std::string kbet_kh_text(double kaku, int kind);
