#include <algorithm>
#include <cstdio>

#include "p_cwall.h"

void p_syrkn_gki(std::FILE* fp, const gaibu& g, const cw_loads& ld) {
    sik_put(fp, "$syrkn_gki.h  kui_mov_vh.h  外力の集計\n");
    // A case is printed only with both of its tables; the count says how
    // many follow, so the reader never runs past the section.
    int n = 0;
    const int cases = std::clamp(ld.n_sum, 0, CASE_MAX);
    while (n < cases && ld.trai[n] && ld.kf[n]) ++n;
    const double kui_kan = n > 0 ? ld.kf[0]->kui_kan : g.kui_kan;
    sik_put(fp, "%d %f\n", n, kui_kan);
    for (int i = 0; i < n; ++i) {
        const trai_t& t = *ld.trai[i];
        const kui_f& f = *ld.kf[i];
        const int tide = std::clamp(g.case_choi[i], 0, TIDE_CNT - 1);
        const int kind = ld.pki ? ld.pki->kind[i] : 0;
        const int side = ld.pki ? ld.pki->side[i] : 0;
        const int rows = std::clamp(t.n, 0, TRAI_ROW_MAX);
        // The tide as an elevation, as the load records of the case give it.
        const double level = g.ref_el - g.choi[tide];
        sik_put(fp, "%d %s %d %d %f\n", rows, sik_tok(g.choi_nm[tide]).c_str(), side, kind, level);
        for (int r = 0; r < rows; ++r) {
            sik_put(fp, "%s %f %f %f %f\n", sik_tok(t.name[r]).c_str(), t.V[r], t.H[r], t.MV[r], t.MH[r]);
        }
        for (int c = 0; c < 2; ++c) sik_put(fp, "%f %f %f %f\n", f.V[c], f.H[c], f.MV[c], f.MH[c]);
    }
}
