/*
 * Carries the uniform breaking-wave pressure down the free-standing wall to its lower end.
 */
#include "hats_kit.h"

void set_sihats_f(gaibu& g, int c, sih_p recs[], kajyu_p kaj[]) {
    sih& r = hats_new(recs[c], "漁港の波圧のためのエリアを確保できません");
    const breaking_c v = sihats_rec(g, c, r);
    kajyu& k = hats_new(kaj[c], "波圧モーメント計算用のエリアを確保できません");
    const double low = -g.cw_kabu;
    hats_segs segs;
    // With s = 2, eta_c = 2.5 and jbu_ten = -1, -0.5 > -1, so the pressure starts at 0.5, below
    // the top at 1.
    if (v.s - v.eta_c > g.jbu_ten) {
        segs = {{v.eta_c - v.s, low, v.p, v.p}};
    } else {
        segs = {{-g.jbu_ten, low, v.p, v.p}};
    }
    kj_clip(segs, -g.jbu_ten, low, v.p);  // a top below the lower end loads nothing
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum_o(k, g.dosit_ten);
}
