/*
 * Combines the trough suction from sg_rec with the user's rows for the wall below.
 */
#include "hats_kit.h"

void sg_thats_fu(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[], kj_user tohen) {
    gyo_nami& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const trough_sg v = sg_rec(g, c, r, "sg_thats_fu");
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアを確保できません");
    const kajyu& low = tohen[c][1];
    // For s >= 0 the face has no rows and hats_max stays as it was.
    const hats_segs segs = sg_thats_face(g, c, v);
    kj_fill(k, static_cast<int>(segs.size()) + low.n + 1, segs);
    kj_add_user(g, k, low);
    kj_sum_o(k, g.dosit_ten);
}
