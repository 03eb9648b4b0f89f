// Depth diagram of a pile row in a case: displacement and moments along the
// pile, the maxima and the ground. The rows of one case share the scales.
#include <algorithm>
#include <cmath>
#include <string>

#include "pile_fig.h"
#include "pile_pages.h"

namespace {

// Rows whose points set the scales: those the pile result file states, within
// the record tables.
int scale_rows(const Report& rp) { return std::clamp(rp.n_kui, 0, KUI_ROWS); }

// Largest magnitude of the values of a kind over the rows of the case; the
// search starts from +-999.9 as the diagrams always have.
double peak_of(const Report& rp, const Kms& k, int kind) {
    double lo = 999.9, hi = -999.9;
    for (int r = 0; r < scale_rows(rp); ++r) {
        const int n = kms_points(k, r);
        for (int j = 0; j < n; ++j) {
            double vals[2] = {kind == 0 ? k.dlt[r][j] : k.mom[r][j], k.momp[r][j]};
            const int nv = kind == 1 && rp.gaibu.dan_sw != 0 ? 2 : 1;
            for (int q = 0; q < nv; ++q) {
                if (vals[q] < lo) lo = vals[q];
                if (vals[q] > hi) hi = vals[q];
            }
        }
    }
    return std::max(std::fabs(lo), std::fabs(hi));
}

double last_depth(const Kms& k, int r) {
    const int n = kms_points(k, r);
    return n > 0 ? k.pit[r][n - 1] : 0.0;
}

MtFig mt_scales(const Report& rp, const Kms& k) {
    MtFig f;
    for (int kind = 0; kind < 2; ++kind) f.ax[kind] = mt_axis(peak_of(rp, k, kind));
    double depth = last_depth(k, 0);
    if (rp.kui_hon == 2) depth = std::max(depth, last_depth(k, 1));
    f.dmax = mt_depth_range(depth);
    f.v = 4700.0 / f.dmax;
    return f;
}

void draw_axes(FILE* fp) {
    pzk_l(fp, 250, 850, 3850, 850, 0, 3);
    pzk_l(fp, 250, 1250, 3850, 1250, 0, 3);
    pzk_l(fp, 2050, 850, 2050, 5950, 1, 3);
}

void draw_legend(FILE* fp, bool pinned) {
    if (pinned) {
        pzk_k(fp, 400, 700, 70, 70, 0, 2, "杭頭固定モーメント M (kN・m)");
        pzk_l(fp, 1480, 670, 1880, 670, 0, 6);
        mt_legend_box(fp, 350, 1430, 1930, 610, 720);
        pzk_k(fp, 2170, 700, 70, 70, 0, 2, "杭頭ピンモーメント M (kN・m)");
        pzk_l(fp, 3250, 670, 3650, 670, 0, 2);
        mt_legend_box(fp, 2120, 3200, 3700, 610, 720);
    } else {
        pzk_k(fp, 500, 700, 70, 70, 0, 2, "モーメント M (kN・m)");
        pzk_l(fp, 1300, 670, 1700, 670, 0, 6);
        mt_legend_box(fp, 450, 1250, 1750, 610, 720);
    }
    pzk_k(fp, 500, 1100, 70, 70, 0, 2, "変  位     δ   (cm)");
    pzk_l(fp, 1300, 1070, 1700, 1070, 1, 2);
    mt_legend_box(fp, 450, 1250, 1750, 1010, 1120);
}

// Value at depth d through the points around interval k: four points where
// the row has them, else every point of the row.
double interp(const std::vector<double>& pit, const std::vector<double>& val, int n, int k, double d) {
    double out = 0.0;
    if (n < 4) {
        lagrange_n(n, pit.data(), val.data(), d, out);
        return out;
    }
    const int b = k == 0 ? 0 : (k == n - 2 ? k - 2 : k - 1);
    lagrange4(&pit[b], &val[b], d, out);
    return out;
}

// One curve: kind 0 the displacement (dashed), 1 a moment (solid, pen given).
MtLines curve_lines(FILE* fp, const MtFig& f, const Kms& k, int r, const std::vector<double>& val, int kind, int pen) {
    MtLines out;
    const int n = kms_points(k, r);
    const std::vector<double>& pit = k.pit[r];
    const double step = kind == 0 ? 10.0 / f.v : 0.05;
    const int steps = pzk_steps(fp, rnd_tani(pit[n - 1] / step, 1.0, 0), PZK_MAX_STEPS,
                                kind == 0 ? "変位の曲線" : "モーメントの曲線");
    int px = mt_x(f, kind, val[0]), py = mt_y(f, pit[0]);
    int iv = 0;
    for (int i = 1; i < steps; ++i) {
        const double d = i * step + pit[0];
        for (int j = 0; j + 1 < n; ++j) {
            if (pit[j] < d && d < pit[j + 1]) {
                iv = j;
                break;
            }
        }
        const int x = mt_x(f, kind, interp(pit, val, n, iv, d)), y = mt_y(f, d);
        if (kind != 0 || i % 2 == 1) out.push_back({px, py, x, y, pen});
        px = x;
        py = y;
    }
    return out;
}

}  // namespace

void make_zm_mt(Report& rp, FILE* fp, int kcase, int r) {
    const Kms* km = case_kms(rp, kcase);
    if (km == nullptr || r < 0 || r >= KUI_ROWS) return;
    case_kuh(rp, kcase);
    const Kms& k = *km;
    // A row without points has no curve to draw: its table stands alone.
    if (kms_points(k, r) == 0) return;
    char name[32];
    rep_snprintf(name, sizeof name, "ZM_MT%02d%1d.PZK", kcase, r);
    pdt_fig(fp, true, name);
    rp.zm_cs1 = MT_CS;
    FILE* fz = mt_open(rp, name, kcase, r);
    const bool pinned = rp.gaibu.dan_sw != 0;
    draw_axes(fz);
    draw_legend(fz, pinned);
    const MtFig f = mt_scales(rp, k);
    mt_value_labels(fz, f, 1, 850);
    mt_value_labels(fz, f, 0, 1250);
    // The curves are worked out first, so that the labels keep clear of them.
    const double ground = r < static_cast<int>(rp.kua.size()) ? rp.kua[r].tosyutu : 0.0;
    const MtLines disp = curve_lines(fz, f, k, r, k.dlt[r], 0, 2);
    const MtLines fixed_head = curve_lines(fz, f, k, r, k.mom[r], 1, 6);
    const MtLines pinned_head = pinned ? curve_lines(fz, f, k, r, k.momp[r], 1, 2) : MtLines{};
    MtLines curves;
    for (const MtLines* c : {&disp, &fixed_head, &pinned_head}) curves.insert(curves.end(), c->begin(), c->end());
    const int mark_x = mt_ground_mark_x(f, ground, curves);
    MtLines all = mt_fixed_lines(f, ground, mark_x);
    all.insert(all.end(), curves.begin(), curves.end());
    mt_depth_labels(fz, f, all);
    pzk_label(fz, "   変 位 δ");
    mt_write(fz, disp);
    pzk_label(fz, "   杭頭固定モーメント M");
    mt_write(fz, fixed_head);
    if (pinned) {
        pzk_label(fz, "   杭頭ピンモーメント M");
        mt_write(fz, pinned_head);
    }
    // Each extreme the table marks, named as the table names it.
    auto what = [&](double x, double m) {
        const std::string mark = extreme_mark(rp, k, r, x, m);
        return mark == "*突出部" ? "突出部" : mark == "*極値" ? "極値" : "";
    };
    std::vector<MtMax> maxima = {{k.mmax[r], k.mmax_x[r], what(k.mmax_x[r], k.mmax[r])}};
    if (pinned && ground_extreme_apart(rp, k, r))
        maxima.push_back({k.mgr[r], k.mgr_x[r], what(k.mgr_x[r], k.mgr[r])});
    if (pinned) maxima.push_back({k.mmaxp[r], k.mmaxp_x[r]});
    mt_max_labels(fz, f, maxima, all);
    mt_ground(fz, f, ground, mark_x);
    rep_close(fz, name);
}
