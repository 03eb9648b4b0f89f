// Bearing capacity of every case: per pile the block of its installation
// method.
#include "kui_ru.h"
#include "kui_strs.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

template <class T>
const T& row_rec(const std::vector<kui_row_recs<T>>& tbl, int c, int r) {
    if (c >= static_cast<int>(tbl.size()) || r < 0 || r >= KUI_ROW_MAX || !tbl[c][r])
        err_stop("杭の支持力の結果がありません");
    return *tbl[c][r];
}

}  // namespace

void p_shiji(std::FILE* fp, const cwall_state& st) {
    const gaibu& g = st.g;
    sik_put(fp, "$  支持力に対する検討\n");
    std::fflush(fp);
    for (int c = 0; c < st.ka_case.n; ++c) {
        // The bearing check counts a wave case with uplift (the trough or the
        // crest that carries it) as uplift; an earthquake case never.
        p_chk_head(fp, g, c, kh_jisin(g, c) == 0 ? kh_uplift(g, c) : UPLIFT_NONE);
        const int piles = c < static_cast<int>(st.p_kui_strs.size()) && st.p_kui_strs[c] ? st.p_kui_strs[c]->n
                                                                                         : st.r.hich.n;
        sik_put(fp, "%d\n", piles);
        for (int p = 0; p < piles; ++p) {
            if (g.dasetu_sw == 1) {
                p_uckm_ru(1, fp, g, row_rec(st.p_ru_uckm, c, p), p, c);
            } else {
                p_nkbr_ru(1, fp, g, row_rec(st.p_ru_nkbr, c, p), p, c);
            }
        }
    }
}

namespace {

const p_neg_f& neg_rec(const cwall_state& st, int c, int r) { return row_rec(st.p_neg_f, c, r); }

}  // namespace

int neg_f_case(const cwall_state& st, int r) {
    const gaibu& g = st.g;
    double best = 0.0;
    int gov = 0;
    for (int c = 0; c < g.nami_cnt && c < st.ka_case.n; ++c) {
        if (kh_uplift(g, c) == UPLIFT_TROUGH) continue;  // a trough with uplift is checked as an earthquake case
        const p_neg_f& f = neg_rec(st, c, r);
        // A case without reserve fails the check whatever Ra is: it is the
        // case to print. Comparing ratios alone would never pick it.
        if (f.ru2_pnf <= 0.0 || f.sa_as_pnf < 1e-6) return c;
        const double r1 = f.ra / f.ru2_pnf;
        if (best < r1) {
            best = r1;
            gov = c;
        }
        const double r2 = f.ra / f.sa_as_pnf;
        if (best < r2) {
            best = r2;
            gov = c;
        }
    }
    return gov;
}

void p_neg_f_sec(std::FILE* fp, const cwall_state& st) {
    const gaibu& g = st.g;
    const int rows = st.r.hich.n;
    sik_put(fp, "$ 負の周辺摩擦の検討\n");
    std::fflush(fp);
    const int u0 = g.neg_f_umu[0], u1 = rows > 1 ? g.neg_f_umu[1] : 0;
    sik_put(fp, "%d\n", u0 | u1);
    if (u0 + u1 == 0) return;
    for (int r = 0; r < rows; ++r) {
        const int c = neg_f_case(st, r);
        double pnf = 0;
        if (g.dasetu_sw == 1) {
            const p_ru_uckm& ru = row_rec(st.p_ru_uckm, c, r);
            p_uckm_negf(fp, g, ru, r, c);
            pnf = ru.pnf;
        } else {
            const p_ru_nkbr& ru = row_rec(st.p_ru_nkbr, c, r);
            p_nkbr_negf(fp, g, ru, r, c);
            pnf = ru.pnf;
        }
        const p_neg_f& f = neg_rec(st, c, r);
        sik_put(fp, "%f %f %f\n", pnf, f.ru2, f.ra);
        sik_put(fp, "%f %f %f %f %f\n", f.sa_n, f.sa_n15, f.sa15, f.as, f.dim2);
        sik_put(fp, "%f %f\n", f.ru2_pnf, f.sa_as_pnf);
    }
}
