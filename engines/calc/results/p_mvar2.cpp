/*
 * Writes m_var_2.qqq, a plain text dump of the settings, loads and force tables of a run. p_mvar2
 * opens the file and hands it to the helpers, which each print one kind of record; weight and
 * lines serve both the body and the buoyancy of the tides. Values carry no keys and are told apart
 * by position, so the order of the calls is the file format.
 */
#include <cstdio>

#include "cwall_steps.h"
#include "eng_shell.h"

namespace {

void reals(std::FILE* fp, const double* v, int n) {
    // The blank goes before each value but the first, so the line does not end in one, and n = 0
    // gives a bare line end.
    for (int i = 0; i < n; ++i) std::fprintf(fp, i == 0 ? "%f" : " %f", v[i]);
    std::fprintf(fp, "\n");
}

void ints(std::FILE* fp, const int* v, int n) {
    for (int i = 0; i < n; ++i) std::fprintf(fp, i == 0 ? "%d" : " %d", v[i]);
    std::fprintf(fp, "\n");
}

void settings(std::FILE* fp, const gaibu& g) {
    std::fprintf(fp, "%f %f %f %f\n", g.fck_cw, g.cw_cover, g.cw_pitch, g.cw_sa);
    reals(fp, g.cw_sun, 8);
    reals(fp, g.nkbr_v1, KUI_ROW_MAX);
    reals(fp, g.nkbr_v2, KUI_ROW_MAX);
    reals(fp, g.hei_n, KUI_ROW_MAX);
    reals(fp, g.kui_heri, KUI_ROW_MAX);
    std::fprintf(fp, "%f\n", g.kh_jiban);
    ints(fp, g.neg_f_umu, KUI_ROW_MAX);
    reals(fp, g.sen_n, KUI_ROW_MAX);
    std::fprintf(fp, "%f\n", g.shiji_kobai);
    reals(fp, g.shiji_dep, KUI_ROW_MAX);
    ints(fp, g.kui_type, KUI_ROW_MAX);
    std::fprintf(fp, "%d\n", g.kijun_sw);
    ints(fp, g.yoatu_sw, TIDE_CNT);
    // Each switch brings its own trailing blank, since the name of the last tide follows on the
    // same line.
    for (int t = 0; t < TIDE_CNT; ++t) std::fprintf(fp, "%d ", g.kento_sw0[t]);
    std::fprintf(fp, "%s\n", g.choi_nm[TIDE_CNT - 1]);
    reals(fp, g.nyusha, TIDE_CNT);
    reals(fp, g.hats_max, CASE_MAX);
    for (int c = 0; c < g.jbu_case_cnt && c < CASE_MAX; ++c) {
        const int t = g.case_choi[c];
        // A tide index outside 0 to TIDE_CNT - 1 is printed with an empty name; testing it first
        // keeps choi_nm from being read out of range.
        std::fprintf(fp, "%d %s\n", t, t >= 0 && t < TIDE_CNT ? g.choi_nm[t] : "");
    }
    ints(fp, g.saiha_sw, TIDE_CNT);
    ints(fp, g.hacho_sw, TIDE_CNT);
    reals(fp, g.shuki, TIDE_CNT);
    reals(fp, g.h13, TIDE_CNT);
}

void other_forces(std::FILE* fp, const gairyk& gr) {
    std::fprintf(fp, "%d\n", gr.n);
    // Both slots are printed whatever n says, so the block keeps the same number of lines from run
    // to run.
    for (int k = 0; k < 2; ++k) {
        std::fprintf(fp, "%s\n%f %f %f %f\n", gr.name[k], gr.v[k], gr.x[k], gr.h[k], gr.y[k]);
    }
}

void weight(std::FILE* fp, const jijyu& j) {
    std::fprintf(fp, "%d %f\n", j.count, j.kh);
    for (int i = 0; i < j.count; ++i) {
        std::fprintf(fp, "%d %d %f %f %f %f %f %f %f %f %f %f\n", j.kind[i], j.shape[i], j.b[i],
                     j.h[i], j.w0[i], j.wt[i], j.x[i], j.mw[i], j.kw[i], j.y[i], j.yc[i], j.mkw[i]);
    }
    std::fprintf(fp, "%f %f %f %f\n", j.W, j.kW, j.MW, j.MkW);
}

void lines(std::FILE* fp, const bnkt& b) {
    for (int i = 0; i < b.n; ++i) {
        std::fprintf(fp, "%f %f %f %f\n", b.x[i][0], b.y[i][0], b.x[i][1], b.y[i][1]);
    }
}

void load_list(std::FILE* fp, const kajyu* k) {
    const int n = k != nullptr ? k->n : 0;
    std::fprintf(fp, "%d           波によるモーメント\n", n);
    for (int i = 0; i < n; ++i) {
        std::fprintf(fp, "%f %f %f %f %f %f %f %f %f %f\n", k->lev[i][0], k->lev[i][1],
                     k->prs[i][0], k->prs[i][1], k->frc[i][0], k->frc[i][1], k->arm[i][0],
                     k->arm[i][1], k->mom[i][0], k->mom[i][1]);
    }
    // Entry n, one past the last segment, holds the totals: with n = 3 the segments are 0 to 2 and
    // the sums sit in entry 3. A null or empty record ends after its heading.
    if (n > 0) std::fprintf(fp, "%f %f\n", k->frc[n][0], k->mom[n][0]);
}

void table(std::FILE* fp, const trai_t& t) {
    std::fprintf(fp, "%d %d\n", t.n, t.kind);
    for (int j = 0; j < t.n; ++j) {
        std::fprintf(fp, "%s %f %f %f %f\n", t.name[j], t.V[j], t.H[j], t.MV[j], t.MH[j]);
    }
    std::fprintf(fp, "%f %f %f %f\n", t.sV, t.sH, t.sMV, t.sMH);
}

}  // namespace

void p_mvar2(const gaibu& g, const inp_rec& r, const kajyu_rec& ld, const trai_t_p trai_t[]) {
    std::FILE* fp = eng_create("m_var_2.qqq", "w");
    settings(fp, g);
    other_forces(fp, r.gairyk);

    std::fprintf(fp, "%d\n", r.xy.n);
    for (int i = 0; i < r.xy.n; ++i) std::fprintf(fp, "%f %f\n", r.xy.x[i], r.xy.y[i]);

    weight(fp, ld.c_jijyu);
    std::fprintf(fp, "%d           躯体分割線\n", ld.j_bnkt.n);
    lines(fp, ld.j_bnkt);
    std::fprintf(fp, "0  0.0\n");

    for (int c = 0; c < g.jbu_case_cnt; ++c) load_list(fp, ld.kajyu[c].get());

    for (int t = 0; t < TIDE_CNT; ++t) {
        if (!ld.frk[t]) continue;
        std::fprintf(fp, "%d %f     浮力\n", t, g.choi[t]);
        weight(fp, *ld.frk[t]);
        // A tide with buoyancy but no split lines still gets its heading, with a count of 0.
        const int n = ld.f_bnkt[t] ? ld.f_bnkt[t]->n : 0;
        std::fprintf(fp, "%d   浮力分割線\n", n);
        if (n > 0) lines(fp, *ld.f_bnkt[t]);
    }
    std::fprintf(fp, "0  0.0\n");

    std::fprintf(fp, "%d     外力の個数\n", r.gairyk.n);
    for (int c = 0; c < g.case_cnt; ++c) table(fp, *trai_t[c]);

    for (int t = 0; t < TIDE_CNT; ++t) {
        if (!ld.yat[t]) continue;
        const yat& y = *ld.yat[t];
        std::fprintf(fp, "%d %f %f %f %f %f %f\n", t, y.H, y.pu, y.B, y.U, y.a, y.M);
    }
    std::fclose(fp);
}
