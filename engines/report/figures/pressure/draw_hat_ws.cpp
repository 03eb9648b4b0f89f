// Wave pressure of a sheet-pile structure: every segment numbered; the
// free-standing wall takes the whole pressure, drawn solid.
#include "hat_layout.h"

namespace {

int line_type(const Report& rp, double y1, double, int k) {
    const SikGaibu& g = rp.gaibu;
    if (rp.kozo_sw != 0) return 0;
    if (k == 0) return y1 > g.jbu_kmen ? 0 : 1;
    return g.cw_kabu < y1 && y1 <= g.jbu_kmen ? 0 : 1;
}
bool numbered(const Report&, double, double) { return true; }
bool labelled(const Report& rp, double y1, double) { return y1 > rp.gaibu.cw_kabu; }

}  // namespace

void draw_hat_ws(const Report& rp, FILE* fp, int c, int B, int k, int side) {
    if (c < 0 || c >= static_cast<int>(rp.hp.size()) || c >= static_cast<int>(rp.ha.size())) return;
    HatSegRules rules;
    rules.line_type = line_type;
    rules.numbered = numbered;
    rules.labelled = labelled;
    HatSegState st;
    draw_hat_segs(rp, fp, rp.hp[c], B, k, side, rules, st);
    const bool formula = rp.ha[c].n_tohen1 == 0;
    draw_hat_stand(rp, fp, c, B, formula, formula);
    put_hat_numbers(fp, st);
}
