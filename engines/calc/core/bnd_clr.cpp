/*
 * Zeroes the band storage a, ml + mu + 1 slots per row, and the n x m array b.
 */
#include "cwdk.h"

void bnd_clr(int n, int m, int ml, int mu, double* a, double* b) {
    const int slots = n * (ml + mu + 1);
    for (int i = 0; i < slots; ++i) a[i] = 0.0;
    for (int i = 0; i < n * m; ++i) b[i] = 0.0;
}
