/*
 * Draws a pressure list as loaded stretches along the line of member 0: two shafts and a joining
 * tail line for each segment, with labels at its ends and its values in rp.frmk_q. The dimension
 * lines wait until the loop is done, since they stand left of the leftmost point drawn.
 */
#include <cmath>

#include "frmk_fig.h"

namespace {

int sign_of(double p) { return p > 0.0 ? 1 : (p < 0.0 ? -1 : 0); }

void keep_min(FrmkState& st, int v) {
    if (v < st.dim_min) st.dim_min = v;
}

}  // namespace

void frmk_draw_list(Report& rp, FILE* fp, const Hp& list, double extra, bool wide, FrmkState& st) {
    const SikGaibu& g = rp.gaibu;
    const int n = list.n < SIK_SEG_MAX ? list.n : SIK_SEG_MAX;
    std::vector<FrmkDim> dims;
    bool any_label = false, recorded = false;
    double last_upper_level = 100.0;
    for (int j = 0; j < n; ++j) {
        const double y1 = list.y[2 * j], p1 = list.p[2 * j];
        const double y2 = list.y[2 * j + 1], p2 = list.p[2 * j + 1];
        // A segment reaching past either limit is dropped whole, not clipped.
        if (y1 > g.jbu_kmen || y2 < g.cw_kabu) continue;
        const double w1 = g.kui_kan * p1 + extra, w2 = g.kui_kan * p2 + extra;
        const int t1 = pzk_trunc(w1 * rp.hat_pscale), t2 = pzk_trunc(w2 * rp.hat_pscale);
        const FrmkPt P1 = frmk_load_pt(rp, st, y1, t1), P2 = frmk_load_pt(rp, st, y2, t2);
        // A positive load has its tail left of the member, a negative one right of it.
        const FrmkPt T1{P1.x - t1, P1.y}, T2{P2.x - t2, P2.y};
        pzk_l(fp, P1.x, P1.y, T1.x, T1.y, 0, 1);
        pzk_l(fp, P2.x, P2.y, T2.x, T2.y, 0, 1);
        pzk_l(fp, T1.x, T1.y, T2.x, T2.y, 0, 1);
        frmk_head(fp, P1, sign_of(p1), wide);
        frmk_head(fp, P2, sign_of(p2), wide);
        // The joint of two segments that meet with the same level and
        // pressure carries one label, the previous segment's lower one.
        const bool joins = j > 0 && y1 == list.y[2 * j - 1] && p1 == list.p[2 * j - 1];
        // any_label keeps the upper label when the segments before were skipped and left none to
        // share.
        if (!any_label || !joins) frmk_q_label(rp, fp, P1, T1, true, P2.y, st);
        frmk_q_label(rp, fp, P2, T2, false, P1.y, st);
        any_label = true;
        for (int v : {P1.x, T1.x, P2.x, T2.x}) keep_min(st, v);
        dims.push_back({P1.y, P2.y, std::fabs(y1 - y2)});
        // Testing recorded first keeps back() off an empty list and off an earlier list's values.
        // Segments of 20 to 40 and 40 to 60 are stored as 20, 40, 60.
        if (!(recorded && rp.frmk_q.back() == w1)) {
            rp.frmk_q.push_back(w1);
            recorded = true;
            last_upper_level = y1;
        }
        if (y2 != last_upper_level) {
            rp.frmk_q.push_back(w2);
            recorded = true;
        }
    }
    frmk_dims(rp, fp, dims, st);
}
