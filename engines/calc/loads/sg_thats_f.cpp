#include "hats_kit.h"

void sg_thats_f(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[]) {
    gyo_nami& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const trough_sg v = sg_rec(g, c, r, "sg_thats_f");
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアを確保できません");
    const double s = v.s, gap = v.gap, p1 = v.p1;
    const double top = g.jbu_ten, low = -g.cw_kabu, tl = r3(-s - gap);
    // The free-standing wall on a mound (range option 3) ends above depth h.
    const double x = g.hats_hni == 3 ? v.cw_d : v.h;
    const double lw_low = sg_lower(v, x);
    hats_segs segs;
    if (s < 0.0 && s < top) {
        if (top > s + gap) {
            segs = {{-top, low, sg_lower(v, top - s), lw_low}};  // top below the trough level
        } else {
            segs = {{-top, tl, r3(-p1 * (top - s) / gap), -p1}, {tl, low, -p1, lw_low}};
        }
    } else {
        segs = {{-s, tl, 0.0, -p1}, {tl, low, -p1, lw_low}};
    }
    // A trough level below the lower end: the wall ends within the first part.
    g.hats_max[c] = kj_clip(segs, -top, low, lw_low);
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum_o(k, g.dosit_ten);
}
