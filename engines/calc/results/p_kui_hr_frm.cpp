#include <cmath>

#include "frm.h"
#include "p_cwall.h"
#include "p_kuihan.h"

void p_kui_hr_frm(std::FILE* fp, const cwall_state& st, int c) {
    const ka_case& ka = st.ka_case;
    const hni_state& h = *st.hni;
    sik_put(fp, "$  杭反力と杭頭作用力 \n");
    // Displacements (cm) with nine decimals, so that their print to three
    // is rounded once.
    sik_put(fp, "%f %f %f %.9f %.9f %f %f\n", ka.H[c], ka.V[c], kh_ve(ka, c), ka.ana[0][c] * 100.0,
            ka.ana[1][c] * 100.0, ka.ana[2][c], ka.ana[3][c]);
    // Each row's own head displacement in place of the superstructure's.
    const vhm& v = h.vhm[c];
    for (int r = 0; r < st.r.hich.n; ++r) {
        const double th = st.r.hich.kakudo[r] * st.g.deg_rad;
        const double N = v.n_tou[r], S = v.s_tou[r], M = v.m_tou[r];
        sik_put(fp, "%.9f %.9f %f %f %f %f %f %f\n", v.hdx[r] * 100.0, v.hdy[r] * 100.0,
                N * std::sin(th) + S * std::cos(th), N * std::cos(th) - S * std::sin(th), M, S, N,
                M);
    }
}
