#include <cmath>

#include "hats_kit.h"

namespace {

// Upper end of the diagram on the face: the crest, or the top when the crest
// reaches above it (nothing acts above the top).
hats_seg upper_end(const along_c& v) {
    if (v.zc > v.zt) return {v.zt, 0.0, shats_p(v, v.zt), 0.0};
    return {v.zc, 0.0, 0.0, 0.0};
}

hats_segs rows(const gaibu& g, const along_c& v) {
    const double t = v.t, H = v.H, p = v.p;
    const bool knee_below_bottom = t + 0.25 * H >= 0.0;
    if (t < g.jbu_ten) {  // still water above the superstructure top
        if (g.jbu_ten <= t + 0.25 * H) {
            if (knee_below_bottom) return {{v.zt, 0.0, shats_p(v, v.zt), shats_p(v, 0.0)}};
            return {{v.zt, v.zk, shats_p(v, v.zt), p}, {v.zk, 0.0, p, p}};
        }
        return {{v.zt, 0.0, p, p}};
    }
    if (t < 0.75 * H) {  // still water on the face, or only the crest reaches it
        const hats_seg u = upper_end(v);
        if (knee_below_bottom) return {{u.y1, 0.0, u.p1, shats_p(v, 0.0)}};
        return {{u.y1, v.zk, u.p1, p}, {v.zk, 0.0, p, p}};
    }
    return {};  // the crest stays below the superstructure bottom
}

}  // namespace

double shats_plate(const gaibu& g, const along_c& v) {
    // The pressure grows downwards, so the greatest on the plate acts at its
    // lowest point: the plate bottom, or the superstructure bottom when no
    // plate hangs below it.
    const double low = std::fmin(-g.cw_kabu, 0.0);
    if (low <= v.zk) return v.p;
    if (low >= v.zc) return 0.0;
    return shats_p(v, low);
}

// The rows of the table, clipped to the face: a row whose breaks lie
// beyond the face keeps only what acts on it. The curtain plate hangs below
// the face and carries the whole diagram down to its bottom, the uniform
// w0 H wherever it reaches the knee, even where the crest misses the face.
hats_segs set_shats_face(gaibu& g, int c, const along_c& v) {
    g.hats_max[c] = shats_plate(g, v);
    return kj_face(g, rows(g, v));
}

void set_shats(gaibu& g, int c, soi_p recs[], kajyu_p kaj[]) {
    soi& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const along_c v = shats_rec(g, c, r, "set_shats");
    kajyu& k = hats_new(kaj[c], "波圧モーメント計算用エリアを確保できません");
    const hats_segs segs = set_shats_face(g, c, v);
    if (segs.empty()) return;  // the list is the cleared head alone
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum(k);
}
