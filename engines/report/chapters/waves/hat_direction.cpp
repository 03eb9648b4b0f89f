/*
 * Chooses the figure's side from the first segment not zero at both ends; without one, 0.
 */
#include "hat_pages.h"

int hat_direction(const Report& rp, int c) {
    const Hp& hp = rp.hp[c];
    for (int s = 0; s < hp.n && s < SIK_SEG_MAX; ++s) {
        const double p1 = hp.p[2 * s], p2 = hp.p[2 * s + 1];
        if (p1 == 0 && p2 == 0) continue;
        return p1 <= 0 && p2 <= 0 ? 1 : 0;
    }
    return 0;
}
