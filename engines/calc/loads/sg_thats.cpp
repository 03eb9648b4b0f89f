#include "hats_kit.h"

namespace {

hats_segs rows(gaibu& g, int c, const trough_sg& v) {
    const double s = v.s, gap = v.gap, p1 = v.p1;
    const double top = g.jbu_ten, tl = r3(-s - gap);
    if (s >= 0.0) return {};  // still water at or below the superstructure bottom
    if (s < top) {
        if (s + gap > 0.0) {
            g.hats_max[c] = -p1;
            return {{-top, 0.0, r3(-p1 * (top - s) / gap), r3(-p1 * (-s) / gap)}};
        }
        g.hats_max[c] = sg_lower(v, -s);
        // A top deeper than the trough level sees the lower line only.
        if (top > s + gap) return {{-top, 0.0, sg_lower(v, top - s), sg_lower(v, -s)}};
        return {{-top, tl, r3(-p1 * (top - s) / gap), -p1}, {tl, 0.0, -p1, sg_lower(v, -s)}};
    }
    if (s + gap > 0.0) {
        g.hats_max[c] = -p1;
        return {{-s, 0.0, 0.0, r3(-p1 * (-s) / gap)}};
    }
    g.hats_max[c] = sg_lower(v, -s);
    return {{-s, tl, 0.0, -p1}, {tl, 0.0, -p1, sg_lower(v, -s)}};
}

}  // namespace

// The rows of the table, clipped to the face: a row whose breaks lie
// beyond the face keeps only what acts on it.
hats_segs sg_thats_face(gaibu& g, int c, const trough_sg& v) { return kj_face(g, rows(g, c, v)); }

void sg_thats(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[]) {
    gyo_nami& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const trough_sg v = sg_rec(g, c, r, "sg_thats");
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアを確保できません");
    const hats_segs segs = sg_thats_face(g, c, v);
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum(k);
}
