// "kuihan.sik" of the displacement method: the pile rows, the per-case
// results of the analysis and the checks.
#include <cmath>
#include <vector>

#include "cwall_steps.h"
#include "hni.h"
#include "p_cwall.h"
#include "p_kuihan.h"

namespace {

// Displacement of the structure and the forces at every pile head. The
// vertical displacement of a head is that of the superstructure plus the
// rotation times the head's lever arm to the pile-group centre, the same
// relation the analysis solved with.
void p_kui_hr(std::FILE* fp, const cwall_state& st, int c) {
    const gaibu& g = st.g;
    const hich& h = st.r.hich;
    const ka_case& ka = st.ka_case;
    const hni_state& hn = *st.hni;
    const vhm& v = hn.vhm[c];
    const double dx = ka.ana[0][c], dy = ka.ana[1][c], alpha = ka.ana[2][c];
    sik_put(fp, "$  杭反力と杭頭作用力 \n");
    // Displacements (cm) with nine decimals: the report prints them to
    // three, and a value held to six would be rounded twice there
    // (-3.8694999 held as -3.869500 prints -3.870, the moment page -3.869).
    sik_put(fp, "%f %f %f %.9f %.9f %f %f\n", ka.H[c], ka.V[c], kh_ve(ka, c), dx * 100, dy * 100, alpha,
            ka.ana[3][c]);
    for (int r = 0; r < h.n; ++r) {
        const double th = h.kakudo[r] * g.deg_rad;
        const double N = v.n_tou[r], S = v.s_tou[r], M = v.m_tou[r];
        sik_put(fp, "%.9f %.9f %f %f %f %f %f %f\n", dx * 100, (dy + h.dx[r] * alpha) * 100,
                N * std::sin(th) + S * std::cos(th), N * std::cos(th) - S * std::sin(th), M, S, N, M);
    }
    for (int r = 0; r < h.n; ++r)
        sik_put(fp, "%f %f %f\n", hn.touka_h[c][r], hn.touka_v[c][r], hn.touka_m[c][r]);
}

// Fixed-head profile with the pinned-head moments at the same points, the
// maximum-moment points and the section change of every pile row.
void p_mmax_ms(std::FILE* fp, const cwall_state& st, int c) {
    const hich& h = st.r.hich;
    const vhm& v = st.hni->vhm[c];
    sik_put(fp, "$最大モーメントと１ｍおきのＭ，Ｓ \n");
    sik_put(fp, "%d\n", h.n);
    for (int r = 0; r < h.n; ++r) {
        const kui_ms& f = v.ms[r];
        const kui_ms& p = v.ms_pin[r];
        const int n = f.n;
        sik_put(fp, "%d %d\n", r + 1, n);
        for (int i = 0; i < n; ++i)
            sik_put(fp, "%f %.9f %f %f %f %f\n", profile_at(f.x, i), profile_at(f.dlt, i) * 100, profile_at(f.mom, i),
                    profile_at(f.sen, i), profile_at(p.x, i), profile_at(p.mom, i));
        // The maxima of the fixed and the pinned head, then the fixed head's
        // extreme below the ground, which the stress check meets even where
        // the section-change rule's maximum is the first extreme from the
        // head in the protruding part.
        sik_put(fp, "%f %f %f %f %f %f\n", profile_at(f.x, n), profile_at(f.mom, n), profile_at(p.x, n),
                profile_at(p.mom, n), v.mmax_x[r], v.mmax[r]);
        sik_put(fp, "%f %.9f %f %.9f %f %f\n", profile_at(f.pit, 0), profile_at(f.dlt, 0) * 100, profile_at(p.pit, 0),
                profile_at(p.dlt, 0) * 100, v.dan_x[r], v.mmax_half[r]);
    }
}

}  // namespace

void p_kuihan_hni(std::FILE* fp, cwall_state& st) { p_kuihan_kui(fp, st, p_kui_hr, p_mmax_ms); }
