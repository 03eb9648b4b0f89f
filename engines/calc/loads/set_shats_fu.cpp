/*
 * Lists the formula pressure on the face and then the user's rows below it, summed with the arm
 * offset.
 */
#include "hats_kit.h"

void set_shats_fu(gaibu& g, int c, soi_p recs[], kajyu_p kaj[], kj_user tohen) {
    soi& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const along_c v = shats_rec(g, c, r, "set_shats_fu");
    kajyu& k = hats_new(kaj[c], "波圧モーメント計算用エリアを確保できません");
    const kajyu& low = tohen[c][1];
    const hats_segs segs = set_shats_face(g, c, v);
    const int n = static_cast<int>(segs.size()) + low.n;
    // With no rows the totals stay unwritten; trai_rows counts such a list as 0.
    if (n == 0) return;
    kj_fill(k, n + 1, segs);
    kj_add_user(g, k, low);
    kj_sum_o(k, g.dosit_ten);
}
