// The levels of a pressure figure: each tide studied and the structure's
// levels get a label line across the level-label band, in order from the
// highest, with their elevations; tides also the water-level symbol.
#include <cmath>
#include <string>

#include "hat_layout.h"

namespace {

constexpr int TIDE = 1;
constexpr int STRUCTURE = 2;
// A value of kento_sw0, not a Level class: cls is only set to TIDE or STRUCTURE.
constexpr int TIDE_NOT_STUDIED = 3;

struct Level {
    double el;
    int cls;
    std::string label;
};

// Fills out unsorted and returns the count. Up to six of the twelve places go to structure levels,
// so SIK_TIDES must not exceed six.
int collect(const Report& rp, Level out[12]) {
    static const char* const tide_labels[3] = {"H.H.W.L.", "H.W.L.  ", "L.W.L.  "};
    const SikGaibu& g = rp.gaibu;
    int n = 0;
    for (int t = 0; t < SIK_TIDES; ++t) {
        if (g.kento_sw0[t] == TIDE_NOT_STUDIED) continue;
        std::string label;
        if (t < 3) {
            label = tide_labels[t];
        } else {
            char buf[64];
            rep_snprintf(buf, sizeof buf, "%-8s", g.nini_nm.c_str());
            label = buf;
        }
        out[n++] = {g.choi_el[t], TIDE, label};
    }
    const std::string blank(8, ' ');
    out[n++] = {g.jbu_ten, STRUCTURE, blank};
    out[n++] = {g.jbu_kmen, STRUCTURE, blank};
    if (rp.kozo_sw == 0) out[n++] = {g.cw_kabu, STRUCTURE, blank};
    out[n++] = {g.jiban, STRUCTURE, blank};
    // A mound within HAT_EPS of the ground would repeat the same elevation in a second label, so
    // it is left out.
    if (std::fabs(g.jiban - g.mound) >= HAT_EPS) out[n++] = {g.mound, STRUCTURE, blank};
    if (rp.kei_sw >= 2 && std::fabs(g.dosit_ten - g.jiban) >= HAT_EPS && std::fabs(g.dosit_ten - g.mound) >= HAT_EPS)
        out[n++] = {g.dosit_ten, STRUCTURE, blank};
    return n;
}

// From the highest; an equal pair is exchanged too, as the order is given.
void order(Level lv[], int n) {
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (!(lv[i].el > lv[j].el)) std::swap(lv[i], lv[j]);
}

}  // namespace

void draw_hat_level(const Report& rp, FILE* fp, int R, int side) {
    const int d = hat_dir(side);
    Level lv[12];
    const int n = collect(rp, lv);
    order(lv, n);
    int q = 0;
    for (int i = 0; i < n; ++i) {
        const int X = hat_sheet_x(rp, lv[i].el);
        const int p1y = R - 30 * d;
        // Keeps each label line at least HAT_LABEL_GAP past the previous one, q. This relies on
        // the levels being sorted from the highest, so that X never decreases. Were the gap 100,
        // levels at X 1000, 1040 and 1150 would get lines at 1000, 1100 and 1200: a shift carries
        // on to the levels below.
        const int p2x = X - q < HAT_LABEL_GAP ? q + HAT_LABEL_GAP : X;
        const int p2y = R - 60 * d;
        const int p3y = R - 810 * d;
        q = p2x;
        if (p2x == X) {
            pzk_l(fp, X, R, p2x, p3y, 0, 2);
        } else {
            // A shifted label stays tied to its level: a short stub at the true X, a slant to p2x,
            // then the label line.
            pzk_l(fp, X, R, X, p1y, 0, 2);
            pzk_l(fp, X, p1y, p2x, p2y, 0, 2);
            pzk_l(fp, p2x, p2y, p2x, p3y, 0, 2);
        }
        const int yk = side == 0 ? p2y : p3y;
        pzk_k(fp, p2x - 12, yk - 210, HAT_CS1, HAT_CS1, 90, 2, "%s %+8.3f", lv[i].label.c_str(), lv[i].el);
        if (lv[i].cls == TIDE) draw_level_mark(fp, p2x, yk - 105, M_PI / 2);
    }
    // The ground line is drawn at the level's true X, whatever shift its label took, and spans
    // fixed sheet y values independent of R and side.
    const int X = hat_sheet_x(rp, rp.gaibu.jiban);
    pzk_l(fp, X, 400, X, 6100, 0, 2);
    draw_ground_mark(fp, X, 650, 0.0);
}
