/*
 * Splits the sheet into nine bands whose edges run down from x = 6100, the section band taking the
 * width the others leave: 5700 - 2590 = 3110.
 */
#include "hat_layout.h"

void set_hat_layout(Report& rp, int side) {
    rp.zm_cs1 = HAT_CS1;
    rp.zm_cs2 = HAT_CS2;
    const int labels = rp.zm_cs1 * 17 / 2;      // value labels
    const int gap = rp.zm_cs1;                  // leader gap
    const int chain = rp.zm_cs1 * 4;            // dimension chain
    const int levels = rp.zm_cs1 * 22 / 2 + 150;  // level labels
    const int others = labels + gap + 800 + 20 + chain + 100 + 50 + levels;
    const int section = HAT_BANDS_W - others;
    const int side0[9] = {labels, gap, 800, 20, chain, 100, section, 50, levels};
    // Side 1 mirrors the order, moving the section from band 6 to 2.
    for (int i = 0; i < 9; ++i) rp.zm_col_w[i] = side == 0 ? side0[i] : side0[8 - i];
    rp.hat_pos[0] = 6100;
    for (int i = 1; i < 9; ++i) rp.hat_pos[i] = rp.hat_pos[i - 1] - rp.zm_col_w[i - 1];
}
