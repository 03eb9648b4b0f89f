// The schematic of the sheet-pile head displacement shown with both
// displacement formula pages: the design and virtual sea bottoms, the
// undeformed and deflected pile, and the three displacement terms
// dimensioned at the top.
#include "sheetpiles.h"

namespace {

// Character size of the texts; the delta labels are 1.3 times as wide.
constexpr int Cs = 60;
constexpr int Label_w = 78;

void put_sea_bottoms(FILE* fp) {
    pzk_l(fp, 2200, 1500, 3700, 1500, 0, 3);
    pzk_k(fp, 2260, 1485, Cs, Cs, 0, 2, "設計海底面");
    pzk_l(fp, 2200, 1800, 3700, 1800, 0, 3);
    pzk_k(fp, 2260, 1785, Cs, Cs, 0, 2, "仮想海底面");
    draw_ground_mark2(fp, 2260, 1800, 0.0);
}

void put_pile(FILE* fp) {
    pzk_l(fp, 3300, 300, 3300, 2400, 0, 3);
    pzk_l(fp, 3200, 300, 3200, 1800, 0, 2);
    pzk_l(fp, 2700, 300, 3210, 1800, 0, 2);
    pzk_p(fp, 3300, 2200, 100, 2900, 2300, 300, 2);
}

void put_dimensions(FILE* fp) {
    for (int x : {2300, 2700, 3200, 3300}) pzk_l(fp, x, 225, x, 175, 0, 3);
    pzk_y(fp, 2300, 200, 2700, 200, 30, 20, 2);
    pzk_y(fp, 2700, 200, 3200, 200, 30, 20, 2);
    pzk_l(fp, 3200, 200, 3300, 200, 0, 1);
    pzk_y(fp, 3400, 200, 3300, 200, 30, 20, 1);
    pzk_k(fp, 2470, 170, Label_w, Cs, 0, 2, "δ\\D2");
    pzk_k(fp, 2920, 170, Label_w, Cs, 0, 2, "δ\\D3");
    pzk_k(fp, 3210, 170, Label_w, Cs, 0, 2, "δ\\D1");
}

}  // namespace

void make_heni_z() {
    FILE* fp = pzk_create("HENI_Z.PZK", "HENI_Z.PZK  変位図");
    pzk_size(fp, 46, 30, 1);
    put_sea_bottoms(fp);
    put_pile(fp);
    put_dimensions(fp);
    rep_close(fp, "HENI_Z.PZK");
}
