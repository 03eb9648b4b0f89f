#include <cmath>

#include "cw_genkai.h"
#include "cwdk.h"
#include "inp_gaibu.h"

namespace {

// A divisor of the pile-head checks that is 0 or below has no check: the
// quotient would be inf and print as a result.
void positive(double v, const char* what, int row) {
    if (!(v > 0.0)) inp_err("（杭頭結合部の照査）%sが 0 以下です  杭番号:%d  値:%g", what, row + 1, v);
}

// Concrete strengths of the footing; powers by the C library like the rest.
void material(const gaibu& g, gkui_t& r) {
    r.fck = g.fck_jbu;
    r.ggc = g.gm_c[0];
    r.fcd = rnd_keta(r.fck / r.ggc, 1);
    const double fp = std::fmin(0.2 * std::sqrt(r.fcd), 1.2);
    r.fpcd = rnd_keta(fp * 1000.0, 1);
    r.fbo1 = rnd_keta(0.11 * std::pow(r.fck, 2.0 / 3.0) / r.ggc * 1000.0, 1);
    // The shear strength of the concrete beside the flanges is a design
    // strength: from f'cd, as the punching strength above and the curtain
    // plate take it, not from the characteristic f'ck.
    r.fbo2 = rnd_keta(0.2 * std::pow(r.fcd, 1.0 / 3.0) * 1000.0, 1);
    r.fcd2 = r.fcd;
}

void factors(const gaibu& g, int situation, gkui_t& r) {
    for (int k = 0; k < 4; ++k) {
        r.gsw[k] = g.gkui_sw[k];
        r.ggb[k] = g.gkui_gb[k];
        r.ggi[k] = g.gi[situation];
    }
    r.gsw_hiki = r.gsw[0];
    r.ggb_hiki = r.ggb[0];
    r.ggi_hiki = g.gi[situation];
}

void section(const gaibu& g, int row, const hich& h, gkui_t& r) {
    r.dk = h.d[row];
    if (g.hkui_sw == 0) {
        r.u = rnd_keta(g.pai * r.dk, 4);
    } else {
        r.bk = h.hb[row];
        r.hk = h.hh[row];
        r.u = rnd_keta(2.0 * (r.bk + r.hk), 4);
        r.u2 = rnd_keta(2.0 * (2.0 * r.bk + r.hk), 4);
    }
    r.leh = rnd_keta(h.umekomi_v[row], 2);
    r.dd[0] = h.oshi_h[row];
    r.dd[1] = h.hiki_h[row];
    r.pw[0] = h.oshi_p[row];
    r.pw[1] = h.hiki_p[row];
    for (int i = 0; i < 2; ++i) {
        const double d = r.dd[i];
        r.bd[i] = std::fmin(rnd_keta(std::pow(1.0 / d, 0.25), 2), 1.5);
        r.bp[i] = std::fmin(rnd_keta(std::pow(100.0 * r.pw[i], 1.0 / 3.0), 2), 1.5);
        r.br[i] = rnd_keta(1.0 + 1.0 / (1.0 + 0.25 * r.u / d), 2);
        r.up[i] = g.hkui_sw == 0 ? rnd_keta(g.pai * (r.dk + d), 4) : rnd_keta(g.pai * d + r.u, 4);
    }
}

// S is the footing's force on the pile head, positive seaward (the pile
// rows' forces of a load case sum to the case's horizontal load). The pile
// pushes back on the concrete on the other side and punches it out towards
// that edge: the front (seaward) edge when the force is harbour-ward, the
// rear edge when it is seaward. Of two rows only the front row has a front
// edge and only the rear row a rear edge (between the rows the footing runs
// on); the one row of a one-row structure has both, its rear edge distance
// in kui_heri[1].
//
// The design S is the pattern of largest magnitude, of either sign, while
// the other sign's patterns load the other edge too. Each edge is therefore
// checked with |S|, which no pattern's force towards it exceeds: the front
// row at its front edge, the rear row at its rear edge, and the one row at
// the nearer of its two edges (the stress grows as the edge distance
// shrinks, so the nearer edge governs for the same force).
int gkui_checked_edge(const gaibu& g, const hich& h, int row) {
    if (h.n == 1) return g.kui_heri[1] < g.kui_heri[0] ? GKUI_REAR_EDGE : GKUI_FRONT_EDGE;
    return row == 0 ? GKUI_FRONT_EDGE : GKUI_REAR_EDGE;
}

// A design force that rounds to nothing loads no edge.
void gkui_edge(const gaibu& g, const hich& h, int row, double S, gkui_t& r) {
    r.yoko = std::fabs(rnd_keta(S, 3)) > 0.0 ? gkui_checked_edge(g, h, row) : GKUI_NO_EDGE;
    r.ah = r.yoko == GKUI_NO_EDGE ? 0.0 : rnd_keta(g.kui_heri[r.yoko - 1] / 100.0, 2);
}

void design_forces(double N1, double N2, double S, double M, gkui_t& r) {
    if (N1 > 0.0 && N2 > 0.0) {
        r.vd[0] = std::fabs(N1);
        r.vd[1] = 0.0;
    } else if (N1 < 0.0 && N2 < 0.0) {
        r.vd[0] = 0.0;
        r.vd[1] = std::fabs(N2);
    } else {
        r.vd[0] = std::fabs(N1);
        r.vd[1] = std::fabs(N2);
    }
    r.vd[0] = rnd_keta(r.vd[0], 3);
    r.vd[1] = rnd_keta(r.vd[1], 3);
    const double n = std::fabs(N1) > std::fabs(N2) ? N1 : N2;
    r.nd = std::fabs(rnd_keta(n, 3));
    r.sd = std::fabs(rnd_keta(S, 3));
    r.md = std::fabs(rnd_keta(M, 3));
}

void punching(gkui_t& r, int row) {
    int* sw[2] = {&r.gsw[0], &r.gsw_hiki};
    const double gb[2] = {r.ggb[0], r.ggb_hiki};
    const double gi[2] = {r.ggi[0], r.ggi_hiki};
    for (int i = 0; i < 2; ++i) {
        if (std::fabs(r.vd[i]) < 0.0001) {
            *sw[i] = 0;
            continue;
        }
        positive(r.dd[i], i == 0 ? "押抜きせん断の有効高" : "引抜きせん断の有効高", row);
        positive(gb[i], "押抜きせん断の部材係数", row);
        r.vpcd[i] = rnd_keta(r.bd[i] * r.bp[i] * r.br[i] * r.fpcd * r.up[i] * r.dd[i] / gb[i], 1);
        positive(r.vpcd[i], "押抜きせん断耐力", row);
        r.hip[i] = gi[i] * r.vd[i] / r.vpcd[i];
    }
}

void axial(const gaibu& g, gkui_t& r, int row) {
    positive(r.fbo1, "付着強度", row);
    if (g.hkui_sw == 0) {
        positive(r.u, "杭の周長", row);
        r.ln = rnd_keta(r.nd / (r.u * r.fbo1) * r.ggb[1], 3);
        return;
    }
    positive(r.u2, "杭の周長", row);
    positive(r.hk * r.fbo2 + r.bk * r.fbo1, "H形鋼の付着周長", row);
    r.ln = rnd_keta(r.nd / (r.u2 * r.fbo1) * r.ggb[1], 3);
    r.lsw = 0;
    const double second =
        rnd_keta(r.nd / (2.0 * (r.hk * r.fbo2 + r.bk * r.fbo1)) * r.ggb[1], 3);
    if (second > r.ln) {
        r.ln = second;
        r.lsw = 1;
    }
}

}  // namespace

void kei_gkui_t(const gaibu& g, int situation, int row, double N1, double N2, double S, double M,
                const hich& h, gkui_t& r) {
    material(g, r);
    factors(g, situation, r);
    section(g, row, h, r);
    gkui_edge(g, h, row, S, r);
    design_forces(N1, N2, S, M, r);
    if (r.gsw[0] == 1) punching(r, row);
    if (r.gsw[1] == 1) axial(g, r, row);
    if (r.gsw[2] == 1) positive(r.dk * r.fcd2, "杭径とコンクリートの設計圧縮強度", row);
    if (r.gsw[2] == 1)
        r.lm = rnd_keta(std::sqrt(6.0 * r.md / (r.dk * r.fcd2 * 1000.0)) * r.ggb[2] * r.ggi[2], 3);
    if (r.gsw[3] == 1) {
        const bool loaded = r.yoko != GKUI_NO_EDGE;
        if (loaded) positive(r.ah, "水平押抜きせん断の縁端距離", row);
        if (loaded) positive(2.0 * r.leh + r.dk + 2.0 * r.ah, "水平押抜きせん断の抵抗幅", row);
        positive(r.ggb[3], "水平押抜きせん断の部材係数", row);
        r.tauh = loaded ? r.sd / r.ah / (2.0 * r.leh + r.dk + 2.0 * r.ah) : 0.0;
        r.tauh = rnd_keta(r.tauh, 2);
        r.taua = rnd_keta(r.fpcd / r.ggb[3], 1);
    }
}
