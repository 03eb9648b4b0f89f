#include <cmath>
#include <utility>
#include <vector>

#include "frmk_fig.h"

// The characteristic levels from the highest down, each with its label; a
// label too close to the one above moves down, reached by a bent leader.
void draw_frm_level(const Report& rp, FILE* fp, int x) {
    const SikGaibu& g = rp.gaibu;
    std::vector<double> lv{g.jbu_ten, g.jbu_kmen};
    if (rp.kozo_sw == 0) lv.push_back(g.cw_kabu);
    lv.push_back(g.jiban);
    if (std::fabs(g.mound - g.jiban) >= 0.0001) lv.push_back(g.mound);
    for (size_t i = 0; i < lv.size(); ++i) {
        for (size_t j = i + 1; j < lv.size(); ++j) {
            if (!(lv[i] > lv[j])) std::swap(lv[i], lv[j]);
        }
    }
    const int cs = rp.zm_cs1;
    const int gap = pzk_trunc(cs * 1.6);
    int prev = 0;
    for (double L : lv) {
        const int Y = frm_sheet_y(rp, L);
        const int x1 = x - cs / 2, x2 = x1 - cs / 2;
        const int Yt = Y - prev < gap ? prev + gap : Y;
        const int x3 = x2 - (cs / 2) * 10;
        prev = Yt;
        if (Yt == Y) {
            pzk_l(fp, x, Y, x3, Y, 0, 2);
        } else {
            pzk_l(fp, x, Y, x1, Y, 0, 2);
            pzk_l(fp, x1, Y, x2, Yt, 0, 2);
            pzk_l(fp, x2, Yt, x3, Yt, 0, 2);
        }
        rep_printf(fp, "K %4d %4d %4d %4d    0 2\n", x2 - (cs / 2) * 18, Yt - pzk_trunc(cs * 0.2), cs, cs);
        rep_printf(fp, "%s %+8.3f\n", "        ", L);
    }
}
