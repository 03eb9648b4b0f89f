// Element models of the sheet-pile methods: every row's model before
// corrosion, then after it.
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

// The count of the model, then the five values of every element.
void p_elm5(std::FILE* fp, const kui_elm& e) {
    sik_put(fp, "%d\n", e.n);
    for (int i = 0; i < e.n; ++i) sik_put(fp, "%f %f %f %f %f\n", e.hh[i], e.d[i], e.ii[i], e.kk[i], e.bt[i]);
}

}  // namespace

void p_yaita_elm(std::FILE* fp, const cwall_state& st, int c) {
    const kui_kiso& k = *st.kui_kiso[static_cast<std::size_t>(c)];
    sik_put(fp, "$kui_elm.h  L,Kh,β\n");
    for (int r = 0; r < st.r.hich.n; ++r) {
        sik_put(fp, "$第 %d 列の杭\n", r);
        p_elm5(fp, k.elm0[r]);
        p_elm5(fp, k.elm[r]);
    }
}
