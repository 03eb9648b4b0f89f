/*
 * Shear strength from f'cd with a ceiling: 50 gives 0.737, returned as 0.72.
 */
#include <algorithm>
#include <cmath>

#include "cw_genkai.h"
#include "cwdk.h"

double cw_fvcd(double fcd) {
    return std::min(rnd_keta(0.2 * std::pow(fcd, 1.0 / 3.0), 3), CW_FVCD_MAX);
}
