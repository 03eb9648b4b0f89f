// "kui_nami.sik": the wave force on the piles, per wave case and pile row,
// with what it was computed from (or why the case has none), for the loads
// chapter of the report.
#include <cstdio>

#include "cwdk.h"
#include "eng_num.h"
#include "eng_shell.h"
#include "kui_nami.h"
#include "p_cwall.h"

void p_kui_nami(const gaibu& g, const std::vector<kui_nami>& nami) {
    std::FILE* fp = eng_fopen("kui_nami.sik", "wt");
    if (fp == nullptr) err_stop("ファイル[kui_nami.sik]をオープンできません");
    int n = 0;
    for (const kui_nami& k : nami) n += nami_shown(k) ? 1 : 0;
    sik_put(fp, "$kui_nami    杭に作用する波力\n");
    sik_put(fp, "%d\n", n);
    for (const kui_nami& k : nami) {
        if (!nami_shown(k)) continue;
        // Levels as elevations; the force on the side of the plate's load.
        sik_put(fp, "%d %d %d %d %d %d\n", k.kase, k.row, k.phase, k.h_sec, k.src, k.top_kind);
        sik_put(fp, "%f %f %f %f %f %f %f\n", k.H, k.T, k.L, k.h, cnv_depth2(k.ht, g.ref_el), k.k, k.omega);
        sik_put(fp, "%f %f %f %f %f %f\n", k.rho, k.cd, k.cm, k.b, cnv_depth2(k.z1, g.ref_el),
                cnv_depth2(k.z2, g.ref_el));
        sik_put(fp, "%f %f %f %f %f %f\n", k.u1, k.u2, k.f1, k.f2, k.F, cnv_depth2(k.zf, g.ref_el));
    }
    close_result(fp, "kui_nami.sik");
}
