#include <cmath>

#include "Wave_domain.h"
#include "hats_kit.h"

trough_sg sg_rec(gaibu& g, int c, gyo_nami& r, const char* /*routine*/) {
    const int t = g.case_choi[c];
    const double s = g.choi[t];
    const bool port = g.kijun_sw == 1;
    r.h = r3(g.hats_kabu - s);
    r.cw_d = r3(g.cw_kabu - s);
    Input_ranges::Trough_wave w;
    w.fishing_port = !port;
    w.depth_over_mound = g.mound - s;
    w.h13 = g.h13[t];
    w.height = g.nami_h[t];
    w.length = r3(g.hacho[t]);
    w.depth = r.h;
    // Over a shallow mound (half the depth not above H1/3) the trough belongs
    // to a breaking wave.
    const Input_ranges::Trough_level level = Input_ranges::Trough_of(w);
    r.H = level.H;
    r.d0 = level.e;
    if (level.standing) {
        r.kind = 2;
        r.L = w.length;
        const double H = r.H;
        if (port) {
            r.p1 = r3(0.5 * g.w0 * H);
            r.p2 = r3(0.5 * g.w0 * H);
        } else {
            hats_need(g, c, "波長 L", r.L);
            hats_need(g, c, "水深 h", r.h);
            const double kx = 2.0 * g.pai * r.h / r.L;
            r.p1 = r3((H - r.d0) * g.w0);
            r.p2 = r3(g.w0 * H / std::cosh(kx));
        }
    } else {
        r.kind = 4;
        g.case_kind[c] = 4;
        r.L = g.hacho[t];
        r.p1 = r.p2 = port ? r3(standards::GODA_TROUGH_FACTOR * r.H) : r3(0.5 * g.w0 * r.H);
    }
    const double gap = r.H - r.d0;
    // The suction grows over the trough depth: a zero depth divides by 0.
    // The readers refuse such a wave (Wave_trough_error); this stays as the
    // last guard.
    hats_need(g, c, "引き波の深さ H-e", gap);
    return {s, gap, r.h, r.p1, r.p2, r.cw_d};
}

double sg_lower(const trough_sg& v, double x) { return hats_line(v.gap, -v.p1, v.h, -v.p2, x); }
