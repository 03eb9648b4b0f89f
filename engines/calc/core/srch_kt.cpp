/*
 * Finds a pipe in the catalogue, first by diameter and then by wall thickness among that
 * diameter's rows, and leaves both positions in the table.
 */
#include <cmath>
#include <cstdio>

#include "cwdk.h"

int srch_kt(kt_kui& t, double D, double tt) {
    const double d_mm = 1000.0 * D;
    const double t_mm = 1000.0 * tt;
    int i = 0;
    while (i < t.n && !(std::fabs(t.dia[i] - d_mm) < 0.001)) ++i;
    t.i_dia = i;
    if (i == t.n) {
        t.i_t = -1;  // no diameter: no row either
        return -1;
    }
    int j = 0;
    while (j < t.cnt[i] && !(std::fabs(t.col1[i][j] - t_mm) < 0.001)) ++j;
    // A failed thickness search still stores j, equal to cnt[i], so check the result before using
    // i_t.
    t.i_t = j;
    return j < t.cnt[i] ? 0 : -1;
}

void kt_not_found(double D, double tt) {
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg, "鋼管杭の規格表[Kt_s_jpn.kui]に 外径%.1fmm 板厚%.1fmm の鋼管がありません",
                  1000.0 * D, 1000.0 * tt);
    err_stop(msg);
}
