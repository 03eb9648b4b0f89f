/*
 * Turns levels and loads into sheet points and draws the arrow heads, q labels and dimension lines
 * of the pressure drawings. Lines go straight to the file, while texts collect in st.labels to be
 * placed later. The state also carries the last q number and the leftmost load point, so labels
 * are numbered in call order and frmk_dims has to follow the loads it stands beside.
 */
#include <cstdlib>

#include "frmk_fig.h"

// out is set only on success, so check the result before using it.
bool frmk_first_node(const Report& rp, const FrmkState& st, FrmkPt& out) {
    if (rp.frm_mem.empty() || rp.frm_nm < 1) return false;
    const int ni = rp.frm_mem[0].ni;
    if (ni < 0 || ni >= static_cast<int>(rp.frm_node.size())) return false;
    out = {frm_sheet_x(rp, rp.frm_node[ni].x, st.X0), frm_sheet_y(rp, rp.frm_node[ni].y)};
    return true;
}

// Crosses member 0's line with a level line at Y. Without a usable member the point falls back to
// X0 at that level.
FrmkPt frmk_load_pt(const Report& rp, const FrmkState& st, double y, int t) {
    const int Y = frm_sheet_y(rp, y);
    FrmkPt P{st.X0, Y};
    if (rp.frm_mem.empty() || rp.frm_nm < 1) return P;
    const FrmMem& m = rp.frm_mem[0];
    const int n = static_cast<int>(rp.frm_node.size());
    if (m.ni < 0 || m.ni >= n || m.nj < 0 || m.nj >= n) return P;
    const FrmkPt A{frm_sheet_x(rp, rp.frm_node[m.ni].x, st.X0), frm_sheet_y(rp, rp.frm_node[m.ni].y)};
    const FrmkPt B{frm_sheet_x(rp, rp.frm_node[m.nj].x, st.X0), frm_sheet_y(rp, rp.frm_node[m.nj].y)};
    double x = 0.0, yy = 0.0;
    // A level member line meets no level: the load stays at the member's start.
    if (get_cross_pt(A.x, A.y, B.x, B.y, st.X0 - t, Y, st.X0 - t + 1000, Y, x, yy) < 0) return {A.x, Y};
    return {pzk_trunc(x), pzk_trunc(yy)};
}

// Both strokes start at P and run back 30 against d; with d 0 they form one upright bar.
void frmk_head(FILE* fp, FrmkPt P, int d, bool wide) {
    const char* fmt = wide ? "L  %4d %4d %4d %4d %1d %1d\n" : "L %4d %4d %4d %4d %1d %1d\n";
    rep_printf(fp, fmt, P.x, P.y, P.x - d * 30, P.y + 15, 0, 1);
    rep_printf(fp, fmt, P.x, P.y, P.x - d * 30, P.y - 15, 0, 1);
}

// The label goes with the figure's other texts (st), not straight to the file.
void frmk_q_label(const Report& rp, FILE* /*fp*/, FrmkPt P, FrmkPt T, bool upper, int other_y, FrmkState& st) {
    const int cs2 = rp.zm_cs2;
    const int x = (P.x + T.x) / 2 - cs2 / 2;
    // Inside the loaded stretch, under its upper shaft or on its lower one;
    // a stretch too low for both labels has them outside, above its upper
    // shaft and under its lower one.
    const bool thin = std::abs(P.y - other_y) < 2 * (cs2 + FRM_LABEL_GAP);
    const int y = upper ? (thin ? P.y - FRM_LABEL_GAP : P.y + cs2) : (thin ? P.y + cs2 + FRM_LABEL_GAP : P.y);
    char text[16];
    rep_snprintf(text, sizeof text, "q%d", ++st.q_no);
    frmk_text(st, x, y, cs2, text);
}

void frmk_dims(const Report& rp, FILE* fp, const std::vector<FrmkDim>& dims, FrmkState& st) {
    if (dims.empty()) return;
    const int cs2 = rp.zm_cs2;
    const int D = st.dim_min - 100;
    // One line spans all the stretches, so dims has to run from the top down.
    pzk_l(fp, D - 50, dims.front().y1, D - 50, dims.back().y2, 0, 1);
    for (const FrmkDim& s : dims) {
        const int ys[2] = {s.y1, s.y2};
        // Above 50 the two heads, each 20 high, fit between the ticks; otherwise they stand
        // outside on short stems, pointing inwards.
        const bool inside = std::abs(s.y1 - s.y2) > 50;
        for (int k = 0; k < 2; ++k) {
            const int Y = ys[k], sg = k == 0 ? 1 : -1;
            pzk_l(fp, D - 100, Y, D, Y, 0, 1);
            if (inside) {
                pzk_l(fp, D - 50, Y, D - 40, Y + sg * 20, 0, 1);
                pzk_l(fp, D - 50, Y, D - 60, Y + sg * 20, 0, 1);
            } else {
                pzk_l(fp, D - 50, Y, D - 50, Y - sg * 50, 0, 1);
                pzk_l(fp, D - 50, Y, D - 40, Y - sg * 20, 0, 1);
                pzk_l(fp, D - 50, Y, D - 60, Y - sg * 20, 0, 1);
            }
        }
        char text[32];
        const int len = rep_snprintf(text, sizeof text, "%.3f m", s.height);
        // Counts half of cs2 for each character, so the text ends 20 left of the ticks: "2.500 m"
        // at cs2 60 takes 210 and starts at D - 330.
        frmk_text(st, D - 120 - (len * cs2) / 2, s.y1 + std::abs(s.y1 - s.y2) / 2 + cs2 / 2, cs2, text);
    }
}

// The text is copied into the label, so the caller's buffer may be a local one.
void frmk_text(FrmkState& st, int x, int y, int cs, const char* text) {
    FigLabel t;
    t.x = x, t.y = y, t.cw = t.ch = cs, t.text = text;
    st.labels.add(t);
}

double frmk_h_eq(const Report& rp) { return rp.dmv.empty() ? 0.0 : rp.dmv[0].val[10]; }
