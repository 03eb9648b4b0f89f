// The checks of one case for the pile structures: per pile row the vertical
// check, the horizontal bearing and, where the pile pushes against a footing
// end, the horizontal punching shear towards that end.
#include <cstdio>

#include "kfk.h"

namespace {

void horizontal_bearing(const Report& rp, FILE* fp, const double* v) {
    pdt_page(fp, false, "CW_KFK04.PFM");
    pdt_value(fp, 0, "%8.3f", v[KFK_H]);
    pdt_value(fp, 1, "%6.1f", v[KFK_D]);
    pdt_value(fp, 2, "%6.1f", v[KFK_L]);
    pdt_value(fp, 3, "%8.3f", v[KFK_M]);
    pdt_value(fp, 4, "%5.2f", v[KFK_SIG_CH]);
    pdt_value(fp, 5, "%5.2f", v[KFK_SIG_CA]);
    put_kfk_judge(rp, fp, 6, "杭頭 水平支圧応力度", v[KFK_SIG_CH], v[KFK_SIG_CA]);
}

// The edge the pile pushes against: the front edge when the footing pushes
// the pile harbour-ward (H < 0), the rear edge when it pushes it seaward.
const char* pushed_edge(const double* v) { return v[KFK_DH] < 0.0 ? "前面側の端部" : "背面側の端部"; }

void edge_punching(const Report& rp, FILE* fp, const double* v) {
    pdt_page(fp, false, "CW_KFK05.PFM");
    pdt_value(fp, 8, "%s", pushed_edge(v));
    pdt_value(fp, 0, "%8.3f", v[KFK_H]);
    pdt_value(fp, 1, "%6.1f", v[KFK_EH2]);
    pdt_value(fp, 2, "%6.1f", v[KFK_L]);
    pdt_value(fp, 3, "%6.1f", v[KFK_D]);
    pdt_value(fp, 4, "%5.2f", v[KFK_TAU_H]);
    pdt_value(fp, 5, "%5.2f", v[KFK_TAU_A]);
    put_kfk_judge(rp, fp, 6, "杭頭 水平押抜せん断", v[KFK_TAU_H], v[KFK_TAU_A]);
}

}  // namespace

void put_kfk_case(const Report& rp, FILE* fp, int c) {
    const Kfk& k = rp.kfk[c];
    for (int r = 0; r < rp.kui_hon; ++r) {
        if (r == 0) put_kfk_heading(rp, fp, c);
        put_kfk_vertical(rp, fp, c, r, true);
        horizontal_bearing(rp, fp, k.r[r]);
        if (k.i2[r] == 1) edge_punching(rp, fp, k.r[r]);
    }
}
