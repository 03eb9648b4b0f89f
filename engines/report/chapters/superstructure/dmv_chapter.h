// Inside the curtain-wall weight chapter: the outline of the wall's cross-
// section built from its dimensions, and the scale of its figure.
#pragma once

#include <cstdio>

#include "report.h"

constexpr int DMV_PT_MAX = 16;

// The dimensions by their meaning in the figure and the area pages (m):
// a top width, b top height, c lower height, d lower width, e side step or
// chamfer or web width, f the pile (its diameter, or its sectional area in
// m2 for H-section piles), g the haunch of shape 4 or the bottom-flange
// overhang of shape 5, h the haunch of shape 5.
struct DmvDims {
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, h = 0;
};
DmvDims dmv_dims(const Report& rp);

// Working state of the chapter's figure.
struct DmvFig {
    int dmv_pt_n = 0;
    double dmv_pt_x[DMV_PT_MAX] = {}, dmv_pt_y[DMV_PT_MAX] = {};  // x from the left edge, y up from the bottom
    double dmv_t = 0;       // side step of shapes 1, 2 and 4
    double dmvs_scale = 0;  // sheet units per m
    int dmvs_y0 = 0;        // sheet y of the outline's bottom
};

// Left origin of the figure on the sheet.
constexpr int DMVS_X0 = 500;

void set_dmv_poly(const Report& rp, DmvFig& fig);
void set_dmvs_scale(const Report& rp, DmvFig& fig);
void make_zm_dmvs(const Report& rp, const DmvFig& fig, FILE* doc);
