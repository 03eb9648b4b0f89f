// Element lengths, subgrade reaction coefficients and beta of every pile row
// of a case (corrosion deducted).
#include "p_cwall.h"
#include "p_kuihan.h"

void p_kui_elm_l(std::FILE* fp, const cwall_state& st, int c) {
    sik_put(fp, "$kui_elm.h  L,Kh,β\n");
    for (int r = 0; r < st.r.hich.n; ++r) {
        const kui_elm& e = st.kui_kiso[c]->elm[r];
        sik_put(fp, "$第 %d 列の杭\n", r);
        sik_put(fp, "%d\n", e.n);
        for (int i = 0; i < e.n; ++i) sik_put(fp, "%f %f %f\n", e.hh[i], e.kk[i], e.bt[i]);
    }
}
