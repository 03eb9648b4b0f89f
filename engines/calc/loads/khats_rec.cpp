/*
 * Computes the crest pressures of a standing wave by Sainflou's formulas, records them for the
 * case and returns them for building the face segments. The order matters: p1 needs p2 and d0, and
 * the crest line needs p1.
 */
#include <cmath>

#include "hats_kit.h"

sainflou khats_rec(gaibu& g, int c, gyo_nami& r, const char* /*routine*/) {
    const int t = g.case_choi[c];
    const double s = g.choi[t];
    const double H = g.nami_h[t], L = g.hacho[t];
    r.kind = 1;
    r.h = r3(g.hats_kabu - s);
    r.cw_d = g.cw_kabu - s;
    r.H = H;
    r.L = L;
    // Sainflou's formulas divide by the length, the depth and the crest height.
    hats_need(g, c, "波高 H", H);
    hats_need(g, c, "波長 L", L);
    hats_need(g, c, "水深 h", r.h);

    const double h = r.h;
    if (g.kijun_sw == 1) {
        const double cb = std::cos(g.nyusha[t] * g.deg_rad);
        r.pu = r3(1.5 * g.w0 * H * cb * cb);
    } else {
        r.pu = r3(1.5 * g.w0 * H);  // the fishing-port standard has no direction factor
    }
    r.d0 = r3(g.pai * H * H / L / std::tanh(2.0 * g.pai * h / L));
    r.p2 = r3(g.w0 * H / std::cosh(2.0 * g.pai * h / L));
    r.p1 = r3((g.w0 * h + r.p2) * (H + r.d0) / (h + H + r.d0));

    sainflou v{s, H, r.d0, h, r.pu, r.p1, r.p2, 0, 0, 0};
    // The crest line falls from p1 at the still water to 0 at H + d0 above it: H = 2, d0 = 0.5 and
    // p1 = 20 give cl_half = 1.5 * 20 / 2.5 = 12.
    v.cl_top = r3((g.jbu_ten - s + H + v.d0) * v.p1 / (v.d0 + H));
    v.cl_half = r3((H / 2.0 + v.d0) * v.p1 / (v.d0 + H));
    v.cl_bot = r3((v.d0 + H - s) * v.p1 / (v.d0 + H));
    return v;
}

double khats_lower(const sainflou& v, double x) { return hats_line(0.0, v.p1, v.h, v.p2, x); }
