#include <cmath>

#include "hats_kit.h"

breaking_c sihats_rec(gaibu& g, int c, sih& r) {
    const int t = g.case_choi[c];
    const double s = g.choi[t];
    r.h = g.hats_kabu - s;
    r.H = g.nami_h[t];
    r.beta = g.nyusha[t];
    r.eta_c = 1.25 * r.H;
    if (r.beta < 45.0) {
        const double cb = std::cos(r.beta * g.deg_rad);
        r.p = rnd_keta(1.5 * g.w0 * r.H * cb * cb, 3);
    } else {
        r.p = rnd_keta(0.75 * g.w0 * r.H, 3);  // the value of the first form at 45 degrees
    }
    g.hats_max[c] = r.p;
    return {s, r.eta_c, r.p};
}

namespace {

hats_segs rows(const gaibu& g, const breaking_c& v) {
    if (v.s - v.eta_c > 0.0) return {};  // the pressure's top stays below the bottom
    if (v.s - v.eta_c > g.jbu_ten) return {{v.eta_c - v.s, 0.0, v.p, v.p}};
    return {{-g.jbu_ten, 0.0, v.p, v.p}};
}

}  // namespace

// The rows of the table, clipped to the face: a row whose breaks lie
// beyond the face keeps only what acts on it.
hats_segs set_sihats_face(const gaibu& g, const breaking_c& v) { return kj_face(g, rows(g, v)); }
