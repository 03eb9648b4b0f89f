// Page 上部工: the outline points of the superstructure and its unit weights.
#include "chk.h"

void chk_jobu(FILE* fp, const Chk& ck) {
    chk_page(fp, "@-3", "【上部工】");
    chk_put(fp, " ◎ 構成点座標");
    chk_put(fp, "                                           No    X座標    Y座標");
    for (int i = 0; i < ck.Jbk_n; ++i) {
        chk_putf(fp, "                                           %2d %8.3f %8.3f", i + 1, ck.Jbk_x[i], ck.Jbk_y[i]);
    }
    chk_putf(fp, " ◎ 単位体積重量(kN/m$U3$Z)                        空中    %8.3f", ck.Jbk_gamma[0]);
    chk_putf(fp, "                                               水中    %8.3f", ck.Jbk_gamma[1]);
}
