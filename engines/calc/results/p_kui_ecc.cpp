// The resultant of a case and its eccentricity from the pile-group centre.
#include "p_cwall.h"
#include "p_kuihan.h"

void p_kui_ecc(std::FILE* fp, const cwall_state& st, int c) {
    const gaibu& g = st.g;
    const hich& h = st.r.hich;
    const ka_case& ka = st.ka_case;
    const int t = g.case_choi[c];
    const int k = g.case_kind[c];
    sik_put(fp, "$ka_case.h  杭群中心と合力の偏心距離 \n");
    // Kinds 3 and 4 print as 1 and 2, and other kinds print unchanged, so kinds 1 and 3 look the
    // same here.
    sik_put(fp, "%s %f %d %d\n", sik_tok(g.choi_nm[t]).c_str(), kh_el(g, g.choi[t]), kh_jisin(g, c),
            k == 3 ? 1 : k == 4 ? 2 : k);
    // With a single row the second position prints as 0, which keeps two fields on the line.
    sik_put(fp, "%f %f\n", h.x[0], h.n > 1 ? h.x[1] : 0.0);
    sik_put(fp, "%f %f\n", h.x_sum, h.x_cen);
    const double mh = st.kui_f[c] ? st.kui_f[c]->MH[1] : 0.0;
    sik_put(fp, "%f %f %f %f %f %f %f\n", ka.MV[c], mh, ka.V[c], ka.H[c], ka.x[c], ka.e[c],
            kh_ve(ka, c));
}
