#include <algorithm>
#include <cmath>
#include <iterator>

#include "Design_standards.h"
#include "cwdk.h"
#include "kui_strs.h"
#include "nkrkei.h"

kui_blen nkr_beta_walk(const kui_elm& e, bool& found) {
    kui_blen w;
    double sum = 0.0, len = 0.0;
    bool room = true;
    for (int i = 0; i < e.n; ++i) {
        // The layer as the spring-constant table prints it (its thickness to
        // the millimetre, beta to six decimals), so that the sum and the
        // depth on the stress pages recompute from that table.
        const double l = layer_as_printed(e.hh[i]);
        const double beta = beta_as_printed(e.bt[i]);
        const double term = rnd_keta(beta * l, 6);
        if (sum + term > 1.0) {
            found = true;
            const double x = len + rnd_keta((1.0 + 0.001 - sum) / beta, 3);
            w.depth = x - e.tosyutu;
            w.top = len - e.tosyutu;
            w.sum = sum;
            w.beta = beta;
            return w;
        }
        sum += term;
        len += l;
        // The layers of the sum, named on the stress pages so that it
        // recomputes there (the protrusion's layers add nothing).
        if (term != 0.0 && room) {
            if (w.n < KUI_BLEN_LAYERS) {
                w.l[w.n] = l;
                w.b[w.n] = beta;
                ++w.n;
            } else {
                room = false;
                w.n = 0;
            }
        }
    }
    found = false;
    w.depth = e.zentyo - e.tosyutu;
    w.sum = sum;  // the whole pile's, at most 1
    return w;
}

double nkr_beta_depth(const kui_elm& e, bool& found) { return nkr_beta_walk(e, found).depth; }

double nkr_buckling_factor(const gaibu& g) { return standards::buckling_length_factor(g.kozo_sw, g.kui_hon); }

kui_blen nkr_buckling_lengths(const gaibu& g, const kui_elm& e, int c, int row, std::FILE* trace) {
    kui_blen b;
    double fixed = rnd_keta(e.tosyutu, 3);
    if (g.zakutu_sw != 0) {
        bool found = false;
        b = nkr_beta_walk(e, found);
        if (!found && trace != nullptr) {
            std::fprintf(trace,
                         "ケース%d 杭列%d: βlの和が杭全長で1以下のため1/βが求まりません。座屈長には根入れ長 %.3f を用います\n",
                         c, row, b.depth);
        }
        fixed = rnd_keta(e.tosyutu + b.depth, 3);
    }
    b.h = rnd_keta(e.tosyutu, 3);
    b.plane = nkr_buckling_factor(g) * fixed;
    b.row = standards::along_row_length_factor(g.kozo_sw, g.kui_hon) * fixed;
    b.ltb = standards::ltb_length_factor(g.kozo_sw, g.kui_hon) * fixed;
    return b;
}

double nkr_buckling_length(const gaibu& g, const kui_elm& e, int c, int row, std::FILE* trace) {
    return nkr_buckling_lengths(g, e, c, row, trace).plane;
}

int nkr_jisin(const gaibu& g, const p_ki_case& pk, int c) {
    if (pk.kind[c] != 0) return 1;
    const bool trough = g.case_kind[c] == 2 || g.case_kind[c] == 4;
    return trough && g.yoatu_sw[g.case_choi[c]] == 1 ? 1 : 0;
}

void nkr_cw_ab(const gaibu& g, double kakudo, int c, double x, double& a, double& b) {
    const double cs = std::cos(kakudo * g.deg_rad);
    const double cb = g.cw_kabu / cs;             // plate bottom
    const double h = g.choi[g.case_choi[c]] / cs;  // tide level
    if (h < 0.0) {
        a = 0.0;
        b = std::min(cb, x);
    } else if (h < cb) {
        if (x <= h) {
            a = x;
            b = 0.0;
        } else if (x < cb) {
            a = h;
            b = x - h;
        } else {
            a = h;
            b = cb - h;
        }
    } else {
        a = std::min(cb, x);
        b = 0.0;
    }
}

double nkr_cw_w(const gaibu& g, double kakudo, int c, double x) {
    double a = 0.0, b = 0.0;
    nkr_cw_ab(g, kakudo, c, x, a, b);
    return g.cw_wt_air * a + g.cw_wt_wat * b;
}

double nkr_cw_f(const gaibu& g, int c) {
    if (c >= g.nami_cnt) return 1.5;
    const bool trough = g.case_kind[c] == 2 || g.case_kind[c] == 4;
    return trough && g.yoatu_sw[g.case_choi[c]] == 1 ? 1.5 : 1.0;
}

namespace {

bool on_side(double w, int sign) { return sign == 0 || (sign > 0 ? w > 0.0 : w <= 0.0); }

// A case replaces the maximum only when strictly larger: the first case
// wins ties.
void take(nkr_cw_pick& p, int c, double v) {
    if (v > p.w) {
        p.w = v;
        p.c = c;
    }
}

}  // namespace

nkr_cw_pick nkr_cw_asd(const gaibu& g, int cases, int sign, int none) {
    nkr_cw_pick p{none, 0.0};
    for (int c = 0; c < cases; ++c) {
        const double w = g.hats_max[c];
        if (on_side(w, sign)) take(p, c, std::fabs(w / nkr_cw_f(g, c)));
    }
    return p;
}

void nkr_cw_lsd(const gaibu& g, int cases, int sign, nkr_cw_pick& wave, double& other) {
    wave = nkr_cw_pick{0, 0.0};
    nkr_cw_pick o{0, 0.0};
    for (int c = 0; c < cases; ++c) {
        const double w = g.hats_max[c];
        if (!on_side(w, sign)) continue;
        take(c < g.nami_cnt ? wave : o, c, std::fabs(w));
    }
    other = o.w;
}

// The lower part of each row with a joint is checked where it uses more of
// its allowable stress: at the joint with the reduction, or at its largest
// moment below the joint.
void nkr_pick_below(const gaibu& g, int rows, p_kui_strs& s1, const p_kui_strs& below) {
    for (int p = 0; p < rows; ++p) {
        if (g.tugite_umu[p] == 0 || below.A[p] <= 0.0) continue;
        if (kui_strs_use(below, p) <= kui_strs_use(s1, p)) continue;
        s1.N[p] = below.N[p];
        s1.M[p] = below.M[p];
        s1.lk[p] = below.lk[p];
        s1.r[p] = below.r[p];
        s1.lr[p] = below.lr[p];
        s1.sta[p] = below.sta[p];
        s1.sta_t[p] = below.sta_t[p];
        s1.sca[p] = below.sca[p];
        s1.A[p] = below.A[p];
        s1.Z[p] = below.Z[p];
        s1.sc[p] = below.sc[p];
        s1.sb[p] = below.sb[p];
        s1.hi[p] = below.hi[p];
        s1.st[p] = below.st[p];
        s1.ss[p] = below.ss[p];
        s1.grade[p] = below.grade[p];
        s1.cw_w[p] = below.cw_w[p];
        s1.x[p] = below.x[p];
        s1.at_joint[p] = 0;
        std::copy(std::begin(below.dim[p]), std::end(below.dim[p]), std::begin(s1.dim[p]));
        s1.ltb[p] = below.ltb[p];
        s1.bl[p] = below.bl[p];
        s1.r_plane[p] = below.r_plane[p];
        s1.r_row[p] = below.r_row[p];
    }
}
