#include "hats_kit.h"

namespace {

hats_segs rows(gaibu& g, int c, const sainflou& v) {
    const double s = v.s, H = v.H, pu = v.pu;
    const double crest = v.d0 + H - s, band_top = H / 2.0 - s, band_bot = -H / 2.0 - s;
    const double top = -g.jbu_ten;
    const double lw_half = khats_lower(v, H / 2.0), lw_bot = khats_lower(v, -s);
    if (s - v.d0 - H > g.jbu_ten) {  // crest below the superstructure top
        if (v.d0 + H - s < 0.0) return {};  // and below its bottom
        if (s - H / 2.0 > 0.0) {
            g.hats_max[c] = pu;
            return {{crest, 0.0, 0.0, v.cl_bot}};
        }
        if (s - H / 2.0 < 0.0) {
            if (s + H / 2.0 > 0.0) {
                g.hats_max[c] = pu;
                return {{crest, band_top, 0.0, v.cl_half}, {band_top, 0.0, pu, pu}};
            }
            g.hats_max[c] = lw_bot;
            return {{crest, band_top, 0.0, v.cl_half},
                    {band_top, band_bot, pu, pu},
                    {band_bot, 0.0, lw_half, lw_bot}};
        }
        g.hats_max[c] = pu;  // band top exactly at the bottom
        return {{crest, 0.0, 0.0, v.cl_half}};
    }
    if (s - H / 2.0 > g.jbu_ten) {  // crest at or above the top, band top below it
        if (s - H / 2.0 > 0.0) {
            // The band lies wholly below the bottom: the crest line alone
            // loads the face, from the top down to the bottom.
            g.hats_max[c] = pu;
            return {{top, 0.0, v.cl_top, v.cl_bot}};
        }
        if (s + H / 2.0 > 0.0) {
            g.hats_max[c] = pu;
            return {{top, band_top, v.cl_top, v.cl_half}, {band_top, 0.0, pu, pu}};
        }
        g.hats_max[c] = lw_bot;
        return {{top, band_top, v.cl_top, v.cl_half},
                {band_top, band_bot, pu, pu},
                {band_bot, 0.0, lw_half, lw_bot}};
    }
    if (s + H / 2.0 > 0.0) {  // the band covers the whole face
        g.hats_max[c] = pu;
        return {{top, 0.0, pu, pu}};
    }
    g.hats_max[c] = lw_bot;
    // A top deeper than the band bottom sees the lower line only: nothing acts
    // above the top.
    if (band_bot > top) return {{top, 0.0, khats_lower(v, g.jbu_ten - s), lw_bot}};
    return {{top, band_bot, pu, pu}, {band_bot, 0.0, lw_half, lw_bot}};
}

}  // namespace

// The rows of the table, clipped to the face: a row whose breaks lie
// beyond the face keeps only what acts on it.
hats_segs set_khats_face(gaibu& g, int c, const sainflou& v) { return kj_face(g, rows(g, c, v)); }

void set_khats(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[]) {
    gyo_nami& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const sainflou v = khats_rec(g, c, r, "set_khats");
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアを確保できません");
    const hats_segs segs = set_khats_face(g, c, v);
    const int n = static_cast<int>(segs.size());
    kj_fill(k, n == 0 ? 2 : n + 1, segs);
    kj_sum(k);
}
