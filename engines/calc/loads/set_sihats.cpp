/*
 * Turns the uniform breaking-wave pressure on the superstructure face into segments and sums them
 * without an arm offset.
 */
#include "hats_kit.h"

void set_sihats(gaibu& g, int c, sih_p recs[], kajyu_p kaj[]) {
    sih& r = hats_new(recs[c], "漁港の波圧のためのエリアを確保できません");
    const breaking_c v = sihats_rec(g, c, r);
    kajyu& k = hats_new(kaj[c], "波圧モーメント計算用のエリアを確保できません");
    const hats_segs segs = set_sihats_face(g, v);
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum(k);
}
