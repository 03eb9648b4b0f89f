/*
 * Writes VHM_CHK.CSV for comparing loads and pile head forces: one line per load case and pile
 * row, with the case's V, H, M repeated on each.
 */
#include <cmath>
#include <cstdio>

#include "frm.h"

void frm_vhm_chk(const hni_state& st) {
    std::FILE* fp = eng_create("VHM_CHK.CSV", "wt");
    std::fputs("ｹｰｽNo.,外力,,,,,,,,,,,,等価接点力,,\n", fp);
    std::fputs(",Ｖ,Ｈ,Ｍ,,Ｖ,Ｈ,Ｍ,,Ｎ,Ｓ,Ｍ,,Ｖ*,Ｈ*,Ｍ*\n", fp);
    for (int c = 0; c < st.g.case_cnt; ++c) {
        const vhm& v = st.vhm[c];
        for (int r = 0; r < st.hich.n; ++r) {
            // Turns N and S by the row's angle into the V and H columns; at angle 0, V = N and H =
            // S.
            const double a = st.hich.kakudo[r] * st.g.deg_rad;
            const double N = v.n_tou[r], S = v.s_tou[r], M = v.m_tou[r];
            std::fprintf(fp, "%d,%f,%f,%f,,%f,%f,%f,,%f,%f,%f,,%f,%f,%f\n", c, st.V[c], st.H[c],
                         st.M[c], std::cos(a) * N - std::sin(a) * S,
                         std::sin(a) * N + std::cos(a) * S, M, N, S, M, st.touka_v[c][r],
                         st.touka_h[c][r], st.touka_m[c][r]);
        }
        // Cases from jbu_case_cnt on are followed by three empty lines, earlier ones by two.
        const int blank = c >= st.g.jbu_case_cnt ? 3 : 2;
        for (int k = 0; k < blank; ++k) std::fputs(",,,,,,,,,,,,,,\n", fp);
    }
    std::fclose(fp);
}
