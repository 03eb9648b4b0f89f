// Level lines of the section figures: tides and structure levels sorted
// from the top, each label in a column left of the drawing. A label that
// would come closer than 1.6 text heights to the one above is pushed down
// and reached by a bent leader; never so little that a soil boundary runs
// through its text.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report.h"

namespace {

constexpr int LEVEL_TIDE = 1;
constexpr int LEVEL_STRUCTURE = 2;
constexpr int KENTO_NONE = 3;  // the tide is neither studied nor shown
// Below this difference the mound lies at the ground and has no level.
constexpr double MOUND_EPS = 0.0001;

struct Level {
    double el;
    int type;
    std::string name;  // 8 characters
};

std::vector<Level> levels_of(const Report& rp, int levels) {
    static const char* const tide_names[3] = {"H.H.W.L.", "H.W.L.  ", "L.W.L.  "};
    const SikGaibu& g = rp.gaibu;
    std::vector<Level> out;
    for (int k = 0; k < SIK_TIDES; ++k) {
        if (g.kento_sw0[k] == KENTO_NONE) continue;
        char name[64];
        rep_snprintf(name, sizeof name, "%-8s", k < 3 ? tide_names[k] : g.nini_nm.c_str());
        out.push_back({g.choi_el[k], LEVEL_TIDE, name});
    }
    if (levels == 0) {
        const std::string blank(8, ' ');
        out.push_back({g.jbu_ten, LEVEL_STRUCTURE, blank});
        out.push_back({g.jbu_kmen, LEVEL_STRUCTURE, blank});
        if (rp.kozo_sw == 0) out.push_back({g.cw_kabu, LEVEL_STRUCTURE, blank});
        out.push_back({g.jiban, LEVEL_STRUCTURE, blank});
        if (std::fabs(g.jiban - g.mound) >= MOUND_EPS) out.push_back({g.mound, LEVEL_STRUCTURE, blank});
    }
    // The exchange sort of the plot file, so both drawings order equal
    // levels alike.
    for (size_t i = 0; i < out.size(); ++i)
        for (size_t j = i + 1; j < out.size(); ++j)
            if (!(out[i].el > out[j].el)) std::swap(out[i], out[j]);
    return out;
}

// The sheet y of every soil boundary the figure draws.
std::vector<int> soil_lines(const Report& rp) {
    std::vector<int> out;
    const int rows = rp.kui_hon < 0 ? 0 : (rp.kui_hon > SIK_ROWS ? SIK_ROWS : rp.kui_hon);
    for (int r = 0; r < rows && r < static_cast<int>(rp.dst.size()); ++r) {
        const Dst& d = rp.dst[r];
        const int n = d.n < 1 ? 1 : (d.n > SIK_LAYER_MAX ? SIK_LAYER_MAX : d.n);
        for (int p = 0; p < n; ++p) out.push_back(zm_sheet_y(rp, d.el[p]));
    }
    return out;
}

// The line y of a label (its text from y - text_h to y - lift) moved down
// until no soil boundary runs through its text.
int under_soil_lines(const std::vector<int>& soil, int y, int text_h, int lift) {
    for (size_t pass = 0; pass <= soil.size(); ++pass) {
        bool moved = false;
        for (int ys : soil) {
            if (y - text_h < ys && ys < y - lift) {
                y = ys + text_h;
                moved = true;
            }
        }
        if (!moved) break;
    }
    return y;
}

}  // namespace

void draw_dan_level(const Report& rp, FILE* fp, int x, int levels) {
    const int w = rp.zm_cs1;
    const int min_gap = pzk_trunc(1.6 * w);
    const int lift = pzk_trunc(0.2 * w);  // of a label's base line above its line
    const int text_h = w + lift;          // from a label's line to its top
    int prev = 0;
    const std::vector<int> soil = soil_lines(rp);
    for (const Level& lv : levels_of(rp, levels)) {
        const int x0 = x;
        const int y0 = zm_sheet_y(rp, lv.el);
        const int x1 = x0 - w / 2;
        const int x2 = x1 - w / 2;
        int y2 = y0 - prev < min_gap ? prev + min_gap : y0;
        // A label pushed down would stand across a soil boundary (the
        // ground's runs at its own level, across the whole figure): it goes
        // on down until its text stands under the boundary.
        if (y2 != y0) y2 = under_soil_lines(soil, y2, text_h, lift);
        const int x3 = lv.type == LEVEL_TIDE ? x2 - (w / 2) * 20 - 150 : x2 - (w / 2) * 10;
        const int y3 = y2;
        prev = y3;
        if (y2 == y0) {
            pzk_l(fp, x0, y0, x3, y3, 0, 2);
        } else {
            pzk_l(fp, x0, y0, x1, y0, 0, 2);
            pzk_l(fp, x1, y0, x2, y2, 0, 2);
            pzk_l(fp, x2, y2, x3, y3, 0, 2);
        }
        pzk_k(fp, x2 - (w / 2) * 18, y3 - lift, w, w, 0, 2, "%s %+8.3f", lv.name.c_str(), lv.el);
        if (lv.type == LEVEL_TIDE) draw_level_mark(fp, x3 + w / 2 + 75, y3, 0.0);
    }
}
