/*
 * Maps (i, j) to its slot in row-wise band storage; outside the band it returns 1 and leaves idx
 * untouched.
 */
#include "cwdk.h"

int bnd_idx(int /*n*/, int ml, int mu, int i, int j, int& idx) {
    if (j < i - ml || j > i + mu) return 1;
    // With ml = mu = 2, (3, 4) gives 3 * 5 + 3 = 18.
    idx = i * (ml + mu + 1) + (j - i + ml);
    return 0;
}
