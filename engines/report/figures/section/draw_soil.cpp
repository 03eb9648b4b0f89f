// Soil boundaries of each pile row across its column of the sheet, with the
// elevation of each boundary and, in the study-condition layout, the soil
// kind and its strength between the boundaries, clear of the joint labels.
// A battered pile runs across its row's whole column: a boundary's elevation
// or a layer's texts that it would strike move along their layer, away from
// it, inside their row's column.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "joint_labels.h"
#include "report.h"
#include "section_labels.h"

namespace {

constexpr int SOIL_LEFT = 200;
constexpr int SOIL_RIGHT = 3900;
// A layer with cohesion is clay.
constexpr double CLAY_C0_EPS = 0.0001;

constexpr int ELEVATION_CHARS = 8;  // "%+8.3f"

// Where the rear row's boundary labels start. In the corrosion layout the
// rear row's zone column stands at the study-condition layout's place of
// these labels, and a zone limit at a boundary's level would print its
// elevation over the boundary's: there they stand right of that column
// when they fit before the column's end.
int rear_base(const Report& rp, int mode) {
    const int w = rp.zm_cs1;
    const int beside = SOIL_RIGHT - 12 * w;
    if (mode == 0) return beside;
    const int zones_end = rp.zm_col_x[6] + rp.zm_col_w[6];
    return zones_end + w + ELEVATION_CHARS * w / 2 <= SOIL_RIGHT ? zones_end : beside;
}

// The kind and strength of a layer, two lines from ym, keep clear of the
// joint labels of the piles: one they would stand on moves them under the
// label, or over it, as long as they stay inside their layer (top and bottom
// its boundaries, bottom 0 for the last layer, which has none).
int clear_of_joints(const std::vector<JointLabelBox>& joints, int xt, int width, int ym, int top, int bottom,
                    int w) {
    const int gap = w / 4, dy = pzk_trunc(1.2 * w);
    auto on = [&](int y, const JointLabelBox& j) {
        return xt < j.right && j.left < xt + width && y - w < j.base + gap && j.top - gap < y + dy;
    };
    for (const JointLabelBox& j : joints) {
        if (!on(ym, j)) continue;
        const int under = j.base + gap + w, over = j.top - gap - dy;
        if (bottom == 0 || under + dy + gap <= bottom) return under;
        if (over - w - gap >= top) return over;
        return ym;
    }
    return ym;
}

// A boundary's elevation or a layer's text: it moves along its layer only,
// and keeps half a character from a pile's edge.
FigLabel soil_label(int x, int y, int w, const char* text) {
    FigLabel t;
    t.x = x, t.y = y, t.cw = t.ch = w, t.text = text, t.along = true;
    t.end_room = w / 2;
    return t;
}

}  // namespace

void draw_soil(const Report& rp, FILE* fp, FigLabels& labels, int x, int mode) {
    const int w = rp.zm_cs1;
    const SikKozo& kz = rp.kozo;
    const int left = mode == 0 ? rp.zm_col_x[2] : rp.zm_col_x[4];
    const int xc =
        left + pzk_trunc(((kz.kui_x[0] + kz.kui_x[1]) / 2.0 + kz.jbu_x[0] - rp.dan_model.dan_xmin) * rp.dan_model.dan_scale);
    const int rows = rp.kui_hon < 0 ? 0 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    const std::vector<JointLabelBox> joints = mode == 0 ? joint_label_boxes(rp, left) : std::vector<JointLabelBox>{};
    for (int r = 0; r < rows && r < static_cast<int>(rp.dst.size()); ++r) {
        const Dst& d = rp.dst[r];
        int xa = SOIL_LEFT, xb = SOIL_RIGHT;
        if (rows >= 2) {
            xa = r == 0 ? SOIL_LEFT : xc;
            xb = r == 0 ? xc : SOIL_RIGHT;
        }
        const FigArea column{std::min(xa, xb), FigArea{}.top, std::max(xa, xb), FigArea{}.bottom};
        const int base = r == 0 ? x : rear_base(rp, mode);
        auto boundary = [&](double el) {
            const int y = zm_sheet_y(rp, el);
            pzk_l(fp, xa, y, xb, y, 2, 2);
            char text[64];
            rep_snprintf(text, sizeof text, "%+8.3f", el);
            labels.add(soil_label(base + w, y - pzk_trunc(0.2 * w), w, text), column);
            return y;
        };
        int prev = boundary(d.el[0]);
        const int n = d.n < 0 ? 0 : (d.n > SIK_LAYER_MAX ? SIK_LAYER_MAX : d.n);
        for (int p = 0; p < n; ++p) {
            int ym;
            const int top = prev;
            int bottom = 0;
            if (p + 1 < n) {
                const int yb = boundary(d.el[p + 1]);
                ym = (yb + prev) / 2;
                prev = yb;
                bottom = yb;
            } else {
                ym = prev + 2 * w;
            }
            if (mode != 0) continue;
            const int xt = base + 4 * w;
            const bool clay = std::fabs(d.c0[p]) >= CLAY_C0_EPS;
            char value[64];
            if (clay) {
                rep_snprintf(value, sizeof value, "C=%1.3f+%1.3fZ", d.c0[p], d.k[p]);
            } else {
                rep_snprintf(value, sizeof value, "N=%1.0f", d.nval[p]);
            }
            const int width = static_cast<int>(std::max<size_t>(6, std::strlen(value))) * w / 2;
            ym = clear_of_joints(joints, xt, width, ym, top, bottom, w);
            labels.add_group({soil_label(xt, ym, w, clay ? "粘性土" : "砂質土"),
                              soil_label(xt, ym + pzk_trunc(1.2 * w), w, value)},
                             column);
        }
    }
}

void draw_soil(const Report& rp, FILE* fp, int x, int mode) {
    FigLabels labels;
    draw_soil(rp, fp, labels, x, mode);
    labels.write(fp);
}
