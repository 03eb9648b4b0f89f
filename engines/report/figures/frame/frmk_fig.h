// The load diagram of a frame case: the loads the calculation applied to the
// frame, drawn against the line of member 0 of the shifted model.
#pragma once

#include <vector>

#include "fig_labels.h"
#include "frm_fig.h"

struct FrmkPt {
    int x = 0, y = 0;
};

// Running state of one load diagram.
struct FrmkState {
    int X0 = 0;      // left sheet x of the shifted model
    int q_no = 0;    // last q label written
    int p_no = 0;    // last p label written
    int dim_min = 9999;  // leftmost load point or tail, for the dimension lines
    // The diagram's labels and dimension texts, placed clear of its lines
    // once they are all drawn.
    FigLabels labels;
};

// A label of the diagram in its character size, held back until the end.
void frmk_text(FrmkState& st, int x, int y, int cs, const char* text);

// A loaded stretch for the dimension lines: sheet y of its ends and its height (m).
struct FrmkDim {
    int y1 = 0, y2 = 0;
    double height = 0.0;
};

void clr_load_max(Report& rp);
void get_load_max_p(Report& rp);
void get_load_max_cw(Report& rp);
void get_load_max_kui(Report& rp);
void draw_frm_level(const Report& rp, FILE* fp, int x);
void draw_frmk_hat(Report& rp, FILE* fp, int kcase, FrmkState& st);
void draw_frmk_jisin(Report& rp, FILE* fp, int side, FrmkState& st);
void draw_frmk_jisin2(Report& rp, FILE* fp, int side, FrmkState& st);
void draw_frmk_dmv(Report& rp, FILE* fp, int kcase, int quake, int side, FrmkState& st);
void draw_frmk_force(const Report& rp, FILE* fp, int kcase, FrmkState& st);
// The wave force on the piles below the curtain plate of a wave case.
void draw_frmk_kui_nami(Report& rp, FILE* fp, int kcase, FrmkState& st);

// Shared by the pressure drawers.
// Point of member 0's line at level y for a scaled load t, and its tail.
FrmkPt frmk_load_pt(const Report& rp, const FrmkState& st, double y, int t);
// Arrow head at P pointing along d (two blanks after "L" when wide).
void frmk_head(FILE* fp, FrmkPt P, int d, bool wide);
// "q%d" label of a stretch end: upper end below the point, lower at it.
// `other_y`: the sheet y of the stretch's other end (far away when the
// stretch has no labelled other end).
void frmk_q_label(const Report& rp, FILE* fp, FrmkPt P, FrmkPt T, bool upper, int other_y, FrmkState& st);
// Dimension lines of the stretches drawn, left of the leftmost load.
void frmk_dims(const Report& rp, FILE* fp, const std::vector<FrmkDim>& dims, FrmkState& st);
// Member 0's first node on the sheet of the shifted model.
bool frmk_first_node(const Report& rp, const FrmkState& st, FrmkPt& out);
// Curtain-wall seismic force of the first weight case (0 without one).
double frmk_h_eq(const Report& rp);
// The segments of a pressure list inside the curtain-wall band as loaded
// stretches of kui_kan x p + extra, labelled and recorded into frmk_q;
// wide: the arrow heads of the listed earthquake pressures.
void frmk_draw_list(Report& rp, FILE* fp, const Hp& list, double extra, bool wide, FrmkState& st);
