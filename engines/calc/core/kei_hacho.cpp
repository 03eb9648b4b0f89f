#include <cmath>
#include <numbers>

#include "Design_standards.h"
#include "Wave_domain.h"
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

    // The same root as the input checks find (a bracket that always holds
    // it), to the millimetre.
    return rnd_keta(Input_ranges::Wave_length(T, h), 3);
}
