/*
 * Derives tide t's depths from its level, then runs the shared Goda template, which reads them
 * through references.
 */
#include <cstdio>

#include "cw_nami.h"

void cw_hats_goda_s(const gaibu& g, cw_siyou_rec& s, int t) {
    s.h[t] = s.tide[t] - s.el_seabed;
    s.h_dash[t] = s.d[t] = s.tide[t] - s.el_mound;
    char wave[96];
    std::snprintf(wave, sizeof wave, "潮位 %.*s の使用限界状態の波", SIYOU_NM_LEN, s.tide_nm[t]);
    cw_nami::goda(g, s, t, {s.tide[t], s.d[t], s.h[t], s.h_dash[t]}, wave);
}
