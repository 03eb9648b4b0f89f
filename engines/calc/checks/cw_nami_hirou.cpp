/*
 * Fills the wave pressures of the fatigue waves, by the Goda routine when hats_sw is 1 and the
 * Hiroi routine otherwise.
 */
#include "cw_nami.h"

void cw_nami_hirou(const gaibu& g, cw_hirou_rec& f) {
    cw_nami::prepare(g, f);
    // The block holds HIROU_MAX waves; the reader refuses more.
    const int n = f.n < 0 ? 0 : (f.n > HIROU_MAX ? HIROU_MAX : f.n);
    if (g.hats_sw == 1) {
        // One tide serves all waves, so the depths are set once, after prepare has given the
        // levels.
        f.h = f.tide - f.el_seabed;
        f.h_dash = f.tide - f.el_mound;
        f.d = f.tide - f.el_mound;
        for (int i = 0; i < n; ++i) cw_hats_goda(g, f, i);
    } else {
        for (int i = 0; i < n; ++i) cw_hats_hiroi(g, f, i);
    }
}
