#include "hni.h"

void kikuihan2(std::FILE* fp, hni_state& st, int f) {
    kui_kiso& k = st.kui_kiso[f];
    for (int i = 0; i < st.hich.n; ++i) {
        double R[6], M0, S0, N0;
        kt_twm& twm = st.ckuitwm[f].twm[i];
        get_s0m0(st.g, k.kv[i], k.kv_e[i], st.ckuikj[f].kj[i], twm, k.elm[i], k.elm_g[i], R, M0,
                 S0, N0);
        // The equivalent nodal forces of the member loads are the forces the
        // fixed head supplies against them.
        p_katamo(fp, R, N0, S0, M0, twm);
    }
}
