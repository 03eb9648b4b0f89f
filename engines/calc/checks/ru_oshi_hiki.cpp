#include <cstdio>

#include "kui_ru_kit.h"

int ru_oshi_hiki(const gaibu& g, double P, double wc, ru_jiju& j, const char*) {
    // The decision takes the pile as it is after corrosion.
    const int hiki = P + j.w[1] + wc < 0.0 ? 1 : 0;
    const int sw = hiki ? g.jiju_hiki_sw : g.jiju_oshi_sw;
    if (sw != 0 && sw != 1) {
        char msg[160];
        std::snprintf(msg, sizeof msg, "（支持力）杭の自重の扱いの入力値が不正です  sw=%d", sw);
        err_stop(msg);
    }
    j.jiju_sw = sw;
    j.w_use = j.w[sw];
    return hiki;
}
