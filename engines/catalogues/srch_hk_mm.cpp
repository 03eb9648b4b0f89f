/*
 * Scans the series in file order for the first row whose four dimensions all match.
 */
#include <cmath>

#include "steel_catalogues.h"

namespace {

// Absorbs rounding from the metre-to-millimetre scaling in srch_hk.
bool same(double stored, double query) { return std::fabs(stored - query) < 0.001; }

}  // namespace

int srch_hk_mm(hk_kui& t, double H, double B, double tw, double tf) {
    for (int s = 0; s < t.N; ++s) {
        for (int k = 0; k < t.cnt[s]; ++k) {
            if (same(t.H[s][k], H) && same(t.B[s][k], B) && same(t.tw[s][k], tw) &&
                same(t.tf[s][k], tf)) {
                t.i_ser = s;
                t.i_size = k;
                return s;
            }
        }
    }
    // Clears the result of an earlier search.
    t.i_ser = -1;
    t.i_size = -1;
    return -1;
}
