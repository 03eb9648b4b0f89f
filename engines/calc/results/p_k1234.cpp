// Pile-head springs and the axial spring of every pile row of a case.
#include "p_cwall.h"
#include "p_kuihan.h"

void p_k1234(std::FILE* fp, const cwall_state& st, int c) {
    const kui_kiso& k = *st.kui_kiso[c];
    sik_put(fp, "$K1 K2 K3 K4 Kv\n");
    // The springs are kept in the order K3, K4, K1, K2.
    for (int r = 0; r < st.r.hich.n; ++r)
        sik_put(fp, "%e %e %e %e %e\n", k.kk[r][2], k.kk[r][3], k.kk[r][0], k.kk[r][1], k.kv[r]);
}
