// Dynamic water pressure on a pile structure with the pressures the user
// listed: the curve above the superstructure bottom, then the lists.
#include "dsa_draw.h"
#include "dsa_lists.h"

namespace {

int line_type(const Report& rp, double y1, double, int k) {
    const SikGaibu& g = rp.gaibu;
    if (k == 0) return y1 > g.jbu_kmen ? 0 : 1;
    return g.cw_kabu < y1 && y1 <= g.jbu_kmen ? 0 : 1;
}
bool numbered(const Report& rp, double, double y2) { return y2 >= rp.gaibu.jbu_kmen; }
bool labelled(const Report& rp, double y1, double) { return rp.gaibu.cw_kabu < y1 && y1 <= rp.gaibu.jbu_kmen; }

}  // namespace

void draw_dsa_kui2(const Report& rp, FILE* fp, int, int B, int k, int side) {
    const Dsa* d = dsa_side(rp, side);
    if (d == nullptr) return;
    if (d->lv > rp.gaibu.jbu_kmen) {
        DsaBreaks b;
        b.add(d->lv);
        b.add(rp.gaibu.jbu_kmen);
        b.t[0] = k == 0 ? 0 : 1;
        draw_dsa_curve(rp, fp, b, B, k, side);
    }
    HatSegRules rules;
    rules.line_type = line_type;
    rules.numbered = numbered;
    rules.labelled = labelled;
    draw_dsa_lists(rp, fp, B, k, side, rules);
}
