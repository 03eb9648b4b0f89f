/*
 * Takes H-section dimensions in metres: one function scales them to millimetres for the search,
 * the other builds the stop message when no row matches.
 */
#include <cstdio>

#include "steel_catalogues.h"

int srch_hk(hk_kui& t, double H, double B, double tw, double tf) {
    // The catalogue holds mm; the engine works in m.
    return srch_hk_mm(t, 1000.0 * H, 1000.0 * B, 1000.0 * tw, 1000.0 * tf) < 0 ? -1 : 0;
}

void hk_not_found(int row, int rows, double H, double B, double tw, double tf) {
    char msg[LINE_LEN];
    // With fewer than two pile rows the row label is empty.
    std::snprintf(msg, sizeof msg,
                  "杭寸法「Ｈ形鋼の寸法 (mm)」%s の H%.1f×B%.1f×tw%.1f×tf%.1f のＨ形鋼はＨ形鋼杭の規格表[Hk_s_jpn.kui]に"
                  "ありません。規格表にある寸法を選ぶか、「カタログ値を用いる」を外して下さい（基本条件－条件その１「鋼管種類」：Ｈ形鋼杭）",
                  rows < 2 ? "" : row == 0 ? "(前杭)" : "(後杭)", 1000.0 * H, 1000.0 * B, 1000.0 * tw, 1000.0 * tf);
    err_stop(msg);
}
