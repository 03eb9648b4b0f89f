#include <cmath>

#include "cwdk.h"
#include "eng_shell.h"
#include "inp_gaibu.h"

// Ratio type: the slope n gives the widths d (rounded so that twice it is a
// multiple of 0.1, odd tenths raised) and e = b / n.
void kei_cw_sun(double* cw_sun) {
    double b = cw_sun[2];
    double s = cw_sun[3];  // the ratio n, put here by the reader
    if (s == 0.0) err_stop("（カーテン版）勾配の入力値が0.0です");

    double v = rnd_keta(2.0 * b * std::tan(std::atan(s) / 2.0), 1) / 2.0;
    int i = to_int(10.0 * v);
    if (i % 2 != 0) v = (i + 1) / 10.0;
    cw_sun[3] = v;
    cw_sun[4] = b / s;
}
