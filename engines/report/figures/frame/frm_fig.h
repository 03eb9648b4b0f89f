// The frame figures: the analysis model, the moment diagrams and the load
// diagrams of the frame calculation share one sheet layout. The model's
// nodes fit into the window of rp.dan_model; a node (x, y) lies at
// X = X0 + trunc((x - dan_xmin) * dan_scale), Y = 6000 - trunc((y - dan_ymin) * dan_scale).
#pragma once

#include <cstdio>

#include "report.h"

// Sheet frame and title: kcase < 0 the model title, kind 0 the moment title,
// any other kind the load title of the case.
// A label's clearance from the line, curve or symbol it stands beside.
constexpr int FRM_LABEL_GAP = 15;

void draw_frm_title(const Report& rp, FILE* fp, int kcase, int kind);
// The window of the nodes, its scale and the character sizes.
void set_frm_scale(Report& rp);
// Left sheet x of the model, unshifted.
int frm_x0(const Report& rp);
// Sheet point of a model point for the model's left sheet x x0.
int frm_sheet_x(const Report& rp, double x, int x0);
int frm_sheet_y(const Report& rp, double y);
// mode 0 members with node and member numbers and supports, 1 members only,
// 2 members and supports; shifted moves the drawing right by rp.dan_x0.
// Sets dan_x0, frm_len and frmk_len.
void draw_frm_model(Report& rp, FILE* fp, int mode, bool shifted);
// One support symbol at a sheet point by its support code.
void draw_frm_support(FILE* fp, int X, int Y, int code);
// Result curves of a case: column 0 to 3 selects result value 2 to 5; the
// bending moment (column 2) adds the labels of its extreme values.
void draw_frm_moment(const Report& rp, FILE* fp, int kcase, int column, bool shifted);
