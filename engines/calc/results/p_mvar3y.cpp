// Dump "m_var_3y.qqq" of the displacement method: per case the curtain-plate
// segments that load the front pile. No program reads it.
#include <cstdio>

#include "hni.h"

void p_mvar3y(const hni_state& st) {
    std::FILE* fp = eng_create("m_var_3y.qqq", "w");
    const int nc = st.g.case_cnt;
    std::fprintf(fp, "%d\n", nc);
    for (int f = 0; f < nc; ++f) {
        const tskj& t = st.ckuikjz[f].kj;
        std::fprintf(fp, "%d %d\n", f, t.n);
        for (int i = 0; i < t.n; ++i) {
            std::fprintf(fp, "%d %f %f %f %f\n", t.sw[i], t.x[i][0], t.x[i][1], t.q[i][0],
                         t.q[i][1]);
        }
    }
    std::fclose(fp);
}
