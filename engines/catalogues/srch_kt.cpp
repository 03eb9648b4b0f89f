#include <cmath>
#include <cstdio>

#include "steel_catalogues.h"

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
    t.i_t = j;
    return j < t.cnt[i] ? 0 : -1;
}

// The user chose the pipe by its screen fields: the message names them, the
// pile row and what to change.
void kt_not_found(int row, int rows, double D, double tt) {
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg,
                  "杭寸法「外径 (mm)」「厚さ (mm)」%s の 外径 %.1f mm・板厚 %.1f mm の鋼管は鋼管杭の規格表[Kt_s_jpn.kui]に"
                  "ありません。規格表にある外径と厚さを選ぶか、「カタログ値を用いる」を外して下さい（基本条件－条件その１「鋼管種類」：鋼管杭）",
                  rows < 2 ? "" : row == 0 ? "(前杭)" : "(後杭)", 1000.0 * D, 1000.0 * tt);
    err_stop(msg);
}
