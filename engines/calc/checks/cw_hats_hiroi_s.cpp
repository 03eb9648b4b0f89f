/*
 * Runs the shared Hiroi template for tide t, which itself fills h and d through the references.
 */
#include "cw_nami.h"

void cw_hats_hiroi_s(const gaibu& g, cw_siyou_rec& s, int t) {
    cw_nami::hiroi(g, s, t, {s.tide[t], s.d[t], s.h[t], s.h_dash[t]});
}
