// Negative-friction blocks of driven and inner-excavated piles: the layers
// above the bearing layer with their flag, the bearing layers, the sums and
// the tip.
#include "kui_ru.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

// Head line of a negative-friction block: five integers of the record, then
// the case.
void negf_head(std::FILE* fp, const gaibu& g, int k0, int k1, const ru_sou& s, int first, int row, int c) {
    const int t = g.case_choi[c];
    sik_put(fp, "%d %d %d %d %d %s %f %d %d %d %d\n", k0, k1, s.cnt, first, row, sik_tok(g.choi_nm[t]).c_str(),
            kh_el(g, g.choi[t]), 0, kh_side(g, c), 0, row + 1);
    std::fflush(fp);
}

// The layers from the first bearing layer down: five values, no flag; with
// n_cap each N as the static formulas of driven piles take it.
void bearing_layers(std::FILE* fp, const ru_sou& s, int first, bool n_cap) {
    for (int i = first; i < s.cnt; ++i) {
        const double n = n_cap ? ru_n_cap(s.n[i]) : s.n[i];
        sik_put(fp, "%f %f %f %f %f\n", s.l[i], n, s.fn_sn[i], s.c_lim[i], s.fn_cl[i]);
        std::fflush(fp);
    }
}

}  // namespace

void p_uckm_negf(std::FILE* fp, const gaibu& g, const p_ru_uckm& r, int row, int c) {
    const ru_sou& s = r.sou;
    sik_put(fp, "$ 打ち込み鋼管杭 \n");
    negf_head(fp, g, r.nen_sen, 0, s, r.shiji_no, row, c);
    for (int i = 0; i < r.shiji_no && i < s.cnt && s.sw[i] != SOU_SHIJI; ++i) {
        // The driven block gives the unconfined compressive strength qu = 2c.
        const bool z = s.sw[i] == SOU_SHI_O_FU_X || s.sw[i] == SOU_SHI_X_FU_X;
        sik_put(fp, "%f %f %f %f %f %d\n", s.l[i], z ? 0.0 : s.n[i], s.fn_sn[i], z ? 0.0 : 2 * s.c_lim[i],
                s.fn_cl[i], s.flg[i]);
        std::fflush(fp);
    }
    bearing_layers(fp, s, r.shiji_no, true);
    sik_put(fp, "%f  %f\n", r.shiji_sn, r.shiji_cl);
    sik_put(fp, "%f  %f\n", r.neg_sn, r.neg_cl);
    sik_put(fp, "%f  %f  %f  %f\n", r.w_sen, r.u, r.a_sen, r.d_sen);
    // The tip term of Ru' as the check took it: N at most 50 and the row's
    // closure ratio as taken (of an open pipe at most what its embedment
    // supports), also for a pile the governing case pulls.
    const double n1 = ru_n_cap(g.sen_n[row]), n2 = ru_n_cap(g.hei_n[row]);
    sik_put(fp, "%f %f %f %f %f\n", n1, n2, (n1 + n2) / 2, r.c_sen, r.alpha_tip);
}

void p_nkbr_negf(std::FILE* fp, const gaibu& g, const p_ru_nkbr& r, int row, int c) {
    const ru_sou& s = r.sou;
    sik_put(fp, "$   中堀杭\n");
    const int clay_tip = s.cnt > 0 && s.n[s.cnt - 1] < 0.0001 ? 1 : 0;
    negf_head(fp, g, clay_tip, r.sri, s, r.shiji_no, row, c);
    for (int i = 0; i < r.shiji_no && i < s.cnt; ++i) {
        const bool z = s.sw[i] == SOU_SHI_O_FU_X || s.sw[i] == SOU_SHIJI || s.sw[i] == SOU_SHI_X_FU_X;
        sik_put(fp, "%f %f %f %f %f %d\n", s.l[i], z ? 0.0 : s.n[i], s.fn_sn[i], z ? 0.0 : s.c[i], s.fn_cl[i],
                s.flg[i]);
        std::fflush(fp);
    }
    bearing_layers(fp, s, r.shiji_no, false);
    sik_put(fp, "%f  %f\n", r.shiji_sn, r.shiji_cl);
    sik_put(fp, "%f  %f\n", r.neg_sn, r.neg_cl);
    // The tip term of Ru' as the check took it: the tip area and qd count
    // also for a pile the governing case pulls (whose bearing record keeps 0).
    sik_put(fp, "%f %f %f %f\n", r.w_sen, r.u, r.a_ru2, r.d_sen);
    if (g.dasetu_sw == 3) {
        sik_put(fp, "%f %f\n", r.v1, r.v2);
    } else if (r.sri == 1) {
        sik_put(fp, "%f %f %f\n", r.qd_c, r.v2, r.v1);
    } else if (r.sri == 2 || r.sri == 3) {
        sik_put(fp, "%f %f\n", r.qd_c, r.v1);
    } else if (r.sri == 5) {
        sik_put(fp, "%f %f\n", r.qd_kei, r.sen_ref);
    } else {
        // Treatments 4 and 6 carry only their reference value.
        sik_put(fp, "%f\n", r.sen_ref);
    }
}
