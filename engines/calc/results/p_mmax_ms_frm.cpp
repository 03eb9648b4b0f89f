/*
 * Writes one case's profile block for the frame method; p_kuihan_kui calls it through its profiles
 * pointer, after that case's head forces.
 */
#include "frm.h"
#include "kui_strs.h"
#include "p_cwall.h"

void p_mmax_ms_frm(std::FILE* fp, const cwall_state& st, int c) {
    const vhm& v = st.hni->vhm[c];
    const int rows = st.r.hich.n;
    sik_put(fp, "$最大モーメントと１ｍおきのＭ，Ｓ \n");
    // Without a stress-check record for this case, the count line falls back to the number of pile
    // rows.
    const bool rec = c < static_cast<int>(st.p_kui_strs.size()) && st.p_kui_strs[c];
    sik_put(fp, "%d\n", rec ? st.p_kui_strs[c]->n : rows);
    for (int r = 0; r < rows; ++r) {
        const kui_ms& ms = v.ms[r];
        sik_put(fp, "%d %d\n", r + 1, ms.n);
        // Indices 0 to n-1 are profile points; index n is kept for the maximum-moment point.
        for (int i = 0; i < ms.n; ++i)
            sik_put(fp, "%f %.9f %f %f\n", ms.x[i], ms.dlt[i] * 100.0, ms.mom[i], ms.sen[i]);
        // The maximum-moment point (0 and 0 when the profile has none).
        sik_put(fp, "%f %f\n", profile_at(ms.x, ms.n), profile_at(ms.mom, ms.n));
        sik_put(fp, "%f %.9f %f %f\n", profile_at(ms.pit, 0), profile_at(ms.dlt, 0) * 100.0, v.dan_x[r], v.mmax_half[r]);
    }
}
