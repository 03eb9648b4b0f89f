#include <cmath>

#include "hats_kit.h"

void set_thats_f(gaibu& g, int c, aid_p aids[], kajyu_p kaj[]) {
    aid& a = hats_new(aids[c], "波圧用のエリアを確保できません");
    const goda_t v = goda_taid(g, c, a, "set_thats_f");
    kajyu& k = hats_new(kaj[c], "波圧モーメントのエリアを確保できません");
    const double s = v.s, eta = v.eta, pn = v.pn;
    const double top = g.jbu_ten, low = -g.cw_kabu;
    const bool at_bottom = std::fabs(s + eta) < 0.0005;
    // Below the trough level the full suction reaches down to the lower end.
    hats_segs segs;
    if (s < top) {
        if (s >= 0.0) goda_wl_stop(g, s);
        if (at_bottom) {
            segs = {{-top, 0.0, r3(-pn * (eta + top) / eta), -pn}, {0.0, low, -pn, -pn}};
        } else if (top > s + eta) {
            segs = {{-top, low, -pn, -pn}};  // the top lies below the trough level
        } else {
            segs = {{-top, -(s + eta), r3(-pn * (top - s) / eta), -pn},
                    {-(s + eta), low, -pn, -pn}};
        }
    } else if (s < 0.0 && at_bottom) {
        segs = {{eta, 0.0, 0.0, -pn}, {0.0, low, -pn, -pn}};
    } else {
        const double tl = r3(-eta - s);
        segs = {{-s, tl, 0.0, -pn}, {tl, low, -pn, -pn}};
    }
    // A trough level below the lower end: the wall ends within the rise.
    kj_clip(segs, -top, low, -pn);
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum_o(k, g.dosit_ten);
}
