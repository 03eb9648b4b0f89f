// The study-condition figure "ZM_KNT.PZK": the cross-section with the piles
// to their tips, the levels, the soil of each pile row, the inclination,
// joints and tips of the piles, and the table of the pile dimensions.
#include <cstdio>

#include "report.h"
#include "section_labels.h"

namespace {

// Character sizes of the figure's texts and of its pile table.
constexpr int KNT_CS1 = 70;
constexpr int KNT_CS2 = 60;
// Width of the sheet's drawing area and the height the drawing may take.
constexpr int KNT_SHEET_W = 3700;
constexpr int KNT_AREA_H = 4700;
constexpr int KNT_LEFT = 200;

}  // namespace

void draw_knt_title(FILE* fp) { pzk_frame_upright(fp, "《 検 討 条 件 図 》", 300); }

void set_knt_scale(Report& rp) {
    DanModel& dm = rp.dan_model;
    rp.zm_cs1 = KNT_CS1;
    rp.zm_cs2 = KNT_CS2;
    rp.zm_col_w[0] = 22 * rp.zm_cs1 / 2 + 150;
    rp.zm_col_w[1] = 2 * rp.zm_cs1;
    const double w = KNT_SHEET_W - rp.zm_col_w[0] - rp.zm_col_w[1];
    const double h = KNT_AREA_H;
    // A drawing without width or height (or an empty model) takes the
    // scale of the other direction, or the unit scale: never a division
    // by zero.
    double dx = dm.dan_xmax - dm.dan_xmin;
    double dy = dm.dan_ymax - dm.dan_ymin;
    if (!(dx > 0.0)) dx = 0.0;
    if (!(dy > 0.0)) dy = 0.0;
    if (dx > 0.0 && dy > 0.0) {
        const double sx = w / dx, sy = h / dy;
        dm.dan_scale = sx < sy ? sx : sy;
    } else if (dx > 0.0) {
        dm.dan_scale = w / dx;
    } else if (dy > 0.0) {
        dm.dan_scale = h / dy;
    } else {
        dm.dan_scale = 1.0;
    }
    dm.dan_ymin -= (h - dy * dm.dan_scale) / 2.0 / dm.dan_scale;
    // The next multiple of 10 above the drawing's width.
    rp.zm_col_w[2] = pzk_trunc(dx * dm.dan_scale / 10.0 + 1.0) * 10;
    rp.zm_col_x[0] = (KNT_SHEET_W - (rp.zm_col_w[0] + rp.zm_col_w[1] + rp.zm_col_w[2])) / 2 + KNT_LEFT;
    rp.zm_col_x[1] = rp.zm_col_x[0] + rp.zm_col_w[0];
    rp.zm_col_x[2] = rp.zm_col_x[1] + rp.zm_col_w[1];
}

void make_zm_knt(Report& rp) {
    static const char* const name = "ZM_KNT.PZK";
    FILE* fp = pzk_create(name, "zm_knt.pzk      検討条件図");
    pzk_size(fp, 46, 64);
    draw_knt_title(fp);
    get_dan_range(rp.dan_model, 0);
    set_knt_scale(rp);
    draw_dan_level(rp, fp, rp.zm_col_x[0] + rp.zm_col_w[0], 0);
    draw_dan_outline(rp, fp, 0, rp.zm_col_x[2]);
    draw_kui_table(rp, fp);
    // The soil, angle and joint labels stand where they are clear of every
    // line of the figure, the piles' included: they are placed last.
    FigLabels labels;
    draw_soil(rp, fp, labels, rp.zm_col_x[0], 0);
    draw_slope(rp, fp, labels, rp.zm_col_x[2]);
    draw_joint(rp, labels, rp.zm_col_x[2]);
    draw_elev(rp, fp, rp.zm_col_x[2]);
    labels.write(fp);
    rep_close(fp, name);
}
