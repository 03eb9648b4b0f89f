// The wave force on the piles below the curtain plate in the load diagram:
// the distributed drag of each pile row from the plate bottom down to its
// ground, drawn on the row's pile line as the plate's pressure is drawn on
// its member (arrows to the line, their tails joined), labelled f1, f2, ...
// for the load list.
#include <algorithm>
#include <cmath>
#include <vector>

#include "frmk_fig.h"

namespace {

// Longest arrow of the drag, in sheet units, for the largest drag of the
// run (the curtain-wall weight takes the same length for its largest).
constexpr double FRMK_DRAG_LEN = 200.0;

// The sheet x of every pile line at level y, left (sea side, the front
// row) to right: the frame members that cross the level, none level.
std::vector<int> pile_lines_at(const Report& rp, const FrmkState& st, double y) {
    std::vector<int> xs;
    const int nn = static_cast<int>(rp.frm_node.size());
    const int nm = std::min(rp.frm_nm, static_cast<int>(rp.frm_mem.size()));
    for (int i = 0; i < nm; ++i) {
        const FrmMem& m = rp.frm_mem[i];
        if (m.ni < 0 || m.ni >= nn || m.nj < 0 || m.nj >= nn) continue;
        const FrmNode& a = rp.frm_node[m.ni];
        const FrmNode& b = rp.frm_node[m.nj];
        if (a.y == b.y || y > std::max(a.y, b.y) || y < std::min(a.y, b.y)) continue;
        const double x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        const int X = frm_sheet_x(rp, x, st.X0);
        // A level on a node meets both members that end there: once.
        if (std::find(xs.begin(), xs.end(), X) == xs.end()) xs.push_back(X);
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

double largest_drag(const Report& rp) {
    double m = 0.0;
    for (const KuiNami& k : rp.kui_nami) m = std::max({m, std::fabs(k.f1), std::fabs(k.f2)});
    return m;
}

void drag_label(const Report& rp, FrmkState& st, FrmkPt P, FrmkPt T, int no) {
    char text[16];
    rep_snprintf(text, sizeof text, "f%d", no);
    const int cs2 = rp.zm_cs2;
    frmk_text(st, (P.x + T.x) / 2 - cs2 / 2, P.y - FRM_LABEL_GAP, cs2, text);
}

}  // namespace

void draw_frmk_kui_nami(Report& rp, FILE* fp, int kcase, FrmkState& st) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.ha.size())) return;
    const double lv = rp.ha[kcase].lv, most = largest_drag(rp);
    if (!(most > 0.0)) return;
    const double scale = FRMK_DRAG_LEN / most;
    int no = 0;
    for (const KuiNami& k : rp.kui_nami) {
        if (k.kase != kcase || std::fabs(k.swl - lv) > 1e-6 || !(k.top > k.btm)) continue;
        const std::vector<int> top = pile_lines_at(rp, st, k.top), btm = pile_lines_at(rp, st, k.btm);
        if (k.row < 0 || k.row >= static_cast<int>(top.size()) || k.row >= static_cast<int>(btm.size())) continue;
        // Harbourwards (the crest's negative force) the arrows point right,
        // their tails on the sea side.
        const int d = k.F < 0.0 ? 1 : -1;
        const FrmkPt P1{top[k.row], frm_sheet_y(rp, k.top)}, P2{btm[k.row], frm_sheet_y(rp, k.btm)};
        const FrmkPt T1{P1.x - d * pzk_trunc(std::fabs(k.f1) * scale), P1.y};
        const FrmkPt T2{P2.x - d * pzk_trunc(std::fabs(k.f2) * scale), P2.y};
        pzk_l(fp, P1.x, P1.y, T1.x, T1.y, 0, 1);
        pzk_l(fp, P2.x, P2.y, T2.x, T2.y, 0, 1);
        pzk_l(fp, T1.x, T1.y, T2.x, T2.y, 0, 1);
        frmk_head(fp, P1, d, false);
        frmk_head(fp, P2, d, false);
        // Listed with the sign it is drawn by: toward the harbour positive.
        drag_label(rp, st, P1, T1, ++no);
        rp.frmk_f.push_back(d * std::fabs(k.f1));
        drag_label(rp, st, P2, T2, ++no);
        rp.frmk_f.push_back(d * std::fabs(k.f2));
    }
}
