/*
 * Writes a table for checking the loads against the pile-head forces, with one line for the loads
 * and pile row 0 and one for row 1 of each case. It must run after the second pass, which fills
 * the head forces and the touka arrays.
 */
#include <cmath>

#include "hni.h"

namespace {

// Resolved head forces, head forces and equivalent nodal forces of a row.
void row_values(const hni_state& st, int f, int i, double out[9]) {
    for (int k = 0; k < 9; ++k) out[k] = 0.0;
    // A foundation with a single pile row prints zeros for row 1.
    if (i >= st.hich.n) return;
    const double th = st.hich.kakudo[i] * st.g.deg_rad;
    const vhm& v = st.vhm[f];
    const double N = v.n_tou[i], S = v.s_tou[i], M = v.m_tou[i];
    // The same rotation as in kikuihan, so these columns share the global axes of the loads.
    out[0] = N * std::cos(th) - S * std::sin(th);
    out[1] = S * std::cos(th) + N * std::sin(th);
    out[2] = M;
    out[3] = N;
    out[4] = S;
    out[5] = M;
    out[6] = st.touka_v[f][i];
    out[7] = st.touka_h[f][i];
    out[8] = st.touka_m[f][i];
}

}  // namespace

void p_vhm_chk(const hni_state& st) {
    std::FILE* fp = eng_create("VHM_CHK.CSV", "wt");
    std::fputs("ｹｰｽNo.,外力,,,,,,,,,,,,等価接点力,,\n", fp);
    std::fputs(",Ｖ,Ｈ,Ｍ,,Ｖ,Ｈ,Ｍ,,Ｎ,Ｓ,Ｍ,,Ｖ*,Ｈ*,Ｍ*\n", fp);
    for (int f = 0; f < st.g.case_cnt; ++f) {
        double a[9], b[9];
        row_values(st, f, 0, a);
        row_values(st, f, 1, b);
        std::fprintf(fp, "%d,%f,%f,%f,,%f,%f,%f,,%f,%f,%f,,%f,%f,%f\n", f, st.V[f], st.H[f],
                     st.M[f], a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
        std::fprintf(fp, ",,,,,%f,%f,%f,,%f,%f,%f,,%f,%f,%f\n", b[0], b[1], b[2], b[3], b[4], b[5],
                     b[6], b[7], b[8]);
        // With the two lines above, a case takes four lines, or five from jbu_case_cnt on.
        const int blank = f >= st.g.jbu_case_cnt ? 3 : 2;
        for (int k = 0; k < blank; ++k) std::fputs(",,,,,,,,,,,,,,\n", fp);
    }
    std::fclose(fp);
}
