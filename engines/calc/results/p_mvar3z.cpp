// Dump "m_var_3z.qqq" of the displacement method after its second pass: per
// case and pile row the equivalent nodal forces of the member loads in the
// structure's axes (V*, H*, M* about the group centre) and the head forces,
// then the superstructure displacement. No program reads it.
#include <cstdio>

#include "hni.h"

void p_mvar3z(const hni_state& st) {
    std::FILE* fp = eng_create("m_var_3z.qqq", "w");
    const int nc = st.g.case_cnt;
    const int rows = st.hich.n;
    std::fprintf(fp, "%d %d\n", nc, rows);
    for (int f = 0; f < nc; ++f) {
        for (int e = 0; e < rows; ++e) {
            std::fprintf(fp, "%d %d %f %f %f %f %f %f\n", f, e, st.touka_v[f][e], st.touka_h[f][e],
                         st.touka_m[f][e], st.vhm[f].n_tou[e], st.vhm[f].s_tou[e],
                         st.vhm[f].m_tou[e]);
        }
        std::fprintf(fp, "%d %21.18f %21.18f %21.18f\n", f, st.dx[f], st.dy[f], st.alpha[f]);
    }
    std::fclose(fp);
}
