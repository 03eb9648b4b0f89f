// Depth diagram of a sheet pile by Chang's method: the moment along the pile,
// drawn segment by segment from the row's segment list.
#include <algorithm>
#include <cmath>

#include "eng_shell.h"
#include "pile_fig.h"

namespace {

int row_points(const Kms& k, int r) {
    int n = k.n[r];
    n = std::min(n, static_cast<int>(k.pit[r].size()));
    n = std::min(n, static_cast<int>(k.mom[r].size()));
    return std::max(n, 0);
}

MtFig ws_scales(const Report& rp, const Kms& k) {
    double lo = 999.9, hi = -999.9;
    for (int r = 0; r < std::clamp(rp.n_kui, 0, KUI_ROWS); ++r) {
        for (int j = 0; j < row_points(k, r); ++j) {
            lo = std::min(lo, k.mom[r][j]);
            hi = std::max(hi, k.mom[r][j]);
        }
    }
    MtFig f;
    f.ax[1] = mt_axis(std::max(std::fabs(lo), std::fabs(hi)));
    auto last = [&](int r) { return row_points(k, r) > 0 ? k.pit[r][row_points(k, r) - 1] : 0.0; };
    double depth = last(0);
    if (rp.kui_hon == 2) depth = std::max(depth, last(1));
    f.dmax = mt_depth_range(depth);
    f.v = 4700.0 / f.dmax;
    return f;
}

// A point index held as a real in the segment list, truncated and kept
// within lo..hi before it becomes an int (a damaged entry may hold any
// number).
int point_index(double v, int lo, int hi) {
    if (!(v > lo)) return lo;
    if (!(v < hi)) return hi;
    return static_cast<int>(v);
}

// End point of segment s from the list (the last entry less 1), kept within
// the row so that a damaged list never reads past it.
int seg_end(const Kms& k, int r, int s, int m, int p, int n) {
    int e = point_index(k.dlt[r][s + 1], 0, n + 1);
    if (s == m - 1) e -= 1;
    return std::clamp(e, p + 1, n);
}

// Points used for the value at interval iv of a segment of q points starting
// at p; b and w within the row.
void seg_points(int iv, int q, int n, int& b, int& w) {
    b = iv == 0 ? 0 : (iv == q - 1 ? iv - 2 : iv - 1);
    b = std::max(b, 0);
    w = q >= 3 ? 4 : (q == 2 ? 3 : q);
    if (b == 0 && w > q) w = q;
    if (w <= 1) {
        b = 0;
        w = 2;
    }
    w = std::min(w, n);
    b = std::clamp(b, 0, n - w);
}

MtLines ws_curve_lines(FILE* fp, const MtFig& f, const Kms& k, int r) {
    MtLines out;
    const int n = row_points(k, r);
    const std::vector<double>& pit = k.pit[r];
    const std::vector<double>& mom = k.mom[r];
    int j0 = n;
    for (int j = 1; j < n; ++j) {
        if (mom[j] != 0.0) {
            j0 = j;
            break;
        }
    }
    out.push_back({mt_x(f, 1, 0.0), mt_y(f, pit[0]), mt_x(f, 1, 0.0), mt_y(f, pit[j0 - 1]), 6});
    const int m = k.dlt[r].empty() ? 0 : point_index(k.dlt[r][0], 0, static_cast<int>(k.dlt[r].size()) - 1);
    int p = j0 - 1, px = 0, py = 0, iv = 0;
    for (int s = 0; s < m && p < n; ++s) {
        const int e = seg_end(k, r, s, m, p, n);
        const int steps = pzk_steps(fp, rnd_tani((pit[e - 1] - pit[p]) / 0.05, 1.0, 0), PZK_MAX_STEPS, "モーメントの曲線");
        const int q = e - p;
        const int sx = mt_x(f, 1, mom[p]), sy = mt_y(f, pit[p]);
        if (s > 0) out.push_back({sx, sy, px, py, 6});
        px = sx;
        py = sy;
        for (int i = 1; i < steps; ++i) {
            const double d = i * 0.05 + pit[p];
            for (int j = 0; j + 1 < n; ++j) {
                if (pit[j] < d && d < pit[j + 1]) {
                    iv = j;
                    break;
                }
            }
            int b = 0, w = 0;
            seg_points(iv, q, n, b, w);
            double val = 0.0;
            lagrange_n(w, &pit[b], &mom[b], d, val);
            const int x = mt_x(f, 1, val), y = mt_y(f, d);
            out.push_back({px, py, x, y, 6});
            px = x;
            py = y;
        }
        p = e;
    }
    return out;
}

}  // namespace

void make_zm_mt_ws(Report& rp, FILE* fp, int kcase, int r) {
    if (kcase < 0 || kcase >= static_cast<int>(rp.kms.size()) || kcase >= static_cast<int>(rp.kuh.size())) {
        err_stop("杭のモーメントの記録(kms)が足りません。");
    }
    if (r < 0 || r >= KUI_ROWS) return;
    const Kms& k = rp.kms[kcase];
    if (row_points(k, r) < 2) return;  // no curve to draw
    char name[32];
    rep_snprintf(name, sizeof name, "ZM_MT%02d%1d.PZK", kcase, r);
    pdt_fig(fp, true, name);
    rp.zm_cs1 = MT_CS;
    FILE* fz = mt_open(rp, name, kcase, r);
    pzk_l(fz, 250, 850, 3850, 850, 0, 3);
    pzk_l(fz, 2050, 850, 2050, 5950, 1, 3);
    pzk_k(fz, 500, 700, 70, 70, 0, 2, "モーメント M (kN・m)");
    pzk_l(fz, 1300, 670, 1700, 670, 0, 6);
    mt_legend_box(fz, 450, 1250, 1750, 610, 720);
    const MtFig f = ws_scales(rp, k);
    mt_value_labels(fz, f, 1, 850);
    const double lt = r < static_cast<int>(rp.kua.size()) ? rp.kua[r].tosyutu : 0.0;
    const double ground = rp.gaibu.jbu_ten + lt - rp.gaibu.jbu_kmen;
    // The curve is worked out first, so that the labels keep clear of it.
    const MtLines curve = ws_curve_lines(fz, f, k, r);
    const int mark_x = mt_ground_mark_x(f, ground, curve);
    MtLines all = mt_fixed_lines(f, ground, mark_x);
    all.insert(all.end(), curve.begin(), curve.end());
    mt_depth_labels(fz, f, all);
    pzk_label(fz, "   杭頭固定モーメント M");
    mt_write(fz, curve);
    mt_max_labels(fz, f, {{k.mmax[r], k.mmax_x[r]}}, all);
    mt_ground(fz, f, ground, mark_x);
    rep_close(fz, name);
}
