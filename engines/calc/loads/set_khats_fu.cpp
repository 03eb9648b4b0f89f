/*
 * Joins the formula pressure on the superstructure face with the user's rows for the wall below in
 * one load list.
 */
#include "hats_kit.h"

void set_khats_fu(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[], kj_user tohen) {
    gyo_nami& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const sainflou v = khats_rec(g, c, r, "set_khats_fu");
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアを確保できません");
    const kajyu& low = tohen[c][1];
    const hats_segs segs = set_khats_face(g, c, v);
    const int n = static_cast<int>(segs.size());
    // One slot beyond the rows is for the totals, which trai_rows reads at index n.
    kj_fill(k, (n == 0 ? 2 : n + 1) + low.n, segs);
    kj_add_user(g, k, low);
    kj_sum_o(k, g.dosit_ten);
}
