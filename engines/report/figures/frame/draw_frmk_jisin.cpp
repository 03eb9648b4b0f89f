#include <cmath>

#include "frmk_fig.h"

namespace {

constexpr double CURVE_STEP = 0.01;  // m between the points of the pressure curve

struct Formula {
    double lv = 0, a = 0, kui_kan = 0, h_eq = 0;
    // Load at level y: the dynamic pressure per pile spacing and the curtain
    // wall's seismic force (no pressure above the water).
    double w(double y) const {
        const double depth = lv - y;
        return kui_kan * 2.0 * a * std::sqrt(depth > 0.0 ? depth : 0.0) + h_eq;
    }
};

struct Recorder {
    Report& rp;
    bool any = false;
    void put(double v) {
        if (any && rp.frmk_q.back() == v) return;
        rp.frmk_q.push_back(v);
        any = true;
    }
};

void keep_min(FrmkState& st, int v) {
    if (v < st.dim_min) st.dim_min = v;
}

}  // namespace

// Dynamic water pressure of an earthquake side from its formula, on the
// curtain-wall band below the water, with the curtain wall's seismic force.
void draw_frmk_jisin(Report& rp, FILE* fp, int side, FrmkState& st) {
    if (side < 0 || side >= static_cast<int>(rp.dsa.size())) return;
    const SikGaibu& g = rp.gaibu;
    const Dsa& d = rp.dsa[side];
    const Formula f{d.lv, d.r[9], g.kui_kan, frmk_h_eq(rp)};
    // A water level at or below the curtain wall's bottom leaves no wetted
    // band: no formula pressure is drawn or listed.
    if (!(f.lv > g.cw_kabu)) return;
    const int s = side == 0 ? 1 : -1;
    auto scaled = [&](double w) { return s * pzk_trunc(w * rp.hat_pscale); };
    auto tail_min = [&](FrmkPt P, double w) { keep_min(st, P.x - pzk_trunc(w * rp.hat_pscale)); };
    Recorder rec{rp};
    std::vector<FrmkDim> dims;

    double top = 0.0;  // upper level of the curve
    bool have_upper = false;
    double up_level = 0.0, up_w = 0.0;
    FrmkPt up_P;
    if (f.lv > g.jbu_kmen) {
        top = g.jbu_kmen;
        // The curve's upper end is the boundary level met at member 0's first node.
        FrmkPt node;
        const bool has_node = frmk_first_node(rp, st, node);
        const double levels[3] = {f.lv, g.jbu_kmen, g.cw_kabu};
        for (int b = 0; b < 3 && has_node; ++b) {
            const double w = f.w(levels[b]);
            const FrmkPt P = frmk_load_pt(rp, st, levels[b], scaled(w));
            if (b == 0) tail_min(P, w);
            if (have_upper || P.x != node.x || P.y != node.y) continue;
            const int t = scaled(w);
            pzk_l(fp, P.x, P.y, P.x - t, P.y, 0, 1);
            frmk_head(fp, P, s, false);
            if (st.q_no == 0) frmk_q_label(rp, fp, P, {P.x - t, P.y}, true, frm_sheet_y(rp, g.cw_kabu), st);
            have_upper = true;
            up_level = levels[b];
            up_w = w;
            up_P = P;
        }
        // No boundary at the node: the curve starts at member 0's first node.
        if (!have_upper && has_node) {
            up_w = f.w(top);
            up_P = node;
            up_level = rp.frm_node[rp.frm_mem[0].ni].y;
            const int t = scaled(up_w);
            pzk_l(fp, node.x, node.y, node.x - t, node.y, 0, 1);
            frmk_head(fp, node, s, false);
            if (st.q_no == 0) frmk_q_label(rp, fp, node, {node.x - t, node.y}, true, frm_sheet_y(rp, g.cw_kabu), st);
            have_upper = true;
        }
    } else {
        top = f.lv;
        // The band above the water carries the seismic force alone.
        const int t = scaled(f.h_eq);
        const FrmkPt P1 = frmk_load_pt(rp, st, g.jbu_kmen, t), P2 = frmk_load_pt(rp, st, f.lv, t);
        const FrmkPt T1{P1.x - t, P1.y}, T2{P2.x - t, P2.y};
        pzk_l(fp, P1.x, P1.y, T1.x, T1.y, 0, 1);
        pzk_l(fp, P2.x, P2.y, T2.x, T2.y, 0, 1);
        pzk_l(fp, T1.x, T1.y, T2.x, T2.y, 0, 1);
        frmk_head(fp, P1, s, false);
        frmk_head(fp, P2, s, false);
        frmk_q_label(rp, fp, P1, T1, true, P2.y, st);
        if (f.lv != g.jbu_kmen) frmk_q_label(rp, fp, P2, T2, false, P1.y, st);
        tail_min(P1, f.h_eq);
        tail_min(P2, f.h_eq);
        dims.push_back({P1.y, P2.y, std::fabs(g.jbu_kmen - f.lv)});
        rec.put(s * f.h_eq);
        rec.put(s * f.h_eq);
        have_upper = true;
        up_level = f.lv;
        up_w = f.h_eq;
        up_P = P2;
    }
    if (!have_upper) return;
    rec.put(s * up_w);

    // The curve from its top down to the curtain wall's bottom.
    FrmkPt prev = frmk_load_pt(rp, st, top, scaled(f.w(top)));
    prev.x -= scaled(f.w(top));
    double y = top, w_last = f.w(top);
    FrmkPt P_last = frmk_load_pt(rp, st, top, scaled(w_last));
    // The curve ends at the curtain wall's bottom; a damaged level would let
    // it run on without end.
    const int n = pzk_steps(fp, (top - g.cw_kabu) / CURVE_STEP, PZK_MAX_STEPS, "動水圧の曲線");
    for (int j = 1; j <= n + 1; ++j) {
        y = top - j * CURVE_STEP;
        if (!(y > g.cw_kabu)) break;
        w_last = f.w(y);
        const int t = scaled(w_last);
        P_last = frmk_load_pt(rp, st, y, t);
        const FrmkPt T{P_last.x - t, P_last.y};
        pzk_l(fp, prev.x, prev.y, T.x, T.y, 0, 1);
        prev = T;
    }
    const int t = scaled(w_last);
    pzk_l(fp, P_last.x, P_last.y, P_last.x - t, P_last.y, 0, 1);
    frmk_head(fp, P_last, s, false);
    frmk_q_label(rp, fp, P_last, {P_last.x - t, P_last.y}, false, up_P.y, st);
    tail_min(P_last, w_last);
    dims.push_back({up_P.y, P_last.y, std::fabs(up_level - g.cw_kabu)});
    rec.put(s * w_last);
    frmk_dims(rp, fp, dims, st);
}
