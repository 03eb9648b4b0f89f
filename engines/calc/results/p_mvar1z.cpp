/*
 * Dumps the pile arrangement to "m_var_1z.qqq": a head line, one line per pile row, then one line
 * of forces per case.
 */
#include <cstdio>

#include "cwall_steps.h"
#include "eng_shell.h"

void p_mvar1z(const gaibu& g, const hich& h, const kui_f_p kui_f[]) {
    std::FILE* fp = eng_create("m_var_1z.qqq", "w");
    std::fprintf(fp, "%d %f %f\n", h.n, h.x_sum, h.x_cen);
    for (int r = 0; r < h.n && r < KUI_ROW_MAX; ++r) {
        std::fprintf(fp, "%f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %f %d %f %f %f %f %f %d\n",
                     h.x[r], h.dx[r], h.len[r], h.umekomi[r], h.oshi_h[r], h.hiki_h[r],
                     h.len_net[r], h.d[r], h.t1[r], h.tugite[r], h.t2[r], h.kakudo[r], h.oshi_p[r],
                     h.hiki_p[r], h.heri[r], h.umekomi_v[r], h.tugite_kei[r], h.tugite_kan[r],
                     h.hh[r], h.hb[r], h.tw[r], h.tf[r], h.jiku[r]);
    }
    // The array must hold a valid pointer for each of the first case_cnt entries.
    for (int c = 0; c < g.case_cnt; ++c) {
        // The parameter hides the type of the same name, hence the leading "::".
        const ::kui_f& f = *kui_f[c];
        std::fprintf(fp, "%f %f %f %f %f %f %f %f %f", f.kui_kan, f.V[0], f.V[1], f.H[0], f.H[1],
                     f.MV[0], f.MV[1], f.MH[0], f.MH[1]);
        // Each entry adds a pair to the nine values already on the line; two entries would make
        // thirteen.
        for (const auto& x : f.ext) std::fprintf(fp, " %f %f", x[0], x[1]);
        std::fprintf(fp, "\n");
    }
    std::fclose(fp);
}
