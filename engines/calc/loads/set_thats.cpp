#include <cmath>

#include "hats_kit.h"

namespace {

hats_segs rows(const gaibu& g, const goda_t& v) {
    const double s = v.s, eta = v.eta, pn = v.pn;
    const double top = g.jbu_ten;
    // Half a millimetre counts as the trough lying at the superstructure bottom.
    const bool at_bottom = std::fabs(s + eta) < 0.0005;
    if (s < top) {  // still water above the superstructure top
        if (at_bottom) return {{-top, 0.0, r3(-pn * (eta + top) / eta), -pn}};
        if (s + eta < 0.0) {
            // A top deeper than the trough level lies wholly in the full
            // suction; nothing acts above the top.
            if (top > s + eta) return {{-top, 0.0, -pn, -pn}};
            return {{-top, -(s + eta), r3(-pn * (top - s) / eta), -pn},
                    {-(s + eta), 0.0, -pn, -pn}};
        }
        if (s >= 0.0) goda_wl_stop(g, s);
        return {{-top, 0.0, r3(-pn * (top - s) / eta), r3(-pn * (-s) / eta)}};
    }
    if (s < 0.0) {  // still water on the face
        if (at_bottom) return {{eta, 0.0, 0.0, -pn}};
        if (s + eta < 0.0) {
            const double tl = r3(-eta - s);
            return {{-s, tl, 0.0, -pn}, {tl, 0.0, -pn, -pn}};
        }
        return {{-s, 0.0, 0.0, r3(pn * s / eta)}};
    }
    return {};  // still water at or below the superstructure bottom
}

}  // namespace

// The rows of the table, clipped to the face: a row whose breaks lie
// beyond the face keeps only what acts on it.
hats_segs set_thats_face(const gaibu& g, const goda_t& v) { return kj_face(g, rows(g, v)); }

void set_thats(gaibu& g, int c, aid_p aids[], kajyu_p kaj[]) {
    aid& a = hats_new(aids[c], "波圧用のエリアを確保できません");
    const goda_t v = goda_taid(g, c, a, "set_thats");
    kajyu& k = hats_new(kaj[c], "波圧モーメントのエリアを確保できません");
    const hats_segs segs = set_thats_face(g, v);
    if (segs.empty()) return;  // no arrays: the list is the cleared head
    kj_fill(k, static_cast<int>(segs.size()) + 1, segs);
    kj_sum(k);
}
