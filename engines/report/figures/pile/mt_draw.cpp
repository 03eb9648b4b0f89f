// Parts shared by the depth diagrams of piles and sheet piles.
#include <cmath>
#include <cstring>

#include "pile_fig.h"

namespace {

const char* row_name(const Report& rp, int r) {
    if (rp.kui_hon == 2) return r == 0 ? "前  杭" : "後  杭";
    if (rp.kozo_sw == 1) return "鋼管矢板";
    return rp.hkui_sw == 1 ? "H形鋼杭" : "鋼管杭";
}

const char* side_text(const Kuh& h) {
    if (h.jisin == 0) return h.kind == 1 ? "波の山が作用" : "波の谷が作用";
    return h.kind == 1 ? "港外側から作用" : "港内側から作用";
}

int text_len(const char* s) { return static_cast<int>(std::strlen(s)); }

}  // namespace

int mt_x(const MtFig& f, int kind, double x) {
    const MtAxis& a = f.ax[kind];
    return MT_X0 + pzk_trunc((x + a.a * a.h) * a.s);
}

int mt_y(const MtFig& f, double d) { return MT_Y0 + pzk_trunc(d * f.v); }

FILE* mt_open(const Report& rp, const char* name, int kcase, int r) {
    std::string head = std::string(name) + "    モーメント図";
    FILE* fp = pzk_create(name, head.c_str());
    pzk_size(fp, 46, 64);
    const Kuh& h = rp.kuh[kcase];
    char title[160];
    rep_snprintf(title, sizeof title, "〔%s〕 %s  %s(%+7.3fm)  %s", row_name(rp, r), h.jisin == 0 ? "波圧時" : "地震時",
                  h.nm.c_str(), h.lv, side_text(h));
    pzk_frame_upright(fp, title, 200);
    return fp;
}

void mt_value_labels(FILE* fp, const MtFig& f, int kind, int y0) {
    const MtAxis& a = f.ax[kind];
    for (int j = 0; j <= 2 * a.a; ++j) {
        const double x = j * a.h - a.a * a.h;
        const int X = MT_X0 + pzk_trunc(j * a.h * a.s);
        pzk_l(fp, X, y0, X, y0 - 20, 0, 2);
        char t[48];
        rep_snprintf(t, sizeof t, "%1.2f", x);
        pzk_k(fp, X - text_len(t) * MT_CS / 4, y0 - pzk_trunc(MT_CS * 0.2) - 20, MT_CS, MT_CS, 0, 2, "%s", t);
    }
}

void mt_depth_labels(FILE* fp, const MtFig& f) {
    // Every 10 m down to the depth range; a damaged depth would give labels
    // without end (and an int that overflows on the way).
    const int labels = pzk_steps(fp, f.dmax / 10.0, PZK_MAX_STEPS, "深さの目盛");
    for (int i = 1; i <= labels; ++i) {
        const int d = 10 * i;
        char t[32];
        rep_snprintf(t, sizeof t, "%1.0f", static_cast<double>(d));
        pzk_k(fp, 2050 - text_len(t) * MT_CS / 4, mt_y(f, d), MT_CS, MT_CS, 0, 2, "%s", t);
    }
}

void mt_legend_box(FILE* fp, int x1, int xm, int x2, int y1, int y2) {
    pzk_l(fp, x1, y1, x2, y1, 0, 2);
    pzk_l(fp, x1, y2, x2, y2, 0, 2);
    pzk_l(fp, x1, y1, x1, y2, 0, 2);
    pzk_l(fp, xm, y1, xm, y2, 0, 2);
    pzk_l(fp, x2, y1, x2, y2, 0, 2);
}

void mt_max_label(FILE* fp, const MtFig& f, double m, double d) {
    const int X = mt_x(f, 1, m), Y = mt_y(f, d);
    const int lead = MT_CS * 21 / 2;
    const int ty = Y - pzk_trunc(MT_CS * 0.2);
    if (m < 0.0) {
        pzk_l(fp, X, Y, X + lead, Y, 0, 2);
        pzk_k(fp, X + MT_CS * 2 / 2, ty, MT_CS, MT_CS, 0, 2, "Max=%+8.3f(kN・m)", m);
    } else {
        pzk_l(fp, X, Y, X - lead, Y, 0, 2);
        pzk_k(fp, X - MT_CS * 20 / 2, ty, MT_CS, MT_CS, 0, 2, "Max=%+8.3f(kN・m)", m);
    }
}

void mt_ground(FILE* fp, const MtFig& f, double d) {
    const int Y = MT_Y0 + pzk_trunc(f.v * d);
    pzk_l(fp, 250, Y, 3850, Y, 0, 2);
    draw_ground_mark(fp, 3570, Y, -M_PI / 2.0);
}
