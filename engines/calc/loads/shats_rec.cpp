#include "hats_kit.h"

along_c shats_rec(gaibu& g, int c, soi& r, const char* /*routine*/) {
    const double t = case_tide(g, c);
    const double H = g.nami_h[g.case_choi[c]];
    r.H = H;
    r.H75 = 0.75 * H;
    r.H25 = 0.25 * H;
    r.h = g.hats_kabu - t;
    r.p = r3(1.0 * g.w0 * H);
    // The pressure grows over the height H from the crest to the knee.
    hats_need(g, c, "波高 H", H);
    return {t, H, r.p, 0.75 * H - t, -t - 0.25 * H, -g.jbu_ten};
}

double shats_p(const along_c& v, double z) {
    double y = 0.0;
    hokan1(v.zc, 0.0, v.zk, v.p, z, y);
    return y;
}
