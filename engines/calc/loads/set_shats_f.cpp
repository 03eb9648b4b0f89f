#include "hats_kit.h"

void set_shats_f(gaibu& g, int c, soi_p recs[], kajyu_p kaj[]) {
    soi& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const along_c v = shats_rec(g, c, r, "set_shats_f");
    kajyu& k = hats_new(kaj[c], "波圧モーメント計算用エリアを確保できません");
    const double p = v.p, low = -g.cw_kabu;
    hats_segs segs;
    if (v.t < g.jbu_ten && g.jbu_ten > v.t + 0.25 * v.H) {
        segs = {{v.zt, low, p, p}};  // the knee lies above the top
    } else {
        // From the crest, or from the top when the crest reaches above it,
        // down to the knee; uniform below it to the ground.
        const hats_seg u = v.zc > v.zt ? hats_seg{v.zt, 0.0, shats_p(v, v.zt), 0.0}
                                       : hats_seg{v.zc, 0.0, 0.0, 0.0};
        segs = {{u.y1, v.zk, u.p1, p}, {v.zk, low, p, p}};
    }
    g.hats_max[c] = kj_clip(segs, v.zt, low, p);
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum_o(k, g.dosit_ten);
}
