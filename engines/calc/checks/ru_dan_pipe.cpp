#include <cstdio>

#include "kui_ru_kit.h"

using ru_kit::r3;

namespace {

double ring(const gaibu& g, double D, double d_in) { return r3(g.pai / 4.0 * (D * D - d_in * d_in)); }

}  // namespace

ru_dan ru_dan_pipe(const gaibu& g, double D, double t1, double t2, int tugite_umu,
                   const kui_elm& elm, int row, const char*) {
    ru_dan s;
    s.a1 = ring(g, D, D - 2.0 * t1);
    s.a2 = ring(g, D, D - 2.0 * t2);
    const double d_tip = static_cast<int>(elm.d.size()) >= elm.n ? elm.d[elm.n - 1] : 0.0;
    s.d_sen = s.w_sen = d_tip;
    s.a = r3(g.pai * d_tip * d_tip / 4.0);
    s.u = r3(g.pai * d_tip);
    if (!(s.a > 0.0 && s.u > 0.0)) {
        char msg[160];
        std::snprintf(msg, sizeof msg, "（支持力）杭先端の断面積または周長が0.0です  杭番号:%d", row + 1);
        err_stop(msg);
    }
    // Corrosion takes the outside of the tip; the inside keeps the wall of
    // the lower part.
    const double d_in = D - 2.0 * (tugite_umu != 0 ? t2 : t1);
    s.dim1 = d_tip;
    s.dim2 = d_in;
    // The steel that carries the negative skin friction, as computed: its
    // strength sigma_f Ae is set against the friction to 0.1 kN, which a
    // corroded wall's area rounded to 0.001 m2 would not carry.
    s.as = ru_kit::area_mm2(g.pai / 4.0 * (d_tip * d_tip - d_in * d_in));
    s.d_open = D;
    return s;
}
