#include <algorithm>
#include <cmath>

#include "cw_as_min.h"
#include "cwdk.h"

namespace {

constexpr double STRIP_MM = 1000.0;

// Flexural cracking strength of the concrete standard (JSCE, material
// properties: tensile and flexural cracking strength), fbck = k0b k1b ftk:
// k0b for the softening of the tension zone over the characteristic
// length, k1b for drying and heat of hydration, with the plate thickness h.
// Each term is kept with the digits the page prints it with, so that the
// page's lines recompute.
void cracking_strength(double fck, double ec, cw_as_min& m) {
    m.ftk = r3(0.23 * std::pow(fck, 2.0 / 3.0));
    m.gf = rnd_keta(10.0 * std::cbrt(CW_DMAX) * std::cbrt(fck), 1);
    m.ec = ec;
    const double ftk_pa = m.ftk * 1.0e6;
    m.lch = r3(m.gf * (ec * 1.0e9) / (ftk_pa * ftk_pa));  // Ec in N/m2
    const double h_m = m.h / 1000.0;
    m.k0b = r3(1.0 + 1.0 / (0.85 + 4.5 * h_m / m.lch));
    m.k1b = r3(std::max(0.55 / std::pow(h_m, 0.25), 0.4));
    m.fbck = r3(m.k0b * m.k1b * m.ftk);
}

}  // namespace

cw_as_min cw_as_min_of(double fck, double ec, double fyk, double h, double d, double z) {
    cw_as_min m;
    m.b = STRIP_MM;
    m.h = h;
    m.d = d;
    m.as_p = r1(CW_AS_MIN_RATIO * m.b * d);
    cracking_strength(fck, ec, m);
    m.zg = m.b * h * h / 6.0;
    m.mcr = r3(m.fbck * m.zg / 1.0e6);
    m.fyk = fyk;
    m.z = r1(z);
    m.as_cr = fyk > 0.0 && m.z > 0.0 ? r1(m.mcr * 1.0e6 / (fyk * m.z)) : 0.0;
    m.as_min = std::max(m.as_p, m.as_cr);
    return m;
}
