#include <cmath>

#include "hats_kit.h"

// The curtain plate is checked for the strongest pressure the user gives
// below the superstructure bottom.
void uhats_max(gaibu& g, int c, const kajyu& low) {
    for (int j = 0; j < low.n; ++j) {
        for (double p : low.prs[j]) {
            if (std::fabs(p) > std::fabs(g.hats_max[c])) g.hats_max[c] = std::fabs(p);
        }
    }
}

void set_uhats(gaibu& g, int c, kajyu_p kaj[], kj_user tohen) {
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアが確保できません");
    const kajyu& up = tohen[c][0];
    kj_fill(k, up.n + 2, {});
    kj_add_user(g, k, up);
    uhats_max(g, c, tohen[c][1]);
    if (k.n != 0) kj_sum(k);
}
