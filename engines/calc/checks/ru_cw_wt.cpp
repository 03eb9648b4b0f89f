#include "kui_ru_kit.h"

void ru_cw_wt(const gaibu& g, int row, double choi, double cs, ru_cw& cw) {
    cw = {};
    // The curtain plate hangs from the superstructure in front of the front
    // pile only, and only the curtain type has one.
    if (g.cw_jyu_sw != 1 || row != 0 || g.kozo_sw != 0) return;
    const double h = g.cw_kabu;
    double hw = 0.0;
    if (choi <= 0.0) {
        hw = h;
    } else if (choi < h) {
        hw = h - choi;
    }
    cw.area = g.cw_area;
    cw.w_air = g.cw_w_air;
    cw.h = h;
    cw.w0 = g.w0;
    cw.hw = hw;
    cw.wc = ru_kit::r3((g.cw_w_air * h - g.w0 * hw) * g.cw_area / cs);
}
