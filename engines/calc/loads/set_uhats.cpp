#include <cmath>
#include <limits>

#include "chk_cw_reach.h"
#include "hats_kit.h"

namespace {

// The strongest pressure the user gives above the elevation `bottom`: a
// segment across it counts down to it, with its value there.
void uhats_max_above(gaibu& g, int c, const kajyu& low, double bottom) {
    auto take = [&](double p) {
        if (std::fabs(p) > std::fabs(g.hats_max[c])) g.hats_max[c] = std::fabs(p);
    };
    for (int j = 0; j < low.n; ++j) {
        const double y1 = low.lev[j][0], y2 = low.lev[j][1];
        const double p1 = low.prs[j][0], p2 = low.prs[j][1];
        if (y1 >= bottom) take(p1);
        if (y2 >= bottom) {
            take(p2);
        } else if (y1 > bottom) {
            take(p1 + (y1 - bottom) * (p2 - p1) / (y1 - y2));
        }
    }
}

// The same over the curtain plate only: what the user gives below the
// plate bottom acts on the piles, not on the plate.
void uhats_max_plate(gaibu& g, int c, const kajyu& low) { uhats_max_above(g, c, low, g.ref_el - g.cw_kabu); }

}  // namespace

// The curtain plate is checked for the strongest pressure the user gives
// below the superstructure bottom.
void uhats_max(gaibu& g, int c, const kajyu& low) {
    uhats_max_above(g, c, low, -std::numeric_limits<double>::infinity());
}

void set_uhats(gaibu& g, int c, kajyu_p kaj[], kj_user tohen) {
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアが確保できません");
    const kajyu& up = tohen[c][0];
    kj_fill(k, up.n + 2, {});
    kj_add_user(g, k, up);
    if (g.kozo_sw == 0 && cw_has_plate(g)) {
        uhats_max_plate(g, c, tohen[c][1]);
    } else {
        uhats_max(g, c, tohen[c][1]);
    }
    if (k.n != 0) kj_sum(k);
}
