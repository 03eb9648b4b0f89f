// The wave-length block: given by the user, or from the period and depth.
#include <cmath>

#include "hat_pages.h"

namespace {
// Below this the period is taken as absent: the length was given.
constexpr double HLL_NO_PERIOD = 0.0001;
}  // namespace

void put_hll(const Report& rp, FILE* fp, int c) {
    const double* r = rp.hg[c].r;
    pdt_head(fp, 3, "波  長");
    if (std::fabs(r[4]) < HLL_NO_PERIOD) {
        pdt_page(fp, false, "CW_HLL00.PFM");
        pdt_value(fp, 0, "%7.3f", r[5]);
        return;
    }
    pdt_page(fp, false, "CW_HLL01.PFM");
    pdt_value(fp, 0, "%7.3f", r[5]);
    pdt_value(fp, 1, "%6.3f", r[6]);
    pdt_value(fp, 2, "%6.3f", r[4]);
}
