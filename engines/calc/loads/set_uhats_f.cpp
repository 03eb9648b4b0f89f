/*
 * Builds the list from the user's rows alone, upper part first, while hats_max looks only at the
 * lower part.
 */
#include "hats_kit.h"

void set_uhats_f(gaibu& g, int c, kajyu_p kaj[], kj_user tohen) {
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアが確保できません");
    const kajyu& up = tohen[c][0];
    const kajyu& low = tohen[c][1];
    kj_fill(k, up.n + low.n + 2, {});
    kj_add_user(g, k, up);
    kj_add_user(g, k, low);
    uhats_max(g, c, low);
    if (k.n != 0) kj_sum_o(k, g.dosit_ten);
}
