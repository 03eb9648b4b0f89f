// Inside the superstructure weight and buoyancy chapter: its two figures
// and the checks of the division records it prints.
#pragma once

#include <cstdio>

#include "report.h"

// Stops the run when a division's element or line count lies beyond its
// record.
void check_blk_counts(const Blk& b, const char* what);
// "ZM_BLKV.PZK" with its placing line in the open document; the window is
// set by the caller.
void make_zm_blkv(Report& rp, FILE* fp);
// "ZM_FRKV%1d.PZK" of buoyancy case kcase with its placing line; keeps the
// scale of the weight figure.
void make_zm_frkv(Report& rp, FILE* fp, int kcase);
// Height of a superstructure figure in text lines, from the window.
int blk_fig_lines(const Report& rp);
// Division lines (type 1) and element numbers of a division.
void draw_blk_elem(const Report& rp, FILE* fp, const Blk& b);
void draw_blk_no(const Report& rp, FILE* fp, const Blk& b);
