// The force arrows of one situation: a vertical force stands on the
// reference level at its horizontal position, a horizontal one on the
// reference point's line at its elevation; each with its value and, away
// from the reference point, a dimension to it.
#include <cmath>
#include <cstring>

#include "fig_labels.h"
#include "gai_figure.h"

namespace {

constexpr int HEAD_LEN = 50;
constexpr int HEAD_HALF = 30;

struct Sheet {
    const Report& rp;
    int yref;
    int X(double e) const { return hat_sheet_x(rp, e); }
    int Y(double x) const {
        const DanModel& dm = rp.dan_model;
        return pzk_trunc(yref - std::trunc((x - dm.dan_xmin) * dm.dan_scale));
    }
};

int text_len(const char* t) { return static_cast<int>(std::strlen(t)); }

// The drawing area of the turned sheet: right of the title column.
constexpr FigArea GAI_AREA{300, 300, 4000, 6200};

// Values and dimensions are placed once all arrows are drawn, clear of them.
void put_text(const Report& rp, FigLabels& labels, int x, int y, const char* t) {
    FigLabel label;
    label.x = x, label.y = y, label.cw = label.ch = rp.zm_cs1, label.angle = 90, label.text = t;
    labels.add(label);
}

void force_line(FILE* fp, int x1, int y1, int x2, int y2) { pzk_l(fp, x1, y1, x2, y2, 0, 6); }
void extension(FILE* fp, int x1, int y1, int x2, int y2) { pzk_l(fp, x1, y1, x2, y2, 0, 1); }

void vertical(const Report& rp, FILE* fp, FigLabels& labels, int xr, int yr, int yi, double v, double dx) {
    char t[64];
    if ((rp.kei_sw == 0 || rp.kei_sw == 1) && yi != yr) {
        extension(fp, xr - 50, yr, xr - 150, yr);
        extension(fp, xr - 50, yi, xr - 150, yi);
        pzk_y(fp, xr - 100, yr, xr - 100, yi, HEAD_LEN, HEAD_HALF, 2);
        rep_snprintf(t, sizeof t, "%1.3lf", std::fabs(dx));
        put_text(rp, labels, xr - 100, (yr + yi) / 2 + pzk_trunc(text_len(t) * rp.zm_cs1 / 2.0), t);
    }
    const int ex = pzk_trunc(xr - std::trunc(v * rp.hat_pscale));
    force_line(fp, xr, yi, ex, yi);
    if (v > 0) {
        force_line(fp, xr, yi, xr - HEAD_LEN, yi + HEAD_HALF);
        force_line(fp, xr, yi, xr - HEAD_LEN, yi - HEAD_HALF);
    } else {
        force_line(fp, ex, yi, ex + HEAD_LEN, yi + HEAD_HALF);
        force_line(fp, ex, yi, ex + HEAD_LEN, yi - HEAD_HALF);
    }
    char num[48];
    rep_snprintf(num, sizeof num, "%.3lf", v);
    rep_snprintf(t, sizeof t, "%s kN/m", num);
    put_text(rp, labels, ex - 10, yi + pzk_trunc(text_len(t) * rp.zm_cs1 / 4.0), t);
}

void horizontal(const Report& rp, FILE* fp, FigLabels& labels, int xr, int yr, int xi, double h, double dy) {
    char t[64];
    if (xi != xr) {
        extension(fp, xr, yr + 50, xr, yr + 150);
        extension(fp, xi, yr + 50, xi, yr + 150);
        pzk_y(fp, xr, yr + 100, xi, yr + 100, HEAD_LEN, HEAD_HALF, 2);
        rep_snprintf(t, sizeof t, "%.3lf", std::fabs(dy));
        // The turned text's characters lie on the side of its base line
        // towards smaller x: half a character past the middle centres
        // them between the extension lines, clear of the force's line.
        put_text(rp, labels, (xr + xi) / 2 + rp.zm_cs1 / 2, yr + pzk_trunc(text_len(t) * rp.zm_cs1 / 2.0) + 130, t);
    }
    const int ey = pzk_trunc(yr + std::trunc(h * rp.hat_pscale));
    force_line(fp, xi, yr, xi, ey);
    if (h > 0) {
        force_line(fp, xi, yr, xi + HEAD_HALF, yr + HEAD_LEN);
        force_line(fp, xi, yr, xi - HEAD_HALF, yr + HEAD_LEN);
    } else {
        force_line(fp, xi, ey, xi + HEAD_HALF, ey - HEAD_LEN);
        force_line(fp, xi, ey, xi - HEAD_HALF, ey - HEAD_LEN);
    }
    rep_snprintf(t, sizeof t, "%.3lf kN/m", h);
    put_text(rp, labels, xi - 10, (yr + ey) / 2 + pzk_trunc(text_len(t) * rp.zm_cs1 / 4.0), t);
}

}  // namespace

void draw_gai_force(const Report& rp, FILE* fp, int k, int yref) {
    if (!(rp.hat_pmax > 0.0)) return;
    const Tagai& t = rp.tagai;
    const Sheet s{rp, yref};
    const bool piles = rp.kei_sw == 0 || rp.kei_sw == 1;
    const int n = t.n < SIK_GAI_MAX ? t.n : SIK_GAI_MAX;
    const int sk = k == 0 ? 0 : 1;
    int xr = s.X(t.y0);
    FigLabels labels(GAI_AREA);
    const int yr = s.Y(t.x0);
    for (int i = 0; i < n; ++i) {
        const int xi = s.X(t.y[i][sk]);
        const int yi = piles ? s.Y(t.x[i][sk]) : s.Y(rp.kozo.kui_x[0]);
        if (t.v[i][sk] != 0.0) vertical(rp, fp, labels, xr, yr, yi, t.v[i][sk], t.x0 - t.x[i][sk]);
        if (t.h[i][sk] != 0.0) {
            // The sheet-pile methods measure horizontal forces from the ground.
            if (!piles) xr = s.X(t.gl);
            const double dy = piles ? t.y0 - t.y[i][sk] : t.gl - t.y[i][sk];
            horizontal(rp, fp, labels, xr, yr, xi, t.h[i][sk], dy);
        }
    }
    labels.write(fp);
}
