#include "cwdk.h"

double get_ec(double fck) {
    // Design strength (N/mm2) against Young's modulus (kN/m2), linear between
    // the rows and held beyond the ends.
    static constexpr double tf[] = {18, 21, 24, 27, 30, 40, 50, 60, 70, 80};
    static constexpr double te[] = {2.2e7, 2.35e7, 2.5e7, 2.65e7, 2.8e7,
                                    3.1e7, 3.3e7,  3.5e7, 3.7e7,  3.8e7};
    constexpr int n = sizeof tf / sizeof tf[0];
    if (fck < tf[0]) return te[0];
    if (fck >= tf[n - 1]) return te[n - 1];
    int i = 0;
    while (fck >= tf[i + 1]) ++i;
    return te[i] + (fck - tf[i]) * (te[i + 1] - te[i]) / (tf[i + 1] - tf[i]);
}
