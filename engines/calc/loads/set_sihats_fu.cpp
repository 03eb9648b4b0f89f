/*
 * Combines the breaking-wave pressure on the face with the user's rows for the wall below.
 */
#include "hats_kit.h"

void set_sihats_fu(gaibu& g, int c, sih_p recs[], kajyu_p kaj[], kj_user tohen) {
    sih& r = hats_new(recs[c], "漁港の波圧のためのエリアを確保できません");
    const breaking_c v = sihats_rec(g, c, r);
    kajyu& k = hats_new(kaj[c], "波圧モーメント計算用のエリアを確保できません");
    const kajyu& low = tohen[c][1];
    const hats_segs segs = set_sihats_face(g, v);
    kj_fill(k, static_cast<int>(segs.size()) + low.n + 1, segs);
    // The user's rows must be in before kj_sum_o, or the totals would miss them.
    kj_add_user(g, k, low);
    kj_sum_o(k, g.dosit_ten);
}
