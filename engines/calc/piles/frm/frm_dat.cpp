/*
 * Writes the results of each pile row in turn; the head and tip indices come from frm_whole, which
 * must have run before.
 */
#include <cstdio>

#include "frm.h"
#include "p_cwall.h"

void frm_dat(std::FILE* fp, const frm_frame& f, const vhm& v) {
    for (int r = 0; r < f.nrow; ++r) {
        const frm_setten& h = f.wnod[f.whead[r]];
        const frm_setten& t = f.wnod[f.wtip[r]];
        sik_put(fp, "%f %f %f %f\n", h.x, h.y, t.x, t.y);
        const kui_ms& ms = v.ms[r];
        sik_put(fp, "%d\n", ms.n);
        for (int i = 0; i < ms.n; ++i)
            sik_put(fp, "%f %f %f %f %f\n", ms.x[i], ms.dlt[i], ms.pit[i], ms.mom[i], ms.sen[i]);
        // Two moments, each followed by its depth.
        sik_put(fp, "%f %f %f %f\n", v.mmax_t[r], v.mmax_t_x[r], v.mmax[r], v.mmax_x[r]);
    }
}
