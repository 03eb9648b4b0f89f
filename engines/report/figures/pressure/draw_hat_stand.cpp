// Construction lines of a standing-wave crest: the formula's pressure
// profile from the top of the flat part to the still-water level (first
// rule), or straight to the next segment's top (second rule).
#include <cmath>

#include "hat_layout.h"

void draw_hat_stand(const Report& rp, FILE* fp, int c, int B, bool first_rule, bool second_rule) {
    constexpr int STANDING = 2;
    constexpr int CREST = 1;
    if (c < 0 || c >= static_cast<int>(rp.ha.size()) || c >= static_cast<int>(rp.hp.size())) return;
    const Ha& ha = rp.ha[c];
    if (ha.hats_kind != STANDING || ha.kind != CREST) return;
    const Hp& hp = rp.hp[c];
    const int n = hp.n < SIK_SEG_MAX ? hp.n : SIK_SEG_MAX;
    int i1 = 0;
    while (i1 < n && hp.flat[i1] != 1) ++i1;
    int i2 = i1 + 1;
    while (i2 < n && hp.flat[i2] != 0) ++i2;
    if (i1 >= n || i2 >= n) return;
    const double top = hp.y[2 * i1], next_top = hp.y[2 * i2];
    const double next_p = std::fabs(hp.p[2 * i2]);
    const double ps = c < static_cast<int>(rp.hg.size()) ? rp.hg[c].r[11] : 0.0;
    // Measured toward larger y whatever the side: a crest is drawn on side 0.
    auto py = [&](double p) { return pzk_trunc(B + std::trunc(p * rp.hat_pscale)); };
    if (ha.lv < top) {
        if (!first_rule || c >= static_cast<int>(rp.hg.size())) return;
        const double h = rp.hg[c].r[3] + rp.hg[c].r[10];  // HD + delta0
        if (std::fabs(h) < HAT_EPS) return;
        const double pa = (h - (top - ha.lv)) * ps / h;
        const int xs = hat_sheet_x(rp, ha.lv), ys = py(ps);
        pzk_l(fp, hat_sheet_x(rp, top), py(pa), xs, ys, 1, 1);
        pzk_l(fp, hat_sheet_x(rp, next_top), py(next_p), xs, ys, 1, 1);
    } else {
        if (!second_rule || std::fabs(next_top - ha.lv) < HAT_EPS) return;
        const double pa = (next_p - ps) / (next_top - ha.lv) * (top - ha.lv) + ps;
        pzk_l(fp, hat_sheet_x(rp, top), py(pa), hat_sheet_x(rp, next_top), py(next_p), 1, 1);
    }
}
