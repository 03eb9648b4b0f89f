// Wave pressure of a pile structure: the part above the superstructure
// bottom (or, on the curtain-wall figure, on the curtain wall) drawn solid,
// numbered only above the superstructure bottom.
#include "hat_layout.h"

namespace {

int line_type(const Report& rp, double y1, double y2, int k) {
    const SikGaibu& g = rp.gaibu;
    if (k == 0) return y1 > g.jbu_kmen ? 0 : 1;
    return g.cw_kabu < y1 && y1 <= g.jbu_kmen && y2 >= g.cw_kabu ? 0 : 1;
}
bool numbered(const Report& rp, double, double y2) { return y2 >= rp.gaibu.jbu_kmen; }
bool labelled(const Report& rp, double y1, double) { return rp.gaibu.cw_kabu < y1 && y1 <= rp.gaibu.jbu_kmen; }

}  // namespace

void draw_hat_kui(const Report& rp, FILE* fp, int c, int B, int k, int side) {
    if (c < 0 || c >= static_cast<int>(rp.hp.size()) || c >= static_cast<int>(rp.ha.size())) return;
    HatSegRules rules;
    rules.line_type = line_type;
    rules.numbered = numbered;
    rules.labelled = labelled;
    HatSegState st;
    draw_hat_segs(rp, fp, rp.hp[c], B, k, side, rules, st);
    const Ha& ha = rp.ha[c];
    draw_hat_stand(rp, fp, c, B, ha.n_tohen1 == 0, ha.n_tohen1 == 0 && ha.n_tohen2 == 0);
    put_hat_numbers(fp, st);
}
