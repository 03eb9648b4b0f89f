/*
 * Estimates chloride at the bars from the steel stress and crack width already in the record.
 */
#include <cmath>

#include "cw_genkai.h"
#include "cwdk.h"

int cw_enka(const gaibu& g, cw_kg& r) {
    if (g.enka_sw != 2) return 0;
    // es is in kN/mm2, so 1000 brings it to N/mm2.
    r.wl = rnd_keta(3.0 * (r.sig_se / r.es / 1000.0 + r.eps_csd), 6);
    const double ww = r.w / r.wa;
    r.dd = rnd_keta(ww * ww * r.wl * g.enka_w + r.gc[1] * g.enka_dk, 6);
    const double arg = r.c / (2.0 * std::sqrt(g.taiyo_y * r.dd));
    r.cd = rnd_keta((1.0 - erf_n(arg)) * g.gcl * g.enka_c0, 6);
    return r.gi[2] * r.cd / g.enka_lim <= 1.0 ? 0 : 1;
}
