#include <algorithm>
#include <cmath>
#include <numbers>

#include "Design_standards.h"
#include "cwdk.h"
#include "inp_gaibu.h"

// The residual of the dispersion relation L = g T^2 / 2 pi tanh(2 pi h / L),
// with the g that the pressures and the density w0 / g of the same page take.
double hacho_f(double T, double h, double L) {
    constexpr double pi = std::numbers::pi;
    return L - (standards::GRAVITY * T * T / 2.0 / pi) * std::tanh(2.0 * pi * h / L);
}

double kei_hacho(double T, double h) {
    h = rnd_keta(h, 3);
    // The start value T sqrt(g h) and the residual divide by these: a dry
    // tide or a missing period would give no length at all, only NaN later.
    if (!(h > 0.0)) inp_err("（波長）水深が0.0以下のため波長が計算できません  水深:%1.3f", h);
    if (!(T > 0.0)) inp_err("（波長）周期が0.0以下のため波長が計算できません  周期:%1.3f", T);

    // The root lies between L0 tanh(2 pi h / L0) and the smaller of L0 and
    // the shallow-water length T sqrt(g h): the residual grows with L and
    // changes its sign between them, in deep water as in shallow. (A walk
    // down from the shallow-water length in tenths of it found no sign
    // change once h / L passed about 4, and bisected outside the root: T 1 s
    // over 14.8 m gave 2.409 m for 1.561.)
    constexpr double pi = std::numbers::pi;
    const double l0 = standards::GRAVITY * T * T / 2.0 / pi;
    double la = l0 * std::tanh(2.0 * pi * h / l0);
    double lb = std::min(l0, T * std::sqrt(standards::GRAVITY * h));
    // Halved down to the last digits of a double, far below the millimetre
    // the length is taken to.
    for (int i = 0; i < 200 && lb - la > 1e-12 * lb; ++i) {
        const double lm = (la + lb) / 2.0;
        (hacho_f(T, h, lm) > 0.0 ? lb : la) = lm;
    }
    return rnd_keta((la + lb) / 2.0, 3);
}
