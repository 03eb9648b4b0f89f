/*
 * Dumps the general settings to "m_var_1.qqq" as unlabelled numbers, so a value is known only by
 * its line and its place there.
 */
#include <cstdio>

#include "cwall_steps.h"
#include "eng_shell.h"

void p_mvar1(const gaibu& g) {
    std::FILE* fp = eng_create("m_var_1.qqq", "w");
    std::fprintf(fp, "%f %d %d\n", g.pai, g.dbg_sw, g.hen_kjn_sw);
    std::fprintf(fp, "%d %d %d\n", g.hats_sw, g.nami_cnt, g.case_cnt);
    for (int t = 0; t < TIDE_CNT; ++t) std::fprintf(fp, t == 0 ? "%f" : " %f", g.choi[t]);
    std::fprintf(fp, "\n");
    // This line and the next run to CASE_MAX, not case_cnt, so their length stays the same however
    // many cases are in use.
    for (int c = 0; c < CASE_MAX; ++c) std::fprintf(fp, c == 0 ? "%d" : " %d", g.case_kind[c]);
    std::fprintf(fp, "\n");
    for (int c = 0; c < CASE_MAX; ++c) std::fprintf(fp, c == 0 ? "%d" : " %d", g.case_choi[c]);
    std::fprintf(fp, "\n");
    // The constant zeros hold their places: without the two here, g.cw_w_air would move from fifth
    // value to third.
    std::fprintf(fp, "%d %f %f %f %f %f %f\n", g.cw_fsk_sw, g.cw_kabu, 0.0, 0.0, g.cw_w_air,
                 g.cw_w_wat, g.young);
    std::fprintf(fp, "%f %f %f %f %f %f\n", 0.0, g.taiyo_y, g.deg_rad, g.jiban, 0.0, g.kui_kan);
    std::fprintf(fp, "%f %d %d\n", g.mound, g.sentan_sw, g.dasetu_sw);
    std::fprintf(fp, "%f %f %f %f\n", g.kh, 0.0, 0.0, g.hats_kabu);
    std::fprintf(fp, "%f %f %f %f\n", g.cw_area, g.cw_wt_air, g.cw_wt_wat, g.cw_khw);
    std::fprintf(fp, "%d %d\n", g.dan_sw, g.cw_jyu_sw);
    std::fprintf(fp, "%f %f %f\n", g.lambda1, g.lambda2, g.w0);
    std::fprintf(fp, "%f %f\n", g.fck_jbu, g.fck_cw);
    std::fclose(fp);
}
