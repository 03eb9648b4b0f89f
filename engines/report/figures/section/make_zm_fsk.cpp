// The corrosion-rate figure "ZM_FSK.PZK": the cross-section with the piles
// to their tips, the tide levels, the soil, the pile table, the slopes and
// joints, and beside the section one column per pile row with its corrosion
// zones, their limits and rates.
#include <cstdio>

#include "report.h"
#include "section_labels.h"

namespace {

constexpr int FSK_CS = 60;
constexpr int FSK_SHEET_W = 3700;
constexpr int FSK_AREA_H = 5000;
constexpr int FSK_LEFT = 200;
constexpr int FSK_COLS = 7;
// A zone limit closer than this many character heights to the label above
// moves its label down by as much, reached by a bent leader.
constexpr double FSK_LABEL_GAP = 2.8;
constexpr double FSK_RATE_LIFT = 1.5;

void draw_fsk_title(FILE* fp) { pzk_frame_upright(fp, "《 腐 食 速 度 》", 300); }

void set_fsk_scale(Report& rp) {
    DanModel& dm = rp.dan_model;
    const int cs = FSK_CS;
    rp.zm_cs1 = rp.zm_cs2 = cs;
    int* w = rp.zm_col_w;
    w[0] = 22 * cs / 2 + 150;
    w[1] = 2 * cs;
    w[2] = 10 * cs / 2 + 100;
    w[3] = 2 * cs;
    w[5] = 2 * cs;
    w[6] = w[2];
    w[4] = FSK_SHEET_W - (w[0] + w[1] + w[2] + w[3] + w[5] + w[6]);
    const double room = w[4];
    // A drawing without width or height takes the scale of the other
    // direction, or the unit scale: never a division by zero.
    const double dx = dm.dan_xmax - dm.dan_xmin > 0.0 ? dm.dan_xmax - dm.dan_xmin : 0.0;
    const double dy = dm.dan_ymax - dm.dan_ymin > 0.0 ? dm.dan_ymax - dm.dan_ymin : 0.0;
    if (dx > 0.0 && dy > 0.0) {
        const double sx = room / dx, sy = FSK_AREA_H / dy;
        dm.dan_scale = sx < sy ? sx : sy;
    } else if (dx > 0.0) {
        dm.dan_scale = room / dx;
    } else if (dy > 0.0) {
        dm.dan_scale = FSK_AREA_H / dy;
    } else {
        dm.dan_scale = 1.0;
    }
    dm.dan_ymin -= (FSK_AREA_H - dy * dm.dan_scale) / 2.0 / dm.dan_scale;
    w[4] = pzk_trunc(dx * dm.dan_scale / 10.0 + 1.0) * 10;
    int sum = 0;
    for (int i = 0; i < FSK_COLS; ++i) sum += w[i];
    rp.zm_col_x[0] = (FSK_SHEET_W - sum) / 2 + FSK_LEFT;
    for (int i = 1; i < FSK_COLS; ++i) rp.zm_col_x[i] = rp.zm_col_x[i - 1] + w[i - 1];
}

void fsk_text(FILE* fp, int x, int y, int cs, const char* fmt, double v) {
    rep_printf(fp, "K %4d %4d %4d %4d    0 2\n", x, y, cs, cs);
    rep_printf(fp, fmt, v);
    std::fputc('\n', fp);
}

// The zones of one row in the column from b to e. The front column keeps
// its texts at the left and its leaders and arrows at the right; the rear
// column is its mirror image.
void draw_fsk_column(const Report& rp, FILE* fp, int row, bool rear) {
    const int cs = rp.zm_cs1;
    const int col = rear ? 6 : 2;
    const int b = rp.zm_col_x[col], e = b + rp.zm_col_w[col];
    const Fsk& f = rp.fsk[0];
    const int n = f.n[row] < 0 ? 0 : (f.n[row] > SIK_ZONE_MAX ? SIK_ZONE_MAX : f.n[row]);
    const int xt = rear ? e - cs * 10 / 2 : b + cs / 2;
    const int xa = rear ? b + cs / 4 : e - cs / 4;
    const int gap = pzk_trunc(cs * FSK_LABEL_GAP);
    const int lift = pzk_trunc(cs * 0.2);
    int ya = 0, p = 0;
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            ya = zm_sheet_y(rp, f.lv1[row][0]);
            pzk_l(fp, b, ya, e, ya, 0, 2);
            fsk_text(fp, xt, ya - lift, cs, "%+6.3fm", f.lv1[row][0]);
            p = ya;
        }
        const int yb = zm_sheet_y(rp, f.lv2[row][i]);
        const bool bent = !(yb - p > gap);
        if (!bent) {
            pzk_l(fp, b, yb, e, yb, 0, 2);
            p = yb;
        } else {
            p += gap;
            if (rear) {
                pzk_l(fp, b, yb, b + cs / 2, yb, 0, 2);
                pzk_l(fp, b + cs / 2, yb, b + cs, p, 0, 2);
                pzk_l(fp, b + cs, p, e, p, 0, 2);
            } else {
                pzk_l(fp, e, yb, e - cs / 2, yb, 0, 2);
                pzk_l(fp, e - cs / 2, yb, e - cs, p, 0, 2);
                pzk_l(fp, e - cs, p, b, p, 0, 2);
            }
        }
        fsk_text(fp, xt, p - lift, cs, "%+6.3fm", f.lv2[row][i]);
        pzk_y(fp, xa, ya, xa, yb, 50, 30, 2);
        fsk_text(fp, xt, bent ? p - pzk_trunc(cs * FSK_RATE_LIFT) : (ya + p) / 2, cs, "%5.3fmm/年", f.rate[row][i]);
        ya = yb;  // the true level, not the label's
    }
}

void draw_fsk_front(const Report& rp, FILE* fp) { draw_fsk_column(rp, fp, 0, false); }
void draw_fsk_rear(const Report& rp, FILE* fp) { draw_fsk_column(rp, fp, 1, true); }

}  // namespace

void make_zm_fsk(Report& rp) {
    static const char* const name = "ZM_FSK.PZK";
    FILE* fp = pzk_create(name, "zm_fsk.pzk      腐食速度図");
    pzk_size(fp, 46, 64);
    draw_fsk_title(fp);
    get_dan_range(rp.dan_model, 0);
    set_fsk_scale(rp);
    draw_dan_level(rp, fp, rp.zm_col_x[0] + rp.zm_col_w[0], 1);
    draw_dan_outline(rp, fp, 0, rp.zm_col_x[4]);
    // The boundary, angle and joint labels stand where they are clear of
    // every line of the figure, the zone arrows included: they are placed
    // last.
    FigLabels labels;
    draw_soil(rp, fp, labels, rp.zm_col_x[0], 1);
    draw_slope(rp, fp, labels, rp.zm_col_x[4]);
    draw_kui_table(rp, fp);
    if (!rp.fsk.empty()) {
        draw_fsk_front(rp, fp);
        if (rp.kui_hon == 2) draw_fsk_rear(rp, fp);
    }
    draw_joint(rp, labels, rp.zm_col_x[4]);
    labels.write(fp);
    rep_close(fp, name);
}
