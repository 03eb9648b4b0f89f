// Bearing block of a driven pile: layers, tip, self weight, resistances and
// the curtain-plate weight.
#include "kui_ru.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

// Layers whose skin friction does not act in the bearing check print no N
// and no cohesion.
bool no_bearing(int sw) { return sw == SOU_SHI_X_FU_X || sw == SOU_SHI_X_FU_O; }

}  // namespace

void p_ru_layers(std::FILE* fp, const ru_sou& s, bool n_cap) {
    for (int i = 0; i < s.cnt; ++i) {
        const bool z = no_bearing(s.sw[i]);
        const double n = n_cap ? ru_n_cap(s.n[i]) : s.n[i];
        sik_put(fp, "%f %f %f %f %f %d\n", s.l[i], z ? 0.0 : n, s.f_sn[i], z ? 0.0 : s.c[i], s.f_cl[i],
                s.flg[i]);
        std::fflush(fp);
    }
}

void p_ru_weight(std::FILE* fp, const ru_jiju& j) {
    sik_put(fp, "%d %f %f %f %f %f %f\n", j.tugite, j.w_st, j.w_w0, j.a1, j.l1, j.l1w, j.w1);
    sik_put(fp, "%f %f %f %f %f\n", j.a2, j.l2, j.l2w, j.w2, j.w_nom);
    sik_put(fp, "%f %f %f\n", j.w[0], j.w[1], j.w_use);
}

void p_ru_cw(std::FILE* fp, const ru_cw& w) {
    sik_put(fp, "%f %f %f %f %f %f\n", w.area, w.w_air, w.h, w.w0, w.hw, w.wc);
}

void p_uckm_ru(int label, std::FILE* fp, const gaibu& g, const p_ru_uckm& r, int row, int /*c*/) {
    if (label == 1) sik_put(fp, "$ 打ち込み鋼管杭 \n");
    sik_put(fp, "%d %d %d %d %d %d\n", r.hiki, r.nen_sen, r.sou.cnt, row, r.jiju.jiju_sw, r.sou.flg_sum);
    std::fflush(fp);
    // The N values as the static formulas took them, at most 50.
    p_ru_layers(fp, r.sou, true);
    sik_put(fp, "%f  %f\n", r.sum_sn, r.sum_cl);
    // The closure ratio taken, then the embedment into the bearing layer and
    // the ratio as typed, from which the report shows why an open pipe's
    // ratio was lowered.
    sik_put(fp, "%f %f %f %f %f %f %f %f %f\n", ru_n_cap(g.sen_n[row]), ru_n_cap(g.hei_n[row]), r.a_sen, r.sen_v,
            r.c_sen, r.d_sen, r.alpha, r.embed, r.alpha_in);
    p_ru_weight(fp, r.jiju);
    sik_put(fp, "%f %f %f %f %f %f\n", r.w_sen, r.u, r.fs, r.ru, r.ra, r.p);
    p_ru_cw(fp, r.cw);
}
