/*
 * Combines the trough suction on the face with the user's rows for the wall below.
 */
#include "hats_kit.h"

void set_thats_fu(gaibu& g, int c, aid_p aids[], kajyu_p kaj[], kj_user tohen) {
    aid& a = hats_new(aids[c], "波圧用のエリアを確保できません");
    const goda_t v = goda_taid(g, c, a, "set_thats_fu");
    kajyu& k = hats_new(kaj[c], "波圧モーメントのエリアを確保できません");
    const kajyu& low = tohen[c][1];
    const hats_segs segs = set_thats_face(g, v);
    // An empty face is no reason to stop here, since the user's rows may still load the wall.
    kj_fill(k, static_cast<int>(segs.size()) + low.n + 1, segs);
    kj_add_user(g, k, low);
    kj_sum_o(k, g.dosit_ten);
}
