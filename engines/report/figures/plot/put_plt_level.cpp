// Water levels and structure levels at the left of the drawing: a line from
// the level to its label, bent down where it would come closer than g to the
// label above, the water-level symbol on the tides, and the ground mark.
// The drawing program shows a half-width character about as wide as it is
// high (the soil labels take it so too): a label takes the character size
// for each of its bytes, and stands wholly left of its line's bend, with the
// water-level symbol left of a tide's label, so that no label runs into the
// drawing, its own line or another label's.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report.h"

namespace {

constexpr int LEVEL_NM_LEN = 8;  // bytes of a level's name
// In characters: from a label's end to its line's bend; from a tide line's
// end to its label, with the water-level symbol (1.2 characters wide) in
// the middle; how far a structure level's line reaches before its value.
constexpr double LABEL_GAP_CHARS = 0.5;
constexpr double MARK_ROOM_CHARS = 3.0;
constexpr double MARK_AT_CHARS = 1.5;
constexpr double STRUCTURE_LEAD_CHARS = 1.0;
// The level lines start this far left of the drawing.
constexpr double LEVEL_LEAD_MM = 10.0;
// The ground mark reaches 20 symbol units left of its point, 240 right and
// 50 down, at 0.042 mm a unit; it keeps this far from a pile's edge.
constexpr double GROUND_MARK_LEFT = 0.84, GROUND_MARK_RIGHT = 10.08, GROUND_MARK_DEPTH = 2.1;
constexpr double GROUND_MARK_GAP = 1.0;

struct Level {
    double el = 0;
    int type = 0;  // 1 a tide, 2 a structure level
    std::string nm;
};

std::vector<Level> level_list(const Report& rp) {
    const SikGaibu& g = rp.gaibu;
    std::vector<Level> list;
    const char* tide_nm[SIK_TIDES] = {"H.H.W.L.", "H.W.L.", "L.W.L.", nullptr};
    for (int t = 0; t < SIK_TIDES; ++t) {
        if (g.kento_sw0[t] == 3) continue;
        std::string nm = tide_nm[t] != nullptr ? tide_nm[t] : g.nini_nm;
        nm.resize(cp932_cut(nm.c_str(), LEVEL_NM_LEN));
        nm.resize(LEVEL_NM_LEN, ' ');
        list.push_back({g.choi_el[t], 1, nm});
    }
    const std::string blank(LEVEL_NM_LEN, ' ');
    list.push_back({g.jbu_ten, 2, blank});
    list.push_back({g.jbu_kmen, 2, blank});
    if (rp.kozo_sw == 0) list.push_back({g.cw_kabu, 2, blank});
    list.push_back({g.jiban, 2, blank});
    if (std::fabs(g.jiban - g.mound) >= 0.0001) list.push_back({g.mound, 2, blank});
    // Exchange sort by decreasing elevation; equal elevations are exchanged
    // too, which fixes the order of coinciding levels.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            if (!(list[i].el > list[j].el)) std::swap(list[i], list[j]);
        }
    }
    return list;
}

std::string level_text(const Level& lv) {
    char text[64];
    rep_snprintf(text, sizeof text, "%s %+8.3f", lv.nm.c_str(), lv.el);
    return text;
}

// Where a level's label and line end on the left, for the bend at x2.
struct LevelRun {
    double text_x;  // the label's start (its first byte, a blank or not)
    double line_x;  // the line's left end
};

LevelRun level_run(const Level& lv, const std::string& text, double x2, double cs) {
    const double text_x = x2 - (LABEL_GAP_CHARS + static_cast<double>(text.size())) * cs;
    if (lv.type == 1) return {text_x, text_x - MARK_ROOM_CHARS * cs};
    const size_t ink = text.find_first_not_of(' ');
    const double ink_x = text_x + static_cast<double>(ink == std::string::npos ? 0 : ink) * cs;
    return {text_x, ink_x - STRUCTURE_LEAD_CHARS * cs};
}

// From a level line's start to its bend: half a character each way.
double bend_x(double x, double cs) { return x - cs; }

// The ground mark's point: 20 mm inside the soil columns' right end (5 mm
// past the drawing's), or right of the piles where one stands there at the
// ground (a rear row near the end): a hatch across a pile reads as ground
// inside it.
double ground_mark_x(const Report& rp, double xo) {
    const DanModel& dm = rp.dan_model;
    const double width = (dm.dan_xmax - dm.dan_xmin) * 1000.0 / dm.dan_scale;
    const double x = xo + width + 5.0 - 20.0;
    const double y = plt_y(dm, rp.gaibu.jiban, 0.0);
    double lo = 0.0, hi = 0.0;
    if (!plt_pile_span(rp, xo, y - GROUND_MARK_DEPTH, y, &lo, &hi)) return x;
    const bool clear = x + GROUND_MARK_RIGHT + GROUND_MARK_GAP <= lo || x - GROUND_MARK_LEFT - GROUND_MARK_GAP >= hi;
    return clear ? x : hi + GROUND_MARK_GAP + GROUND_MARK_LEFT;
}

}  // namespace

double plt_level_room(const Report& rp) {
    const double cs = rp.plt_csize;
    double room = 0.0;
    for (const Level& lv : level_list(rp)) {
        const LevelRun run = level_run(lv, level_text(lv), bend_x(0.0, cs), cs);
        room = std::max(room, -std::min(run.text_x, run.line_x));
    }
    return room;
}

void put_plt_level(const Report& rp, FILE* fp, double x) {
    const DanModel& dm = rp.dan_model;
    const double cs = rp.plt_csize;
    const double g = std::trunc(1.6 * cs);
    double prev = 9999.0;
    for (const Level& lv : level_list(rp)) {
        const double x0 = x;
        const double y0 = plt_y(dm, lv.el, 0.0);
        const double x1 = x0 - cs / 2.0;
        const double x2 = bend_x(x0, cs);
        const double y2 = prev - y0 >= g ? y0 : prev - g;
        const std::string text = level_text(lv);
        const LevelRun run = level_run(lv, text, x2, cs);
        const double x3 = run.line_x;
        const double y3 = y2;
        prev = y3;
        if (y2 == y0) {
            plt_dl(fp, x0, y0, x3, y3, 0, 0, 1);
        } else {
            plt_dl(fp, x0, y0, x1, y0, 0, 0, 1);
            plt_dl(fp, x1, y0, x2, y2, 0, 0, 1);
            plt_dl(fp, x2, y2, x3, y3, 0, 0, 1);
        }
        plt_vj(fp, run.text_x, y3 + std::trunc(0.2 * cs), cs, text.c_str());
        if (lv.type == 1) put_plt_level_mark(rp, fp, x3 + MARK_AT_CHARS * cs, y3, 0.0);
    }
    put_plt_ground_mark(fp, ground_mark_x(rp, x + LEVEL_LEAD_MM), plt_y(dm, rp.gaibu.jiban, 0.0), -M_PI / 2.0);
}
