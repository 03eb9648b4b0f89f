/*
 * Converts sizes in metres to millimetres for srch_hk_mm and reduces its answer to 0 or -1; a
 * separate routine stops the run, naming the size that was not found.
 */
#include <cstdio>

#include "cwdk.h"

int srch_hk(hk_kui& t, double H, double B, double tw, double tf) {
    // The catalogue holds mm; the engine works in m.
    return srch_hk_mm(t, 1000.0 * H, 1000.0 * B, 1000.0 * tw, 1000.0 * tf) < 0 ? -1 : 0;
}

void hk_not_found(double H, double B, double tw, double tf) {
    char msg[LINE_LEN];
    std::snprintf(msg, sizeof msg,
                  "Ｈ形鋼杭の規格表[Hk_s_jpn.kui]に H%.1f×B%.1f×tw%.1f×tf%.1f(mm) のＨ形鋼がありません",
                  1000.0 * H, 1000.0 * B, 1000.0 * tw, 1000.0 * tf);
    err_stop(msg);
}
