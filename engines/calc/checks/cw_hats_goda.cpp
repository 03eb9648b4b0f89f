/*
 * Runs the shared Goda template for fatigue wave i, labelled from 1 in the message text.
 */
#include <cstdio>

#include "cw_nami.h"

void cw_hats_goda(const gaibu& g, cw_hirou_rec& f, int i) {
    char wave[96];
    std::snprintf(wave, sizeof wave, "疲労限界状態の波 %d (潮位 %.3f)", i + 1, f.tide);
    cw_nami::goda(g, f, i, {f.tide, f.d, f.h, f.h_dash}, wave);
}
