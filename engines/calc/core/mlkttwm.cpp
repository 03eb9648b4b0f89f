/*
 * Sizes arrays for n entries plus two extra points: n = 10 gives 12 x values and 36 hen values.
 */
#include "cwdk.h"

void mlkttwm(kt_twm& r, int n) {
    const long long pts = static_cast<long long>(n) + 2;
    mal_array(r.poi, n, mal_text::mlkttwm_poi);
    mal_array(r.x, pts, mal_text::mlkttwm_x);
    mal_array(r.hen, 3 * pts, mal_text::mlkttwm_hen);
}
