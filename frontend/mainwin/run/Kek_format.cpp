// The number patterns of the results window: "0.000" and "#0.000" (three
// decimals), "0.0" (one), at least one integer digit; rounded as the
// summary page prints (half_away::printed).
#include <cmath>
#include <string>

#include "Half_away.h"
#include "Kekka_read.h"

namespace Kekka {

std::string Kek_format(double value, int decimals) { return half_away::printed_text(value, decimals); }

double Kek_round(double value, int decimals) {
    if (!std::isfinite(value)) return 0.0;
    const double r = half_away::printed(value, decimals);
    return r == 0.0 ? 0.0 : r;
}

}  // namespace Kekka
