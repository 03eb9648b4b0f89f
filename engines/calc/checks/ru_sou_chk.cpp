/*
 * Calls err_stop when the layer count is negative or above KUISO_MAX; KUISO_MAX itself passes.
 */
#include <cstdio>

#include "kui_ru_kit.h"

void ru_sou_chk(const ru_sou& t, int row, const char*) {
    if (t.cnt >= 0 && t.cnt <= KUISO_MAX) return;
    char msg[160];
    std::snprintf(msg, sizeof msg, "（支持力）杭に沿う土層の数が %d を超えます  杭番号:%d  層の数:%d",
                  KUISO_MAX, row + 1, t.cnt);
    err_stop(msg);
}
