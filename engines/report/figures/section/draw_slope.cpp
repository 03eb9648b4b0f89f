// Inclination marks of the batter piles: where the pile axis meets the
// ground, a vertical, the arc from it to the axis and the angle in degrees.
// Between the vertical and the pile there is no room for the angle: the
// vertical's foot and the pile's edge run through it there. It stands beside
// the arc across the vertical, level with the arc's end on it.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "report.h"
#include "section_labels.h"

namespace {

// Gap between the vertical and the angle beside it, of a character width.
constexpr double ANGLE_GAP = 0.25;

}  // namespace

void draw_slope(const Report& rp, FILE* fp, FigLabels& labels, int x0) {
    const int w = rp.zm_cs1;
    const DanModel& dm = rp.dan_model;
    const double jiban = rp.gaibu.jiban;
    const int rows = rp.kui_hon < 0 ? 0 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    for (int r = 0; r < rows; ++r) {
        const double kaku = rp.kozo.kui_kaku[r];
        if (rnd_tani(kaku, 1.0, 0) == 0.0) continue;
        // The pile axis runs from the head point to the tip point of the
        // row in the drawing model.
        const int tip = dm.dan_tip[r];
        const int head = tip - 1;
        if (head < 0 || tip >= dm.dan_pn) continue;
        double cx = 0, cy = 0;
        if (get_cross_pt(dm.dan_x[head], dm.dan_y[head], dm.dan_x[tip], dm.dan_y[tip], -100.0, jiban, 100.0, jiban, cx,
                         cy) < 0)
            continue;
        const int sx = zm_sheet_x(rp, cx, x0), sy = zm_sheet_y(rp, cy);
        char label[32];
        rep_snprintf(label, sizeof label, "%1.0fﾟ", std::fabs(kaku));
        const int tw = static_cast<int>(std::strlen(label)) * w / 2;
        int rad = pzk_trunc(tw / std::tan(std::fabs(kaku) * M_PI / 180.0));
        if (rad < 3 * w) rad = 3 * w;
        const double a = (kaku + 90.0) * M_PI / 180.0;
        const int ax = sx + pzk_trunc(rad * std::cos(a)), ay = sy + pzk_trunc(rad * std::sin(a));
        pzk_l(fp, sx, sy, sx, sy + rad + w / 2, 0, 2);
        if (kaku > 0) {
            pzk_p(fp, ax, ay, sx, sy, sx, sy + rad, 2);
        } else {
            pzk_p(fp, sx, sy + rad, sx, sy, ax, ay, 2);
        }
        // A positive inclination turns the axis to the left of the vertical.
        const int gap = pzk_trunc(ANGLE_GAP * w);
        FigLabel t;
        t.x = kaku > 0 ? sx + gap : sx - gap - tw;
        t.y = sy + rad + w / 2;
        t.cw = t.ch = w;
        t.text = label;
        labels.add(t);
    }
}

void draw_slope(const Report& rp, FILE* fp, int x0) {
    FigLabels labels;
    draw_slope(rp, fp, labels, x0);
    labels.write(fp);
}
