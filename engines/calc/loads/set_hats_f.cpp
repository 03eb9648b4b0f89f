#include "hats_kit.h"

void set_hats_f(gaibu& g, int c, aid_p aids[], kajyu_p kaj[]) {
    aid& a = hats_new(aids[c], "波圧用エリアを確保できません");
    const goda_c v = goda_aid(g, c, a);
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアが確保できません");
    const double s = v.s;
    // The whole wall down to the curtain-plate bottom carries the diagram.
    const double pl = goda_lower(g, v, g.cw_kabu);
    hats_segs segs;
    if (s < g.jbu_ten) {
        segs = {{-g.jbu_ten, -g.cw_kabu, goda_lower(g, v, g.jbu_ten), pl}};
    } else {
        const hats_seg u = goda_upper(g, v);
        segs = {{u.y1, -s, u.p1, v.p1}, {-s, -g.cw_kabu, v.p1, pl}};
    }
    // A still water level or a crest below the lower end: the wall ends
    // within the crest part.
    g.hats_max[c] = kj_clip(segs, -g.jbu_ten, -g.cw_kabu, pl);
    kj_fill(k, static_cast<int>(segs.size()) + 2, segs);
    kj_sum_o(k, g.dosit_ten);
}
