#include "hats_kit.h"

namespace {

hats_segs rows(gaibu& g, int c, const goda_c& v) {
    const double s = v.s;
    if (s < g.jbu_ten) {  // still water above the superstructure top
        const double pb = goda_lower(g, v, 0.0);
        g.hats_max[c] = pb;
        return {{-g.jbu_ten, 0.0, goda_lower(g, v, g.jbu_ten), pb}};
    }
    const hats_seg u = goda_upper(g, v);
    if (s < 0.0) {  // still water on the face
        const double pb = goda_lower(g, v, 0.0);
        g.hats_max[c] = pb;
        return {{u.y1, -s, u.p1, v.p1}, {-s, 0.0, v.p1, pb}};
    }
    if (s - v.eta < 0.0) {  // only the crest reaches the face
        g.hats_max[c] = v.p1;
        return {{u.y1, 0.0, u.p1, r3((v.eta - s) * v.p1 / v.eta)}};
    }
    return {};  // the crest stays below the superstructure bottom
}

}  // namespace

// The rows of the table, clipped to the face: a row whose breaks lie
// beyond the face keeps only what acts on it.
hats_segs set_hats_face(gaibu& g, int c, const goda_c& v) { return kj_face(g, rows(g, c, v)); }

void set_hats(gaibu& g, int c, aid_p aids[], kajyu_p kaj[]) {
    aid& a = hats_new(aids[c], "波圧用エリアを確保できません");
    const goda_c v = goda_aid(g, c, a);
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアが確保できません");
    const hats_segs segs = set_hats_face(g, c, v);
    kj_fill(k, static_cast<int>(segs.size()) + 2, segs);
    if (k.n > 0) kj_sum(k);
}
