#include <cmath>

#include "cwdk.h"
#include "kkn.h"

double kkn_kcs(int type, double N) {
    if (N < 0.0001) return 0.0;
    // Two points of the line per ground type: (N1, k1) and (N2, k2).
    const double n1 = type == KKN_C ? 1.0 : 0.5;
    const double k1 = type == KKN_C ? 520.0 : 550.0;
    const double n2 = 100.0;
    const double k2 = type == KKN_C ? 8400.0 : 13000.0;
    const double log_k = std::log10(k1) + (std::log10(N) - std::log10(n1)) *
                                              (std::log10(k2) - std::log10(k1)) /
                                              (std::log10(n2) - std::log10(n1));
    return rnd_keta(std::pow(10.0, log_k), 1);
}
