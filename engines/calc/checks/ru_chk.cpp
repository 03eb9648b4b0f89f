#include <cmath>
#include <cstdio>

#include "kui_ru_kit.h"

double ru_chk(const gaibu& g, const kui_elm& elm, double kakudo, int row, const char*) {
    char msg[160];
    // The tip section and the corroded self weight come from the elements.
    if (elm.n <= 0 || static_cast<int>(elm.hh.size()) < elm.n || static_cast<int>(elm.a.size()) < elm.n) {
        std::snprintf(msg, sizeof msg, "（支持力）杭の要素がありません  杭番号:%d", row + 1);
        err_stop(msg);
    }
    const double cs = std::cos(kakudo * g.deg_rad);
    // Lengths along the axis are depths divided by the cosine.
    if (!(cs > 0.0)) {
        std::snprintf(msg, sizeof msg, "（支持力）杭の傾斜角が正しくありません  杭番号:%d  傾斜角:%1.3f",
                      row + 1, kakudo);
        err_stop(msg);
    }
    return cs;
}
