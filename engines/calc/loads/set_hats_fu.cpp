#include "hats_kit.h"

void set_hats_fu(gaibu& g, int c, aid_p aids[], kajyu_p kaj[], kj_user tohen) {
    aid& a = hats_new(aids[c], "波圧用エリアを確保できません");
    const goda_c v = goda_aid(g, c, a);
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアが確保できません");
    const kajyu& low = tohen[c][1];
    // The superstructure face by the formula, the wall below it as the user gave it.
    const hats_segs segs = set_hats_face(g, c, v);
    kj_fill(k, static_cast<int>(segs.size()) + low.n + 2, segs);
    kj_add_user(g, k, low);
    kj_sum_o(k, g.dosit_ten);
}
