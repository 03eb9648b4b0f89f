// Page その他外力: the two other external forces. The sheet-pile methods take
// no position of the vertical force.
#include "chk.h"

// Prints both forces as a two-line table, the ordinary case at index 0 and the earthquake case at
// index 1, in a layout chosen by the calculation method.
void chk_gairyoku(FILE* fp, const Chk& ck) {
    static const char* const labels[2] = {"  ◇ 常  時       ", "  ◇ 地震時       "};
    chk_page(fp, "@-8", "【その他外力】");
    // Methods 0 and 1 get the column for x; the others drop it from heading and cells alike, so
    // both must change together.
    if (ck.Calc_method == 0 || ck.Calc_method == 1) {
        chk_put(fp, "                    外力名称      鉛直力     位置x    水平力     位置y");
        chk_put(fp, "                                  (kN/m)      (m)     (kN/m)      (m) ");
        for (int f = 0; f < 2; ++f) {
            chk_putf(fp, "%s%12s  %8.3f  %8.3f  %8.3f  %8.3f", labels[f], ck.Gai_name[f].c_str(), ck.Gai_v[f], ck.Gai_x[f],
                     ck.Gai_h[f], ck.Gai_y[f]);
        }
    } else {
        chk_put(fp, "                    外力名称      鉛直力    水平力     位置y");
        chk_put(fp, "                                  (kN/m)    (kN/m)      (m) ");
        for (int f = 0; f < 2; ++f) {
            chk_putf(fp, "%s%12s  %8.3f  %8.3f  %8.3f", labels[f], ck.Gai_name[f].c_str(), ck.Gai_v[f], ck.Gai_h[f],
                     ck.Gai_y[f]);
        }
    }
}
