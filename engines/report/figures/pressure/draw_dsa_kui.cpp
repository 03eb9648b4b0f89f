// Dynamic water pressure on a pile structure, from the curve alone: solid
// where it acts on the member of the figure (the superstructure above its
// bottom, or the curtain wall), dashed elsewhere.
#include "dsa_draw.h"

void draw_dsa_kui(const Report& rp, FILE* fp, int, int B, int k, int side) {
    const Dsa* d = dsa_side(rp, side);
    if (d == nullptr) return;
    const SikGaibu& g = rp.gaibu;
    const double lv = d->lv, bottom = d->lv - d->r[5];
    DsaBreaks b;
    b.add(lv);
    if (lv > g.jbu_kmen) {
        b.add(g.jbu_kmen);
        b.add(g.cw_kabu);
        b.t[0] = k == 0 ? 0 : 1, b.t[1] = k == 0 ? 1 : 0, b.t[2] = 1;
    } else if (lv > g.cw_kabu) {
        b.add(g.cw_kabu);
        b.t[0] = k == 0 ? 1 : 0, b.t[1] = 1;
    } else {
        b.t[0] = 1;
    }
    b.add(bottom);
    draw_dsa_curve(rp, fp, b, B, k, side);
}
