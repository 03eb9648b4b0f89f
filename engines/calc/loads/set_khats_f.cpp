#include "hats_kit.h"

void set_khats_f(gaibu& g, int c, gyo_nami_p recs[], kajyu_p kaj[]) {
    gyo_nami& r = hats_new(recs[c], "波圧用エリアを確保できません");
    const sainflou v = khats_rec(g, c, r, "set_khats_f");
    kajyu& k = hats_new(kaj[c], "波圧モーメント用エリアを確保できません");
    const double s = v.s, H = v.H, pu = v.pu;
    const double crest = v.d0 + H - s, band_top = H / 2.0 - s, band_bot = -H / 2.0 - s;
    const double top = -g.jbu_ten, low = -g.cw_kabu;
    // The free-standing wall on a mound (range option 3) ends above the depth
    // where the lower line reaches p2.
    const double x = g.hats_hni == 3 ? g.cw_kabu - s : v.h;
    const double lw_half = khats_lower(v, H / 2.0), lw_low = khats_lower(v, x);
    hats_segs segs;
    if (s - v.d0 - H > g.jbu_ten) {
        segs = {{crest, band_top, 0.0, v.cl_half},
                {band_top, band_bot, pu, pu},
                {band_bot, low, lw_half, lw_low}};
    } else if (s - H / 2.0 > g.jbu_ten) {
        segs = {{top, band_top, v.cl_top, v.cl_half},
                {band_top, band_bot, pu, pu},
                {band_bot, low, lw_half, lw_low}};
    } else if (band_bot > top) {
        // The top lies below the band: only the lower line acts on the wall.
        segs = {{top, low, khats_lower(v, g.jbu_ten - s), lw_low}};
    } else {
        segs = {{top, band_bot, pu, pu}, {band_bot, low, lw_half, lw_low}};
    }
    // A band reaching below the lower end is cut there.
    g.hats_max[c] = kj_clip(segs, top, low, lw_low);
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum_o(k, g.dosit_ten);
}
