// Dynamic water pressure on a sheet-pile structure with the pressures the
// user listed: the curve above the superstructure bottom only when the
// first list is empty, then the lists, every entry numbered.
#include "dsa_draw.h"
#include "dsa_lists.h"

namespace {

int line_type(const Report& rp, double y1, double, int k) {
    const SikGaibu& g = rp.gaibu;
    if (rp.kozo_sw != 0) return 0;
    if (k == 0) return y1 > g.jbu_kmen ? 0 : 1;
    return g.cw_kabu < y1 && y1 <= g.jbu_kmen ? 0 : 1;
}
bool numbered(const Report&, double, double) { return true; }
bool labelled(const Report& rp, double y1, double) { return y1 > rp.gaibu.cw_kabu; }

// Start labels stand 72 units below their leader when the curve labelled
// the superstructure bottom, so that the two values do not overlap.
constexpr int WS2_START_BELOW = 72;

}  // namespace

void draw_dsa_ws2(const Report& rp, FILE* fp, int, int B, int k, int side) {
    const Dsa* d = dsa_side(rp, side);
    if (d == nullptr) return;
    const bool first_empty = side < static_cast<int>(rp.dp.size()) && rp.dp[side].list[0].n == 0;
    HatSegRules rules;
    rules.line_type = line_type;
    rules.numbered = numbered;
    rules.labelled = labelled;
    if (d->lv > rp.gaibu.jbu_kmen && first_empty) {
        DsaBreaks b;
        b.add(d->lv);
        b.add(rp.gaibu.jbu_kmen);
        b.t[0] = k == 0 ? 0 : 1;
        draw_dsa_curve(rp, fp, b, B, k, side);
        if (d->r[5] > 0.0 && d->r[9] != 0.0) rules.start_dx = WS2_START_BELOW;
    }
    draw_dsa_lists(rp, fp, B, k, side, rules);
}
