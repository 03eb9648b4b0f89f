// Section constants of every element of every pile row, with the element
// tops and bottoms as elevations.
#include <cmath>

#include "cwdk.h"
#include "kui_elm.h"
#include "p_cwall.h"
#include "p_kuihan.h"

void p_kakuso(std::FILE* fp, const cwall_state& st, const char* label, bool row_labels,
              bool pipe_only) {
    const gaibu& g = st.g;
    const hich& h = st.r.hich;
    const bool pipe = pipe_only || g.hkui_sw == 0;
    sik_put(fp, "%s", label);
    for (int r = 0; r < h.n; ++r) {
        if (row_labels) sik_put(fp, "%s", r == 0 ? "$ 前杭\n" : "$ 後杭\n");
        // The constants come from case 0 for every row; without any case the default element set
        // takes its place.
        static const kui_elm none;
        const kui_elm& e = st.kui_kiso.empty() ? none : st.kui_kiso[0]->elm[r];
        sik_put(fp, "%d\n", e.n);
        // The cosine turns lengths along a raking pile into vertical depths; dividing a depth by
        // it gives the length along the pile again.
        const double cs = std::cos(h.kakudo[r] * g.deg_rad);
        double top = 0.0;
        for (int i = 0; i < e.n; ++i) {
            const double len = cs * e.hh[i];
            const double btm = rnd_keta(len + top, 3);
            if (pipe) {
                // The element's wall less corrosion from its diameter less
                // twice the corrosion.
                const double t = (top + 0.005) / cs > h.tugite[r] ? h.t2[r] : h.t1[r];
                // The factor 500 halves the difference and turns metres into millimetres: with e.d
                // 0.798, h.d 0.8 and t 0.012 it gives 0.022 * 500 = 11 mm.
                sik_put(fp, "%f %f %f %f %f %f %f\n", kh_el(g, top), kh_el(g, btm), len, e.d[i] * 1000,
                        (e.d[i] - h.d[r] + 2 * t) * 500, e.a[i] * 1e4, e.ii[i] * 1e8);
            } else {
                sik_put(fp, "%f %f %f %f %f %f %f %f %f\n", kh_el(g, top), kh_el(g, btm), len,
                        e.h_h[i] * 1000, e.h_b[i] * 1000, e.h_tw[i] * 1000, e.h_tf[i] * 1000, e.a[i] * 1e4,
                        e.ii[i] * 1e8);
            }
            // The next element starts from the rounded bottom, so its printed top equals the
            // bottom printed just before.
            top = btm;
        }
    }
}
